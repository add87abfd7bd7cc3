#pragma once

#include "solvers/inputs.h"

namespace plandrix {

// log_m(a1·x + b1) + log_n(a2·x + b2) = log_k(z) from the boxes of a1, b1, a2,
// b2, m, n, k and z; n may be empty or equal to m. The answer is the two
// roots, each empty when rejected. Joins the two left logarithms into the
// logarithm of a product, solves the quadratic that leaves and keeps each root
// only where both arguments are above 0, adding the steps as they are taken,
// so that a failure leaves the steps before it. Raises RunError for an
// unreadable box, a base not above 0 or equal to 1, another n, z not above 0,
// no real roots, and a1 = 0 or a2 = 0.
Answer SolveLogarithmic(Inputs in, Steps& steps);

}  // namespace plandrix
