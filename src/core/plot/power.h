#pragma once

#include "numtext/checked.h"

namespace plandrix {

// base^exponent for the plotted formulas, failing as TryPow does. A whole or
// half-whole exponent (x^3, x^-1, x^1.5) is computed with +, −, ×, ÷ and
// sqrt alone, which every build rounds alike, to about 100 bits and then
// rounded once: the C libraries' pow differ in the last bit (the browser's
// from the desktop's, and the desktop's with the processor), and a mark,
// refined to the last bit of x, would differ with it. Other exponents use
// the library's pow.
Checked TryPower(double base, double exponent);

}  // namespace plandrix
