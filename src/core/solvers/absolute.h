#pragma once

#include <string>
#include <string_view>

#include "steps/step.h"

namespace plandrix {

// a·|b·x + c| = d·x + e, the texts of Text1 ... Text5.
struct AbsoluteBoxes {
  std::string_view a, b, c, d, e;
};

// What each result box holds for its case: empty when no x of the case solves
// the equation, a root's number text, a half-line (HalfLineText) when every x
// of the case's side does, or kEveryNumber when b = 0 and every x does.
struct AbsoluteSolution {
  std::string text6;  // the case b·x + c ≥ 0
  std::string text7;  // the case b·x + c < 0
  double n1 = 0;      // the first root's numerator and denominator, kept by the window
  double d1 = 0;
  Steps steps;  // how the answers came about
};

// "كل الأعداد", every number.
inline constexpr std::string_view kEveryNumber = "كل الأعداد";

// A half-line as a box shows it, "س > 1.5": x, the relation (">", "<", "≤" or
// "≥") and the boundary's number text, which follows a left-to-right mark
// (U+200E) so that a minus sign stays before its digits in the right-to-left
// box.
std::string HalfLineText(std::string_view relation, std::string_view boundary);

// Solves both sign cases and keeps each answer only where its case holds.
// Raises RunError for an unreadable box or a step beyond the double range.
AbsoluteSolution SolveAbsoluteValue(const AbsoluteBoxes& boxes);

// The same, adding the steps to steps as they are taken (the solution's own
// steps stay empty), so that a failure leaves the steps before it.
AbsoluteSolution SolveAbsoluteValue(const AbsoluteBoxes& boxes, Steps& steps);

}  // namespace plandrix
