#include "plot/power.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "numtext/arith.h"

namespace plandrix {
namespace {

// hi + lo, with |lo| at most half an ulp of hi: a double of about 106 bits.
// The error-free steps below hold only if no product is fused into a
// multiply-add, so this file is built with contraction off.
struct Wide {
  double hi = 1, lo = 0;
};

Wide QuickSum(double hi, double lo) {
  const double s = hi + lo;
  return {s, lo - (s - hi)};
}

// a·b exactly, by Veltkamp's split (no fused multiply-add needed).
Wide Product(double a, double b) {
  constexpr double kSplit = 134217729.0;  // 2^27 + 1
  const double p = a * b;
  const double ca = kSplit * a, cb = kSplit * b;
  const double ah = ca - (ca - a), al = a - ah;
  const double bh = cb - (cb - b), bl = b - bh;
  return {p, ((ah * bh - p) + ah * bl + al * bh) + al * bl};
}

Wide Times(const Wide& x, const Wide& y) {
  const Wide p = Product(x.hi, y.hi);
  return QuickSum(p.hi, p.lo + (x.hi * y.lo + x.lo * y.hi));
}

Wide Reciprocal(const Wide& x) {
  const double q = 1 / x.hi;
  const Wide qx = Product(q, x.hi);
  const double rest = ((1 - qx.hi) - qx.lo) - q * x.lo;
  return QuickSum(q, rest / x.hi);
}

// sqrt(m) for m in [0.5, 2), corrected by one Newton step on the exact
// remainder m − s².
Wide Root(double m) {
  const double s = std::sqrt(m);
  const Wide ss = Product(s, s);
  return QuickSum(s, ((m - ss.hi) - ss.lo) / (2 * s));
}

// A wide value times 2^exp, kept with hi in [0.5, 1) so that no step
// overflows or underflows; frexp and ldexp only move the exponent.
struct Scaled {
  Wide w;
  std::int64_t exp = 0;
};

Scaled Normal(const Wide& w, std::int64_t exp) {
  int e = 0;
  const double hi = std::frexp(w.hi, &e);
  return {{hi, std::ldexp(w.lo, -e)}, exp + e};
}

Scaled Times(const Scaled& x, const Scaled& y) { return Normal(Times(x.w, y.w), x.exp + y.exp); }

// |base|^count by squaring, count ≥ 0.
Scaled WholePower(double base, std::uint64_t count) {
  int e = 0;
  const double m = std::frexp(std::fabs(base), &e);
  Scaled result, square{{m, 0}, e};
  for (;;) {
    if (count & 1) result = Times(result, square);
    count >>= 1;
    if (count == 0) return result;
    square = Times(square, square);
  }
}

// Beyond this exponent every result but ±1 is 0 or past the double range,
// which no last bit changes, so the library's pow serves.
constexpr double kLargest = 0x1p40;

}  // namespace

Checked TryPower(double base, double exponent) {
  const double twice = 2 * exponent;
  if (base == 0 || std::fabs(exponent) > kLargest || std::trunc(twice) != twice) {
    return TryPow(base, exponent);
  }
  const bool half = std::trunc(exponent) != exponent;
  if (half && base < 0) return TryPow(base, exponent);  // invalid
  const double whole = std::trunc(std::fabs(exponent));
  Scaled power = WholePower(base, static_cast<std::uint64_t>(whole));
  if (half) {
    int e = 0;
    double m = std::frexp(base, &e);
    if (e % 2 != 0) {
      m *= 2;
      --e;
    }
    power = Times(power, Normal(Root(m), e / 2));
  }
  if (exponent < 0) power = Normal(Reciprocal(power.w), -power.exp);
  const bool negative = base < 0 && std::fmod(whole, 2) == 1;
  // hi is hi + lo rounded once; ldexp is exact unless the result is
  // subnormal, 0 or past the range, where TryMul tells an overflow.
  const std::int64_t exp = std::clamp<std::int64_t>(power.exp, -2200, 2200);
  return TryMul(negative ? -1.0 : 1.0, std::ldexp(power.w.hi, static_cast<int>(exp)));
}

}  // namespace plandrix
