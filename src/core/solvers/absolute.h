#pragma once

#include <string>
#include <string_view>

#include "solvers/working.h"

namespace plandrix {

// a·|b·x + c| = d·x + e, the texts of Text1 ... Text5.
struct AbsoluteBoxes {
  std::string_view a, b, c, d, e;
};

struct AbsoluteSolution {
  std::string text6;  // root of the case b·x + c >= 0, or empty when rejected
  std::string text7;  // root of the case b·x + c < 0, or empty when rejected
  double n1 = 0;      // the first root's numerator and denominator, kept by the window
  double d1 = 0;
  Working working;
};

// Solves both sign cases and keeps each root only where its case holds.
// Raises RunError for an unreadable box, b = 0 or a case with no x term.
AbsoluteSolution SolveAbsoluteValue(const AbsoluteBoxes& boxes);

}  // namespace plandrix
