#pragma once

#include <string>
#include <string_view>

#include "steps/step.h"

namespace plandrix {

// log_m(a1·x + b1) + log_n(a2·x + b2) = log_k(z): the texts of Text29 ... Text36
// (n is Text34).
struct LogarithmicBoxes {
  std::string_view a1, b1, a2, b2, m, n, k, z;
};

struct LogarithmicSolution {
  std::string text28;  // first root, or empty when rejected
  std::string text37;  // second root, or empty when rejected
  Steps steps;         // how the roots came about
};

// Joins the two left logarithms into the logarithm of a product, solves the
// quadratic that leaves and keeps each root only where both arguments are
// above 0. n may be empty or equal to m. Raises RunError for an unreadable
// box, a base not above 0 or equal to 1, another n, z not above 0, no real
// roots, and a1 = 0 or a2 = 0.
LogarithmicSolution SolveLogarithmic(const LogarithmicBoxes& boxes);

// The same, adding the steps to steps as they are taken (the solution's own
// steps stay empty), so that a failure leaves the steps before it.
LogarithmicSolution SolveLogarithmic(const LogarithmicBoxes& boxes, Steps& steps);

}  // namespace plandrix
