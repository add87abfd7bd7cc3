/*
 * Checks ToText against printf's 15 significant digits, and the reading back and Normalize against
 * the C library's rounding to 15 digits. A seeded generator mixes four kinds of doubles, and each
 * one goes through ToText, TryNormalize and ValOf, which must all agree. Fixed cases then cover
 * the forms shown to users, negative zero and the top of the double range.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "numtext/numtext.h"
#include "support/tables/numtext.h"

namespace plandrix {
namespace {

// What printf("%.15G") shows in the C locale, with -0 shown as 0.
std::string PrintfText(double x) {
  if (x == 0) return "0";
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.15G", x);
  return buf;
}

// x rounded to 15 significant digits, by the C library.
double Rounded15(double x) {
  char buf[64];
  // One digit before the point and 14 after make 15; near DBL_MAX the rounded text can read back
  // as infinity.
  std::snprintf(buf, sizeof buf, "%.14e", x);
  return std::strtod(buf, nullptr);
}

// Doubles whose decimal expansion ends exactly in a 5 at the 16th significant
// digit: N / 2^k with 16 - k digits before the point. printf rounds them half
// to even.
double ExactTie(std::mt19937_64& rng) {
  std::uniform_int_distribution<int> pick_k(1, 10);
  int k = pick_k(rng);
  double low = std::pow(10.0, 15 - k);
  std::uniform_real_distribution<double> pick_int(low, low * 10 - 1);
  double whole = std::floor(pick_int(rng));
  // An odd numerator over 2^k has exactly k decimals, the last a 5: for k = 3 it is 1, 3, 5 or 7,
  // and 3/8 gives .375 after 13 whole digits, 16 digits in all.
  std::uniform_int_distribution<long long> pick_odd(0, (1LL << (k - 1)) - 1);
  double odd = static_cast<double>(2 * pick_odd(rng) + 1);
  // The numerator stays below about 2·10^15, under 2^53, so the sum and the division are exact and
  // the tie is not lost.
  return (whole * std::ldexp(1.0, k) + odd) / std::ldexp(1.0, k);
}

double MixedDouble(std::mt19937_64& rng, int kind) {
  switch (kind) {
    case 0: {  // any finite bit pattern
      for (;;) {
        std::uint64_t bits = rng();
        double x;
        std::memcpy(&x, &bits, sizeof x);
        // Patterns with all exponent bits set are infinities or NaNs, so it draws again.
        if (std::isfinite(x)) return x;
      }
    }
    case 1: {  // the magnitudes a classroom meets
      std::uniform_real_distribution<double> mantissa(-10, 10);
      std::uniform_int_distribution<int> exponent(-20, 20);
      return mantissa(rng) * std::pow(10.0, exponent(rng));
    }
    case 2: {  // whole numbers around the 15-digit limit
      std::uniform_int_distribution<long long> n(-(1LL << 53), 1LL << 53);
      return static_cast<double>(n(rng));
    }
    default: {
      double t = ExactTie(rng);
      return (rng() & 1) ? -t : t;
    }
  }
}

TEST(ToText, MatchesPrintfAndRoundTripsOnAMillionDoubles) {
  std::mt19937_64 rng(20261222);
  int mismatches = 0;
  for (int i = 0; i < 1'000'000 && mismatches < 10; ++i) {
    double x = MixedDouble(rng, i % 4);
    std::string text = ToText(x);
    std::string want = PrintfText(x);
    if (text != want) {
      ++mismatches;
      ADD_FAILURE() << "ToText(" << want << ") gave " << text;
      continue;
    }
    double expected = Rounded15(x);
    Checked n = TryNormalize(x);
    // Rounding went past the largest double, so TryNormalize must fail and there is no value to
    // read back.
    if (std::isinf(expected)) {
      EXPECT_FALSE(n.ok()) << text;
      continue;
    }
    double back = ValOf(text);
    if (back != expected || !n.ok() || n.value() != expected) {
      ++mismatches;
      ADD_FAILURE() << "text " << text << ": ValOf " << back << ", Normalize "
                    << (n.ok() ? n.value() : NAN) << ", expected " << expected;
    }
  }
}

TEST(ToText, ShowsTheFormsUsersSee) {
  for (const tables::Shown& c : tables::kShownForms) {
    EXPECT_EQ(ToText(c.x), c.text) << c.name;
  }
}

TEST(Normalize, RoundsTo15Digits) {
  EXPECT_EQ(ToText(Normalize(2.0 / 3)), "0.666666666666667");
  EXPECT_NE(Normalize(2.0 / 3), 2.0 / 3);
  EXPECT_EQ(Normalize(0.1 + 0.2), 0.3);
  EXPECT_EQ(Normalize(-0.0), 0.0);
  // -0.0 == 0.0 holds, so only the sign bit shows that the minus is gone.
  EXPECT_FALSE(std::signbit(Normalize(-0.0)));
}

TEST(Normalize, ValuesWhoseTextPassesTheLargestDoubleOverflow) {
  // DBL_MAX is about 1.797693134862316e308; at 15 digits it rounds up to 1.79769313486232E+308,
  // which no double can hold.
  for (double x : {DBL_MAX, -DBL_MAX, std::nextafter(DBL_MAX, 0.0)}) {
    Checked n = TryNormalize(x);
    ASSERT_FALSE(n.ok()) << ToText(x);
    EXPECT_EQ(n.fault(), ErrorKind::Overflow);
    try {
      Normalize(x);
      ADD_FAILURE() << "no error for " << ToText(x);
    } catch (const RunError& e) {
      EXPECT_EQ(e.kind(), ErrorKind::Overflow);
    }
  }
  EXPECT_EQ(ToText(Normalize(1.79769313486231e308)), "1.79769313486231E+308");
}

}  // namespace
}  // namespace plandrix
