#pragma once

#include <string>
#include <string_view>

#include "steps/step.h"

namespace plandrix {

// p^(q·x + r) × s = t^(u·x + v) × w, the texts of Text20 ... Text27.
struct ExponentialBoxes {
  std::string_view p, q, r, s, t, u, v, w;
};

struct ExponentialSolution {
  std::string text28;  // the root
  Steps steps;         // how the root came about
};

// Takes logarithms of both sides and solves for the single x. Raises RunError
// for an unreadable box, s = 0, an undefined power, a logarithm of a value not
// above 0 and, as division by zero, when the x terms cancel.
ExponentialSolution SolveExponential(const ExponentialBoxes& boxes);

// The same, adding the steps to steps as they are taken (the solution's own
// steps stay empty), so that a failure leaves the steps before it.
ExponentialSolution SolveExponential(const ExponentialBoxes& boxes, Steps& steps);

}  // namespace plandrix
