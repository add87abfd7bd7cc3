#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "solvers/inputs.h"

namespace plandrix {

// "كل الأعداد", every number.
inline constexpr std::string_view kEveryNumber = "كل الأعداد";

// A half-line as a box shows it, "س > 1.5": x, the relation (">", "<", "≤" or
// "≥") and the boundary's number text, which follows a left-to-right mark
// (U+200E) so that a minus sign stays before its digits in the right-to-left
// box.
std::string HalfLineText(std::string_view relation, std::string_view boundary);

// The x of the x axis that an answer of SolveAbsoluteValue stands on: a
// root, or a half-line's boundary (where the curve of the equation's two
// sides reaches the axis and stays on it); none for an empty answer or
// kEveryNumber.
std::optional<double> AnswerOnAxis(std::string_view answer);

// a·|b·x + c| = d·x + e from the boxes of a, b, c, d and e. Solves both sign
// cases and keeps each answer only where its case holds; the answer is what
// each case's result box holds, the case b·x + c ≥ 0 first: nothing when no x
// of the case solves the equation, a root's number text, a half-line
// (HalfLineText) when every x of the case's side does, or kEveryNumber when
// b = 0 and every x does. Adds the steps as they are taken, so that a failure
// leaves the steps before it. Raises RunError for an unreadable box or a step
// beyond the double range.
Answer SolveAbsoluteValue(Inputs in, Steps& steps);

}  // namespace plandrix
