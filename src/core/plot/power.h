#pragma once

#include <cstdint>

#include "numtext/checked.h"

namespace plandrix {

// base^exponent for the plotted formulas, failing as TryPow does. A whole or
// half-whole exponent (x^3, x^-1, x^1.5) is computed with +, −, ×, ÷ and
// sqrt alone, which every build rounds alike, and rounded once: the C
// libraries' pow differ in the last bit (the browser's from the desktop's,
// and the desktop's with the processor), and a mark, refined to the last bit
// of x, would differ with it. x^0, x^1, x^2, x^-1 and x^0.5 take one
// correctly rounded operation; the others are computed to about 100 bits
// first. Other exponents use the library's pow.
Checked TryPower(double base, double exponent);

// The same power with the exponent fixed, its kind decided once: the plot
// raises sixteen thousand bases to one exponent.
class Power {
 public:
  explicit Power(double exponent);
  Checked operator()(double base) const;

 private:
  // How the power is computed: by the library, by one operation, or wide.
  enum class Way : unsigned char { Library, One, Same, Square, Reciprocal, Root, Wide };

  double exponent_;
  std::uint64_t whole_ = 0;  // |exponent|'s whole part, for Wide
  Way way_ = Way::Library;
  bool half_ = false;
};

}  // namespace plandrix
