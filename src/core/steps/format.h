#pragma once

#include <string>
#include <vector>

#include "i18n/language.h"
#include "steps/step.h"

namespace plandrix {

// How a press's words and formulas are written: the words' language, the
// formulas' and numbers' notation, and whether in Eastern Arabic digits.
struct Writing {
  Language language = Language::Arabic;
  Notation notation = Notation::Mashriq;
  bool eastern = false;
};

// How a step is shown: a kept root, a rejected one, the error that ended the
// press, or any other step.
enum class StepStatus : unsigned char { Plain, Kept, Rejected, Error };

StepStatus StatusOf(const Step& step);

// The step as one English sentence, formulas and numbers as the parts hold them.
std::string EnglishSentence(const Step& step);

// The step as one Arabic sentence, its formulas written right to left as the
// sheet writes them (see Isolator): x as س, each number isolated left to
// right; with eastern_digits the digits and decimal points are Eastern Arabic
// (U+0660 ... U+0669, U+066B).
std::string ArabicSentence(const Step& step, bool eastern_digits);

// The sentence in either language; Arabic uses the steps' own digits.
std::string Sentence(const Step& step, Language language, bool eastern_digits);

struct FormattedStep {
  StepKind kind;
  StepStatus status;
  std::string text;
};

// Every step of a press as its sentence, with its status.
std::vector<FormattedStep> FormatEachStep(const Steps& steps, Language language);

std::vector<FormattedStep> FormatEachStep(const Steps& steps, const Writing& writing);

// Every step's sentence, one line each (each ending in a line break): the
// steps as plain text, for copying.
std::string FormatSteps(const Steps& steps, Language language);
std::string FormatSteps(const Steps& steps, const Writing& writing);

// What a press asked and answered, for copying: its equation and its results
// (the solution set, the conversion, or the error that ended it), the Arabic
// lines, a blank line, then the English ones. Empty before the first press.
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

}  // namespace plandrix
