#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "i18n/language.h"
#include "steps/isolator.h"
#include "steps/step.h"

namespace plandrix {

// A step's sentence is a template of its language, in which
//   {name}             is the step's part of that name (steps/parts.h), or a
//                      phrase of the language (below), or {which}, the step's
//                      which as a number;
//   {name:operand}     the part in brackets when it is negative, as an operand
//                      of a product or a power;
//   {name:x}           the part as the coefficient of x in a term: 2x, x, -x;
//   {name:set}         the parts from this one on as a solution set, the last
//                      `which` of them half-lines, each in its own braces;
//   {name:typed}       the part, a text as it was typed, as its box shows it
//                      and as a message quotes it (QuotedText);
//   {formula = value}  two parts as "formula = value", or the value alone when
//                      the two read alike;
//   [ ... ]            a formula: its text with the parts put in, written as
//                      its language writes formulas. The Arabic sentences write
//                      it through the Isolator, right to left with each number
//                      isolated; the English ones as it stands (the steps
//                      window keeps English formulas whole, steps/wrapping.h).
// Every formula part stands inside [ ]; typed and worded parts, and phrases,
// stand outside.

// When a row applies: every condition it sets holds. Of the rows of a kind
// (or of a phrase) the first that applies is taken; the last sets none.
struct When {
  bool kept = false;         // the step's verdict is Kept
  std::optional<int> which;  // the step's which is this
  // The two texts read alike once the parts are put in (formulas as they
  // stand): {"{gcd}", "1"}, {"{prefix}", ""}.
  std::array<std::string_view, 2> same{};
};

inline constexpr When kAlways{};

constexpr When IfKept() {
  When when;
  when.kept = true;
  return when;
}
constexpr When IfSame(std::string_view first, std::string_view second) {
  When when;
  when.same = {first, second};
  return when;
}
constexpr When IfWhich(int which, When also = {}) {
  also.which = which;
  return also;
}

// A sentence of a step kind.
struct Template {
  StepKind kind;
  When when;
  std::string_view text;
};

// A piece of sentences, written in them as {name}.
struct Phrase {
  std::string_view name;
  When when;
  std::string_view text;
};

// One language's sentences.
struct SentenceTable {
  std::span<const Template> sentences;
  std::span<const Phrase> phrases;
};

extern const SentenceTable kEnglishSentences;
extern const SentenceTable kArabicSentences;
extern const SentenceTable kFrenchSentences;

// The sentences of a language.
const SentenceTable& SentencesOf(Language language);

// The step's sentence from table: its formulas through formulas when given,
// as they stand otherwise.
std::string Render(const SentenceTable& table, const Step& step, const Isolator* formulas);

// A run of a sentence: words, a formula as the parts make it (x the unknown,
// the text inside [ ]), or a text as it was typed.
struct SentencePiece {
  enum class Kind : unsigned char { Words, Formula, AsTyped };
  Kind kind;
  std::string text;
};

// The step's sentence from table as its runs, for the front ends that
// typeset its formulas.
std::vector<SentencePiece> RenderPieces(const SentenceTable& table, const Step& step);

// The pieces of a template, for the renderer and the checks over the tables.
struct Token {
  enum class Kind : unsigned char { Text, Field, FormulaStart, FormulaEnd };
  Kind kind;
  std::string_view text;  // the literal text, or what stands between { and }
};

// nullopt when a brace or bracket is left open or closes nothing, or a
// formula opens inside another.
std::optional<std::vector<Token>> Tokenize(std::string_view text);

enum class Filter : unsigned char { None, Operand, Coefficient, Set, AsTyped, Unknown };

// What stands between { and }.
struct Field {
  std::string_view name;
  Filter filter = Filter::None;
  std::string_view value;  // the value's part in {formula = value}
};

Field ParseField(std::string_view text);

}  // namespace plandrix
