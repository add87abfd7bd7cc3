#pragma once

#include <optional>
#include <string>

#include "numtext/exact.h"

namespace plandrix {

// The right side of log_m(…) = log_k(z) as a power of m: P = m^E with
// E = log_k(z). Where the bases and z are powers of one rational, P (and
// often E) is rational: log₂(…) = log₄(16) gives E = 2 and P = 4, and m = k
// gives P = z. Otherwise P is transcendental and only its digits are known.
struct RightPower {
  std::optional<Rational> exponent;  // E, when rational
  std::optional<Rational> power;     // P, when rational
};

RightPower PowerOf(const Rational& m, const Rational& k, const Rational& z);

// i/j with x^j = y^i (x, y > 0, not 1), when there is one with small terms.
std::optional<Rational> LogRatio(const Rational& x, const Rational& y);

// The rational whose j-th power is x (x > 0, j ≥ 1), when there is one.
std::optional<Rational> ExactRoot(const Rational& x, unsigned j);

// x^e for a whole e of either sign (x ≠ 0 when e < 0).
Rational PowerOf(const Rational& x, long e);

}  // namespace plandrix
