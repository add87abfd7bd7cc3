#pragma once

#include <string>
#include <string_view>

#include "steps/step.h"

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
  Steps steps;  // how the roots came about
};

// Solves both sign cases and keeps each root only where its case holds.
// Raises RunError for an unreadable box, b = 0 or a case with no x term.
AbsoluteSolution SolveAbsoluteValue(const AbsoluteBoxes& boxes);

// The same, adding the steps to steps as they are taken (the solution's own
// steps stay empty), so that a failure leaves the steps before it.
AbsoluteSolution SolveAbsoluteValue(const AbsoluteBoxes& boxes, Steps& steps);

}  // namespace plandrix
