#pragma once

#include <vector>

#include "plot/plotter.h"

namespace plandrix {

// The roots of kind's curve in closed form, where its formula has one: no
// linear term (a·(b·x + c)^n = −e and |b·x + c|^n = −e/a), a straight line
// (n = 1, or a = 0). Computed to 50 digits from the coefficients' 15-digit
// texts, the numbers as typed, with no library function whose last bit
// differs between builds, and rounded to doubles, in no order; none where
// there is no closed form or no root.
std::vector<double> ClosedFormRoots(CurveKind kind, const Coefficients& k);

}  // namespace plandrix
