#pragma once

#include <optional>
#include <string>
#include <vector>

#include "i18n/language.h"
#include "steps/step.h"
#include "steps/writing.h"

namespace plandrix {

// How a step is shown: a kept root, a rejected one, the error that ended the
// press, or any other step.
enum class StepStatus : unsigned char { Plain, Kept, Rejected, Error };

StepStatus StatusOf(const Step& step);

// The step as one sentence: its words in writing's language, its formulas
// in writing's notation (see Isolator), each isolated in the sentence when
// the two read in different directions.
std::string Sentence(const Step& step, const Writing& writing);

// A language with its schools' own notation (DefaultNotation), the Arabic
// with Eastern digits when eastern_digits.
Writing OwnWriting(Language language, bool eastern_digits);

// The step in a language as its schools write it (OwnWriting): the English
// with its formulas as the parts hold them, the Arabic right to left with x
// as س and each number isolated left to right.
std::string EnglishSentence(const Step& step);
std::string ArabicSentence(const Step& step, bool eastern_digits);
std::string Sentence(const Step& step, Language language, bool eastern_digits);

struct FormattedStep {
  StepKind kind;
  StepStatus status;
  std::string text;
};

// Every step of a press as its sentence, with its status.
std::vector<FormattedStep> FormatEachStep(const Steps& steps, const Writing& writing);
// The same in a language as its schools write it, with the steps' digits.
std::vector<FormattedStep> FormatEachStep(const Steps& steps, Language language);

// Every step's sentence, one line each (each ending in a line break): the
// steps as plain text, for copying.
std::string FormatSteps(const Steps& steps, const Writing& writing);
std::string FormatSteps(const Steps& steps, Language language);

// How the steps are written in words when the interface is in interface
// with notation chosen: in the notation chosen, but beside an Arabic
// interface in the Mashriq's notation an English or French line keeps its
// own schools' notation, as the steps have always shown it. The Mashriq's
// digits are Eastern when eastern.
Writing LineWriting(Language words, Language interface, Notation notation, bool eastern);

// The lines each step is written in: the interface's language, then the
// second line's language when there is one other than the first.
std::vector<Writing> StepLines(Language language, Notation notation, std::optional<Language> second,
                               bool eastern);

// What a press asked and answered, for copying: its equation and its results
// (the solution set, the conversion, or the error that ended it) in each of
// lines' writings, a blank line between them; by default the Arabic lines,
// then the English ones. Empty before the first press.
std::string ResultsText(const Steps& steps);

// The same with the exact forms of the answers in ASCII ("(-1 + sqrt(13))/2")
// after each language's lines, as the sheet shows them in the Arabic ones;
// a form that says no more than the answer's digits ("3", "x > 2") is left
// out.
struct ExactAnswer {
  std::string text;   // the answer's 15 digits
  std::string exact;  // its exact form, or empty
};
std::string ResultsText(const Steps& steps, const std::vector<ExactAnswer>& answers);
std::string ResultsText(const Steps& steps, const std::vector<ExactAnswer>& answers,
                        const std::vector<Writing>& lines);

}  // namespace plandrix
