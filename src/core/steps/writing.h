#pragma once

#include "i18n/language.h"

namespace plandrix {

// How a press's words and formulas are written: the words' language, the
// formulas' and numbers' notation, and whether in Eastern Arabic digits
// (which only the Mashriq's notation writes).
struct Writing {
  Language language = Language::Arabic;
  Notation notation = Notation::Mashriq;
  bool eastern = false;
};

// Whether the sentence's words read right to left.
constexpr bool WordsRightToLeft(const Writing& writing) {
  return writing.language == Language::Arabic;
}

// Whether the formulas read right to left, in Arabic letters.
constexpr bool FormulasRightToLeft(const Writing& writing) { return RightToLeft(writing.notation); }

// Whether the formulas' digits are Eastern Arabic.
constexpr bool EasternFormulas(const Writing& writing) {
  return writing.eastern && RightToLeft(writing.notation);
}

}  // namespace plandrix
