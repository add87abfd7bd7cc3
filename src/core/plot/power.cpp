#include "plot/power.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "numtext/arith.h"
#include "numtext/bits.h"

namespace plandrix {
namespace {

// hi + lo, with |lo| at most half an ulp of hi: a double of about 106 bits.
// The error-free steps below hold only if no product is fused into a
// multiply-add, so this file is built with contraction off.
struct Wide {
  double hi = 1, lo = 0;
};

// The steps are forced inline: called, each returns its pair through memory,
// and the loads waiting on those stores cost more than the arithmetic.

[[gnu::always_inline]] inline Wide QuickSum(double hi, double lo) {
  const double s = hi + lo;
  return {s, lo - (s - hi)};
}

// a·b exactly, by Veltkamp's split (no fused multiply-add needed).
[[gnu::always_inline]] inline Wide Product(double a, double b) {
  constexpr double kSplit = 134217729.0;  // 2^27 + 1
  const double p = a * b;
  const double ca = kSplit * a, cb = kSplit * b;
  const double ah = ca - (ca - a), al = a - ah;
  const double bh = cb - (cb - b), bl = b - bh;
  return {p, ((ah * bh - p) + ah * bl + al * bh) + al * bl};
}

[[gnu::always_inline]] inline Wide Times(const Wide& x, const Wide& y) {
  const Wide p = Product(x.hi, y.hi);
  return QuickSum(p.hi, p.lo + (x.hi * y.lo + x.lo * y.hi));
}

[[gnu::always_inline]] inline Wide Reciprocal(const Wide& x) {
  const double q = 1 / x.hi;
  const Wide qx = Product(q, x.hi);
  const double rest = ((1 - qx.hi) - qx.lo) - q * x.lo;
  return QuickSum(q, rest / x.hi);
}

// sqrt(m) for m in [0.5, 2), corrected by one Newton step on the exact
// remainder m − s².
[[gnu::always_inline]] inline Wide Root(double m) {
  const double s = std::sqrt(m);
  const Wide ss = Product(s, s);
  return QuickSum(s, ((m - ss.hi) - ss.lo) / (2 * s));
}

constexpr int kBias = 1023;
constexpr std::uint64_t kExponentBits = std::uint64_t{0x7ff} << 52;

// 2^n for a normal power, from its bits; multiplying by it is the exact
// ldexp wherever the product is normal, and rounds as ldexp does elsewhere.
[[gnu::always_inline]] inline double TwoTo(int n) {
  return DoubleOf(static_cast<std::uint64_t>(n + kBias) << 52);
}

// frexp for a positive normal x, by its bits: the library's frexp and ldexp
// are calls, and cost more than the wide product they scale.
[[gnu::always_inline]] inline double Fraction(double x, int& exp) {
  const std::uint64_t bits = BitsOf(x);
  exp = static_cast<int>(bits >> 52) - (kBias - 1);
  return DoubleOf((bits & ~kExponentBits) | (std::uint64_t{kBias - 1} << 52));
}

// |x| as m·2^exp with m in [0.5, 1); subnormals by the library.
double Split(double x, int& exp) {
  x = std::fabs(x);
  if ((BitsOf(x) & kExponentBits) == 0) return std::frexp(x, &exp);
  return Fraction(x, exp);
}

// A wide value times 2^exp, kept with hi near 1 so that no step overflows
// or underflows; the scaling only moves the exponent.
struct Scaled {
  Wide w;
  std::int64_t exp = 0;
};

// hi in [0.5, 1). hi here is a product, quotient or root of values near 1,
// always normal.
[[gnu::always_inline]] inline Scaled Normal(const Wide& w, std::int64_t exp) {
  int e = 0;
  const double hi = Fraction(w.hi, e);
  return {{hi, w.lo * TwoTo(-e)}, exp + e};
}

// Up to this whole exponent, hi is not moved back to [0.5, 1) after each
// step, which saves about a quarter of a cube's time. From at most eight
// factors in [0.5, 1), a root and a reciprocal, the high parts stay within
// 2^±10 and the least nonzero low part above about 2^-900, far from the
// subnormals: each step rounds as it would scaled, so the bits are those of
// the scaled steps.
constexpr std::uint64_t kUnscaled = 8;

[[gnu::always_inline]] inline Scaled Rescaled(const Wide& w, std::int64_t exp, bool scaled) {
  return scaled ? Normal(w, exp) : Scaled{w, exp};
}

[[gnu::always_inline]] inline Scaled Times(const Scaled& x, const Scaled& y, bool scaled) {
  return Rescaled(Times(x.w, y.w), x.exp + y.exp, scaled);
}

// x², where exact tells that x.lo is 0: then x.hi² is the exact pair that
// Times would give, bit for bit (its high part the rounded square, its low
// part the error), and its high part is ready before the low one.
[[gnu::always_inline]] inline Scaled Squared(const Scaled& x, bool exact, bool scaled) {
  return exact ? Rescaled(Product(x.w.hi, x.w.hi), 2 * x.exp, scaled) : Times(x, x, scaled);
}

// |base|^count by squaring, count ≥ 1. The first factor is taken as it is:
// 1 times a wide value is that value, to the bit.
Scaled WholePower(double base, std::uint64_t count) {
  const bool scaled = count > kUnscaled;
  int e = 0;
  const double m = Split(base, e);
  Scaled square{{m, 0}, e};
  bool exact = true;  // square is still m
  while ((count & 1) == 0) {
    square = Squared(square, exact, scaled);
    exact = false;
    count >>= 1;
  }
  Scaled result = square;
  for (count >>= 1; count != 0; count >>= 1) {
    square = Squared(square, exact, scaled);
    exact = false;
    if (count & 1) result = Times(result, square, scaled);
  }
  return result;
}

// sqrt(base) for base > 0, with an even exponent taken out.
Scaled HalfPower(double base) {
  int e = 0;
  double m = Split(base, e);
  if (e % 2 != 0) {
    m *= 2;
    --e;
  }
  return Normal(Root(m), e / 2);
}

// hi·2^exp, as ldexp rounds it: by one multiplication where it is normal.
double Scale(double hi, std::int64_t exp) {
  if (exp >= -1021 && exp <= 1023) return hi * TwoTo(static_cast<int>(exp));
  return std::ldexp(hi, static_cast<int>(std::clamp<std::int64_t>(exp, -2200, 2200)));
}

Checked Finite(double r) {
  if (!std::isfinite(r)) return Checked::Failed(ErrorKind::Overflow);
  return r;
}

// Beyond this exponent every result but ±1 is 0 or past the double range,
// which no last bit changes, so the library's pow serves.
constexpr double kLargest = 0x1p40;

}  // namespace

Power::Power(double exponent) : exponent_(exponent) {
  const double twice = 2 * exponent;
  if (!(std::fabs(exponent) <= kLargest) || std::trunc(twice) != twice) return;
  half_ = std::trunc(exponent) != exponent;
  whole_ = static_cast<std::uint64_t>(std::trunc(std::fabs(exponent)));
  way_ = exponent == 0     ? Way::One
         : exponent == 1   ? Way::Same
         : exponent == 2   ? Way::Square
         : exponent == -1  ? Way::Reciprocal
         : exponent == 0.5 ? Way::Root
                           : Way::Wide;
}

Checked Power::operator()(double base) const {
  // 0 and the library's exponents as pow has them, -0 included.
  if (base == 0 || way_ == Way::Library) return TryPow(base, exponent_);
  if (half_ && base < 0) return TryPow(base, exponent_);  // invalid
  switch (way_) {
    // Each one IEEE operation, rounded once and alike in every build.
    case Way::One:
      return 1.0;
    case Way::Same:
      return base;
    case Way::Square:
      return Finite(base * base);
    case Way::Reciprocal:
      return Finite(1 / base);
    case Way::Root:
      return std::sqrt(base);
    case Way::Library:
    case Way::Wide:
      break;
  }
  const bool scaled = whole_ > kUnscaled;
  Scaled power = whole_ == 0 ? HalfPower(base) : WholePower(base, whole_);
  if (half_ && whole_ != 0) power = Times(power, HalfPower(base), scaled);
  if (exponent_ < 0) power = {Reciprocal(power.w), -power.exp};
  power = Normal(power.w, power.exp);
  const double magnitude = Scale(power.w.hi, power.exp);  // hi is hi + lo rounded once
  return Finite(base < 0 && whole_ % 2 == 1 ? -magnitude : magnitude);
}

Checked TryPower(double base, double exponent) { return Power(exponent)(base); }

}  // namespace plandrix
