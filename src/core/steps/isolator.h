#pragma once

#include <string>
#include <string_view>

#include "steps/writing.h"

namespace plandrix {

// Writes a formula into an Arabic sentence the way the sheet writes it: right
// to left like the words around it, its first term rightmost, x as س, log as
// لو and ln as لوهـ (the logarithm to the base هـ, as Arabic school books write
// the natural logarithm). Only the numbers (sign, digits, point, a recurring
// group, exponent, and a fraction's bar between digits, as a box shows a
// fraction) and the Latin letter names are isolated left to right (U+2066 ...
// U+2069), so that each keeps its own order; brackets, bars and inequality
// signs are written as in the English formula, and the bidirectional
// algorithm mirrors them. Blanks become no-break spaces, and a word joiner
// follows each bar, hyphen and slash: a formula never breaks across lines. When the press was typed
// with Eastern Arabic digits, the numbers show them, with the Arabic decimal separator.
//
// Given a Writing, it writes a formula in its notation into a sentence of its
// language: a Mashriq formula as above, isolated right to left in a
// left-to-right sentence; an International or Maghreb formula left to right
// with x, log and ln, isolated left to right in an Arabic sentence, the
// Maghreb's with the decimal comma and " ; " between a set's members, so
// that {1 ; 2,5} cannot read as {1, 2, 5}.
class Isolator {
 public:
  explicit Isolator(bool eastern)
      : Isolator(Writing{Language::Arabic, Notation::Mashriq, eastern}) {}
  explicit Isolator(const Writing& writing)
      : writing_(writing),
        eastern_(EasternFormulas(writing)),
        mashriq_(FormulasRightToLeft(writing)),
        maghreb_(DecimalComma(writing.notation)),
        rtl_words_(WordsRightToLeft(writing)) {}

  // A formula, in which x is the unknown.
  std::string operator()(std::string_view formula) const;
  // A text as it was typed, shown as its box shows it: one left-to-right
  // piece, in which an x is only a letter.
  std::string Typed(std::string_view text) const;

 private:
  // Appends a number or a name, isolated left to right.
  void Isolate(std::string_view piece, std::string& out) const;
  // The Mashriq's formula, as the Arabic sentence writes it.
  std::string RightToLeftFormula(std::string_view formula) const;

  Writing writing_;
  bool eastern_;
  bool mashriq_;
  bool maghreb_;
  bool rtl_words_;
};

// A formula of the templates (a point in its numbers, ", " between a set's
// members) as the Maghreb writes it: 2,5, 0,8(3) and {1 ; 2,5}.
std::string MaghrebFormula(std::string_view formula);

// A text as it was typed, with the digits and decimal mark of writing's
// notation: Eastern Arabic in the Mashriq's when eastern, the decimal comma
// in the Maghreb's ("0.75" as 0,75, as the Maghreb's boxes show it).
std::string TypedInNotation(std::string_view text, const Writing& writing);

}  // namespace plandrix
