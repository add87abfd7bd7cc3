#pragma once

#include "solvers/inputs.h"

namespace plandrix {

// p^(q·x + r) × s = t^(u·x + v) × w from the boxes of p, q, r, s, t, u, v and
// w; the answer is the single root. Takes logarithms of both sides (of their
// sizes when a base is negative, the root then kept only where both sides are
// real and of one sign) and solves for x, adding the steps as they are taken,
// so that a failure leaves the steps before it. Raises RunError for an
// unreadable box, s = 0, an undefined power, a side that is 0, factors of
// opposite signs, a root that is not real, when the x terms cancel (division
// by zero), and when a negative base makes the sides equal at many x (invalid
// argument).
Answer SolveExponential(Inputs in, Steps& steps);

}  // namespace plandrix
