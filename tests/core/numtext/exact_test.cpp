/*
 * Holds the exact arithmetic to known answers: typed decimals become rationals, rationals and
 * surds p + q√r become 15-digit text, and both become doubles. Fixed tables pin the written forms
 * and the edges of rounding. Random loops then compare results with ones reached another way:
 * ToText for doubles, strtod for decimal texts, 100-digit arithmetic for surds. The generators
 * start from constant seeds, so a failing value comes up again on the next run.
 */
#include "numtext/exact.h"

#include <gtest/gtest.h>

#include <boost/multiprecision/cpp_dec_float.hpp>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

namespace plandrix {
namespace {

namespace mp = boost::multiprecision;
// An independent reference for surds: 100 decimal digits.
using Reference = mp::cpp_dec_float_100;

// The fraction need not be in lowest terms: Q(12, 10000) stands for 0.0012. Values too large for a
// long long are built with mp::pow instead.
Rational Q(long long n, long long d = 1) { return Rational(Integer(n), Integer(d)); }

TEST(ExactRead, TypedDecimalsAreTheirRationals) {
  // -2.5E-3 is -25/10^4 = -1/400. 1E-400 lies below the smallest double and reads as plain 0, not
  // as 10^-400.
  const struct {
    const char* text;
    Rational value;
  } cases[] = {
      {"0.1", Q(1, 10)},
      {"-2.5E-3", Q(-1, 400)},
      {" 3 ", Q(3)},
      {"-0", Q(0)},
      {"1E-400", Q(0)},
      {"١٫٥", Q(3, 2)},
      {"−0.571428571428571", Q(-571428571428571, 1000000000000000)},
      {"12e+2", Q(1200)},
      {"007.50", Q(15, 2)},
      {"0.0012", Q(12, 10000)},
      {".5", Q(1, 2)},
      {"5.", Q(5)},
  };
  for (const auto& c : cases) EXPECT_EQ(ToRational(c.text), c.value) << c.text;
  // 10^300 has no exact double, since 5^300 needs far more than 53 bits, so a reader that went
  // through a double would fail here.
  EXPECT_EQ(ToRational("1E+300"), Rational(mp::pow(Integer(10), 300)));
}

TEST(ExactRead, ErrorsAreToNumbersAndNameTheBox) {
  // 1/2 is refused although a rational could hold it, and 1E+400 for its size although a rational
  // has no such limit.
  const struct {
    const char* text;
    ErrorKind kind;
  } cases[] = {{"", ErrorKind::NotANumber},
               {"1/2", ErrorKind::NotANumber},
               {"1E+400", ErrorKind::Overflow},
               {"x", ErrorKind::NotANumber}};
  for (const auto& c : cases) {
    try {
      ReadExact({Box::Text3, c.text});
      ADD_FAILURE() << c.text << " was read";
    } catch (const RunError& e) {
      EXPECT_EQ(e.kind(), c.kind) << c.text;
      EXPECT_EQ(e.box(), Box::Text3) << c.text;
    }
  }
}

TEST(ExactText, RationalsRoundCorrectlyInToTextsForm) {
  // Decimal exponents from -4 to 14 give plain notation, others E notation with at least two
  // exponent digits. In the tie 1000000000000015 the 15 digits may end in 1 or 2, and the even 2
  // wins; 0.9999999999999995 carries all the way up to 1.
  const struct {
    Rational value;
    const char* text;
  } cases[] = {
      {Q(2, 3), "0.666666666666667"},
      {Q(-2, 3), "-0.666666666666667"},
      {Q(1, 3), "0.333333333333333"},
      {Q(-46), "-46"},
      {Q(0), "0"},
      {Q(1, 200), "0.005"},
      {Q(1, 10000), "0.0001"},
      {Q(1, 100000), "1E-05"},
      {Q(15, 100000000), "1.5E-07"},
      {Q(-4, 7), "-0.571428571428571"},
      {Q(100000000000000LL), "100000000000000"},
      {Q(999999999999999LL), "999999999999999"},
      {Q(1000000000000000LL), "1E+15"},
      {Q(1234567890123456789LL), "1.23456789012346E+18"},
      // Ties go to the even digit, as printf rounds a double.
      {Q(1999999999999995LL, 10), "200000000000000"},
      {Q(1000000000000005LL), "1E+15"},
      {Q(1000000000000015LL), "1.00000000000002E+15"},
      {Q(9999999999999995LL, 10000000000000000LL), "1"},
      {Q(1, 7) * Rational(mp::pow(Integer(10), 400)), "1.42857142857143E+399"},
  };
  for (const auto& c : cases) EXPECT_EQ(RoundedText(c.value), c.text) << c.value;
}

// Every double is a rational; its text is ToText's.
TEST(ExactText, AgreesWithToTextOnEveryDouble) {
  std::mt19937_64 rng(23);
  std::uniform_real_distribution<double> mantissa(-10, 10);
  std::uniform_int_distribution<int> exponent(-30, 30);
  for (int i = 0; i < 20000; ++i) {
    double x;
    // Even steps take raw bit patterns, which reach every exponent and the subnormals; odd steps
    // stay at moderate sizes, where plain notation is common.
    if (i % 2 == 0) {
      const std::uint64_t bits = rng();
      std::memcpy(&x, &bits, sizeof x);
      // Infinities and NaNs have no rational value.
      if (!std::isfinite(x)) continue;
    } else {
      x = mantissa(rng) * std::pow(10.0, exponent(rng));
    }
    ASSERT_EQ(RoundedText(ExactOf(x)), ToText(x)) << x;
  }
}

// strtod rounds a decimal text correctly, which ToDouble must match.
TEST(ExactDouble, RoundsRationalsToTheNearestDouble) {
  std::mt19937_64 rng(7);
  std::uniform_int_distribution<int> digit(0, 9);
  std::uniform_int_distribution<int> length(1, 30);
  std::uniform_int_distribution<int> exponent(-330, 310);
  for (int i = 0; i < 5000; ++i) {
    std::string text;
    if (i % 2) text.push_back('-');
    // The remainder is 0 to 8, so the leading digit is 1 to 9 and the text is never a zero.
    text.push_back(static_cast<char>('1' + digit(rng) % 9));
    text.push_back('.');
    // Up to 30 decimals, far more than a double keeps, so the rational really has to be rounded.
    for (int k = length(rng); k > 0; --k) text.push_back(static_cast<char>('0' + digit(rng)));
    text.push_back('E');
    text.append(std::to_string(exponent(rng)));
    const double expected = std::strtod(text.c_str(), nullptr);
    // The exponents run past both ends of the double range on purpose. Texts that strtod takes to
    // 0 or infinity are skipped, while subnormal results stay in and must match too.
    if (expected == 0 || std::isinf(expected)) continue;
    ASSERT_EQ(ToDouble(ToRational(text)), expected) << text;
  }
  EXPECT_EQ(ToDouble(Q(1, 3)), 1.0 / 3);
  EXPECT_EQ(ToDouble(Q(0)), 0.0);
}

TEST(ExactSurd, FormsAreSimplified) {
  // In 1/2 + √(1/8) the root is √2/4, which gives (2 + √2)/4. In 7 + √(3249/100)/10 the root is
  // 57/10, so the whole is the rational 757/100.
  const struct {
    Surd value;
    const char* exact;
    const char* shown;
  } cases[] = {
      {Surd::Of(Q(-1, 2), Q(1, 2), Q(13)), "(-1 + sqrt(13))/2", "(-1 + √13)/2"},
      {Surd::Of(Q(-1, 2), Q(-1, 2), Q(13)), "(-1 - sqrt(13))/2", "(-1 - √13)/2"},
      {Surd::Of(Q(1), Q(1), Q(12)), "1 + 2*sqrt(3)", "1 + 2√3"},
      {Surd::Of(Q(0), Q(1), Q(9, 4)), "3/2", "3/2"},
      {Surd::Of(Q(0), Q(-3, 4), Q(2)), "-3*sqrt(2)/4", "-3√2/4"},
      {Surd::Of(Q(0), Q(1), Q(2)), "sqrt(2)", "√2"},
      {Surd::Of(Q(2, 3), Q(1, 2), Q(0)), "2/3", "2/3"},
      {Surd::Of(Q(1, 2), Q(1), Q(1, 8)), "(2 + sqrt(2))/4", "(2 + √2)/4"},
      {Surd::Of(Q(7), Q(1, 10), Q(3249, 100)), "757/100", "757/100"},
      {Surd(Q(-3)), "-3", "-3"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ExactForm(c.value), c.exact);
    EXPECT_EQ(ShownForm(c.value), c.shown);
  }
}

TEST(ExactSurd, SignsAndOrderAreExact) {
  // 1E8 − √(1E16 − 1) is about 5E-9, where a double reads 0.
  const Surd tiny = Surd::Of(Q(100000000), Q(-1), Q(9999999999999999LL));
  // Doubles near 1E8 lie about 1.5E-8 apart, so this difference is lost in them. The squares
  // decide it: 1E16 exceeds 1E16 − 1 by one.
  EXPECT_EQ(tiny.Sign(), 1);
  EXPECT_EQ(RoundedText(tiny), "5E-09");
  EXPECT_EQ((-tiny).Sign(), -1);
  EXPECT_EQ(Surd::Of(Q(3), Q(-1), Q(9)).Sign(), 0);
  const Surd a = Surd::Of(Q(1), Q(1), Q(2));
  // 1 + √2 is 2.41421…, between 2 and 2.42.
  EXPECT_TRUE(Surd(Q(2)) < a);
  EXPECT_TRUE(a < Surd(Q(242, 100)));
  // (1 + √2)(1 − √2) = −1, and (1 + √2)² = 3 + 2√2.
  EXPECT_EQ(a * Surd::Of(Q(1), Q(-1), Q(2)), Surd(Q(-1)));
  // The root terms cancel, and the surd must then know that it is rational.
  EXPECT_TRUE((a * Surd::Of(Q(1), Q(-1), Q(2))).IsRational());
  EXPECT_EQ(ExactForm(a * a), "3 + 2*sqrt(2)");
  EXPECT_EQ(ExactForm(a - Surd(Q(1, 2))), "(1 + 2*sqrt(2))/2");
}

// The digits of random surds, against 100-digit arithmetic: the text read back
// lies within half a unit of its last digit of the true value.
TEST(ExactSurd, RoundsCorrectlyAgainstAReference) {
  std::mt19937_64 rng(13);
  std::uniform_int_distribution<long long> whole(-2000000, 2000000);
  std::uniform_int_distribution<int> scale(0, 6);
  // Starting at 2 keeps r positive, so the reference can take its square root.
  std::uniform_int_distribution<long long> radicand(2, 100000);
  for (int i = 0; i < 3000; ++i) {
    const Rational p = Q(whole(rng)) / PowerOfTen(scale(rng));
    const Rational q = Q(whole(rng)) / PowerOfTen(scale(rng));
    const Rational r = Q(radicand(rng)) / PowerOfTen(scale(rng));
    const Surd s = Surd::Of(p, q, r);
    // Numerators and denominators are converted separately and divided at 100 digits, so no double
    // comes in between.
    const Reference truth =
        Reference(mp::numerator(p)) / Reference(mp::denominator(p)) +
        Reference(mp::numerator(q)) / Reference(mp::denominator(q)) *
            mp::sqrt(Reference(mp::numerator(r)) / Reference(mp::denominator(r)));
    const std::string text = RoundedText(s);
    const Rational shown = ToRational(text);
    const Reference back = Reference(mp::numerator(shown)) / Reference(mp::denominator(shown));
    // Zero has no decimal exponent, so it is settled before the logarithm below.
    if (truth == 0) {
      EXPECT_EQ(text, "0");
      continue;
    }
    // For 123.4, e is 2, the 15th digit is worth 10^(2 − 14) = 1E-12, and half of that is 5E-13.
    const int e = static_cast<int>(mp::floor(mp::log10(mp::abs(truth))).convert_to<double>());
    const Reference half = mp::pow(Reference(10), e - 14) / 2;
    // The factor leaves room for the reference's own rounding when the true value is almost a tie.
    ASSERT_LE(mp::abs(back - truth), half * (1 + Reference("1E-20")))
        << text << " " << ExactForm(s);
    // Surds are held to a relative error of 1E-15, a few units in the last place, not to the
    // nearest double as rationals are.
    ASSERT_LE(std::abs(ToDouble(s) - truth.convert_to<double>()),
              std::abs(truth.convert_to<double>()) * 1E-15);
  }
}

}  // namespace
}  // namespace plandrix
