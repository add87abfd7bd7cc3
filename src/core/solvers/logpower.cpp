#include "solvers/logpower.h"

#include <cmath>
#include <cstdlib>

namespace plandrix {
namespace {

namespace mp = boost::multiprecision;

// Exponents of this size and more are beyond any classroom's bases, and their
// powers would only cost time.
constexpr long kLargestTerm = 64;

// The largest r with r^j ≤ n (n ≥ 0), by Newton's method from above.
Integer FloorRoot(const Integer& n, unsigned j) {
  if (n < 2 || j == 1) return n;
  if (j == 2) return mp::sqrt(n);
  Integer r = Integer(1) << (mp::msb(n) / j + 1);
  for (;;) {
    const Integer next = ((j - 1) * r + n / mp::pow(r, j - 1)) / j;
    if (next >= r) return r;
    r = next;
  }
}

double Log(const Rational& x) {
  // Typed numbers lie in the doubles' range; their ratios may not, so the
  // logarithm takes the terms apart.
  return std::log(mp::numerator(x).convert_to<double>()) -
         std::log(mp::denominator(x).convert_to<double>());
}

}  // namespace

Rational PowerOf(const Rational& x, long e) {
  const Rational p = Rational(mp::pow(mp::numerator(x), static_cast<unsigned>(std::labs(e))),
                              mp::pow(mp::denominator(x), static_cast<unsigned>(std::labs(e))));
  return e >= 0 ? p : Rational(1 / p);
}

std::optional<Rational> ExactRoot(const Rational& x, unsigned j) {
  const Integer n = FloorRoot(mp::numerator(x), j);
  const Integer d = FloorRoot(mp::denominator(x), j);
  if (mp::pow(n, j) != mp::numerator(x) || mp::pow(d, j) != mp::denominator(x)) return {};
  return Rational(n, d);
}

std::optional<Rational> LogRatio(const Rational& x, const Rational& y) {
  const double ratio = Log(x) / Log(y);
  if (!std::isfinite(ratio) || std::abs(ratio) > kLargestTerm) return {};
  // The convergents of the ratio's continued fraction are the only small
  // fractions close enough to be it; each is tried exactly.
  double rest = ratio;
  long h0 = 1, h1 = 0, k0 = 0, k1 = 1;  // h/k, the convergents
  for (int step = 0; step < 12; ++step) {
    const double whole = std::floor(rest);
    const long a = static_cast<long>(whole);
    const long h = a * h0 + h1, k = a * k0 + k1;
    if (k > kLargestTerm || std::labs(h) > kLargestTerm) break;
    if (std::abs(ratio - static_cast<double>(h) / static_cast<double>(k)) < 1e-9 &&
        PowerOf(x, k) == PowerOf(y, h)) {
      return Rational(h, k);
    }
    h1 = h0, k1 = k0, h0 = h, k0 = k;
    if (rest - whole < 1e-12) break;
    rest = 1 / (rest - whole);
  }
  return {};
}

RightPower PowerOf(const Rational& m, const Rational& k, const Rational& z) {
  if (z == 1) return {Rational(0), Rational(1)};
  RightPower p;
  if (std::optional<Rational> e = LogRatio(z, k)) {
    // z = k^(i/j): P = m^(i/j).
    p.exponent = e;
    const long i = mp::numerator(*e).convert_to<long>();
    const auto j = mp::denominator(*e).convert_to<unsigned>();
    if (std::optional<Rational> root = ExactRoot(m, j)) p.power = PowerOf(*root, i);
    return p;
  }
  if (std::optional<Rational> e = LogRatio(m, k)) {
    // m = k^(i/j): P = k^(E·i/j) = z^(i/j).
    const long i = mp::numerator(*e).convert_to<long>();
    const auto j = mp::denominator(*e).convert_to<unsigned>();
    if (std::optional<Rational> root = ExactRoot(z, j)) p.power = PowerOf(*root, i);
  }
  return p;
}

}  // namespace plandrix
