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

// Takes logarithms of both sides (of their sizes when a base is negative, the
// root then kept only where both sides are real and of one sign) and solves for
// the single x. Raises RunError for an unreadable box, s = 0, an undefined
// power, a side that is 0, factors of opposite signs, a root that is not real,
// when the x terms cancel (division by zero), and when a negative base makes
// the sides equal at many x (invalid argument).
ExponentialSolution SolveExponential(const ExponentialBoxes& boxes);

// The same, adding the steps to steps as they are taken (the solution's own
// steps stay empty), so that a failure leaves the steps before it.
ExponentialSolution SolveExponential(const ExponentialBoxes& boxes, Steps& steps);

}  // namespace plandrix
