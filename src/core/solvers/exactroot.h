#pragma once

#include <cfloat>
#include <initializer_list>
#include <string>
#include <string_view>

#include "numtext/boxread.h"
#include "numtext/exact.h"

namespace plandrix {

// A result goes into a box, whose number must read back as itself: a value
// beyond the doubles' range at either end (1E+400, 1E-400) raises overflow
// naming the quantity (what) and the boxes it is made from, so that the pupil
// knows which to change.
inline void FitsABox(const Rational& x, std::string_view what,
                     std::initializer_list<Box> from = {}) {
  if (x == 0) return;
  const Rational size = abs(x);
  if (size <= Rational(DBL_MAX) && size >= Rational(DBL_MIN)) return;
  try {
    Fail(ErrorKind::Overflow, {MessageId::BeyondABox, {std::string(what)}});
  } catch (RunError& e) {
    e.AtBoxes(from);
    throw;
  }
}

// The same for a result known by its text in ToText's form.
inline void FitsABox(const std::string& text, std::string_view what) {
  // Only a text with an exponent can lie beyond the range.
  const std::size_t e = text.find('E');
  if (e == std::string::npos) return;
  FitsABox(ToRational(text.substr(0, e)) * PowerOfTen(std::stoi(text.substr(e + 1))), what);
}

}  // namespace plandrix
