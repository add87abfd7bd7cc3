#pragma once

#include <string>
#include <string_view>

#include "solvers/working.h"

namespace plandrix {

// p^(q·x + r) × s = t^(u·x + v) × w, the texts of Text20 ... Text27.
struct ExponentialBoxes {
  std::string_view p, q, r, s, t, u, v, w;
};

struct ExponentialSolution {
  std::string text28;  // the root
  Working working;
};

ExponentialSolution SolveExponential(const ExponentialBoxes& boxes);

}  // namespace plandrix
