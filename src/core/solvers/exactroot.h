#pragma once

#include <cfloat>
#include <string>
#include <string_view>

#include "numtext/boxread.h"
#include "numtext/exact.h"

namespace plandrix {

// A result goes into a box, whose number must read back as itself: a value
// beyond the doubles' range at either end (1E+400, 1E-400) raises overflow
// naming the quantity (what).
inline void FitsABox(const Rational& x, std::string_view what) {
  if (x == 0) return;
  const Rational size = abs(x);
  if (size <= Rational(DBL_MAX) && size >= Rational(DBL_MIN)) return;
  Fail(ErrorKind::Overflow,
       {std::string(what) + " خارج مدى الأعداد التي تتسع لها الخانة",
        std::string(what) + " lies beyond the range of numbers a box can hold"});
}

}  // namespace plandrix
