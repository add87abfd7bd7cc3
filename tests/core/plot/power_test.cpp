#include "plot/power.h"

#include <gtest/gtest.h>

#include <boost/multiprecision/cpp_bin_float.hpp>
#include <cmath>
#include <limits>

#include "numtext/numtext.h"

namespace plandrix {
namespace {

using Wide = boost::multiprecision::cpp_bin_float_50;

// base^n for a whole or half-whole n, to 50 digits.
Wide Exact(double base, double n) {
  const bool half = std::trunc(n) != n;
  return half ? pow(sqrt(Wide(base)), Wide(2 * n)) : pow(Wide(base), static_cast<int>(n));
}

// A whole or half-whole power must be the exact power rounded once to the
// nearest double, as both builds compute it: within half an ulp of the
// 50-digit power (a full subnormal step where the result is subnormal, or
// half of one where subnormals_too), or a failure past the double range.
void ExpectRoundedOnce(double base, double n, bool subnormals_too = false) {
  const Checked got = TryPower(base, n);
  const Wide exact = Exact(base, n);
  if (abs(exact) > Wide(std::numeric_limits<double>::max())) {
    EXPECT_FALSE(got.ok()) << ToText(base) << "^" << n;
    return;
  }
  ASSERT_TRUE(got.ok()) << ToText(base) << "^" << n;
  const double y = got.value();
  const double ulp = std::nextafter(std::fabs(y), INFINITY) - std::fabs(y);
  const bool subnormal = std::fabs(y) < std::numeric_limits<double>::min();
  const Wide allowed = Wide(ulp) / (subnormal && !subnormals_too ? 1 : 2);
  EXPECT_LE(abs(Wide(y) - exact), allowed) << ToText(base) << "^" << n << " = " << y;
}

TEST(Power, WholeAndHalfPowersAreRoundedOnce) {
  const double kBases[] = {0.6666666666666666,
                           0.7,
                           3,
                           -2.5,
                           1e-5,
                           1.0007,
                           2.1067,
                           7.1,
                           -0.3,
                           1.0625,
                           0.999,
                           -1,
                           123.456};
  const double kExponents[] = {-1, 2, 3, -2, 0.5, 1.5, -1.5, 7, 100, 100.5, -1000, -0.5, 33};
  for (const double base : kBases) {
    for (const double n : kExponents) {
      if (std::trunc(n) != n && base < 0) continue;
      ExpectRoundedOnce(base, n);
    }
  }
}

// The powers of a few whole steps, and those of many, each where its value
// nears the ends of the double range: where the steps' scaling would show
// if it were wrong.
TEST(Power, PowersNearTheEndsOfTheRangeAreRoundedOnce) {
  const double kBases[] = {1.3e-38, 1.7e38,    1.8e38,     -2.9e-77, 3.3e-123, 5e102,
                           1.1e-3,  0.9999999, -1.0000001, 7.7e11,   2.3e-103, 4.4e-308};
  const double kExponents[] = {3, 4, 5, 6, 8, 9, -3, -4, -8, -9, 4.5, 8.5, -8.5, 11, -13, 1.5};
  for (const double base : kBases) {
    for (const double n : kExponents) {
      if (std::trunc(n) != n && base < 0) continue;
      ExpectRoundedOnce(base, n);
    }
  }
}

// x^2, x^-1 and x^0.5 round once even where the result is subnormal: each
// is one operation there as elsewhere, not a power rounded to 53 bits and
// again to the subnormal's fewer (these squares and reciprocals came out a
// step off that way).
TEST(Power, SingleOperationPowersRoundOnceBelowTheNormals) {
  const struct {
    double base, n;
  } kCases[] = {
      {0x1.9be9087dd4addp-512, 2},    {-0x1.b2acde096ee51p-514, 2},
      {0x1.e21a22eabfd7ap-512, 2},    {0x1.9f86b7b204dadp-513, 2},
      {0x1.ab1c55d403cfdp+1022, -1},  {-0x1.511c93473bc5ap+1022, -1},
      {0x1.821bc2e48cc86p+1023, -1},  {0x1p-1074, 0.5},
      {0x1.23456789abcdep-1050, 0.5},
  };
  for (const auto& c : kCases) ExpectRoundedOnce(c.base, c.n, true);
}

TEST(Power, FailsAsThePowerOfTheBoxesDoes) {
  const struct {
    double base, n;
    ErrorKind fault;
  } kFailures[] = {
      {0, -1, ErrorKind::DivisionByZero},    {0, -1.5, ErrorKind::DivisionByZero},
      {-2, 0.5, ErrorKind::InvalidArgument}, {-2, 2.5, ErrorKind::InvalidArgument},
      {10, 400, ErrorKind::Overflow},        {-10, 401, ErrorKind::Overflow},
      {1e-5, -70, ErrorKind::Overflow},      {1.001, 1e6, ErrorKind::Overflow},
      {-1e200, 2, ErrorKind::Overflow},      {-1e-310, -1, ErrorKind::Overflow},
      {-0.0, -1, ErrorKind::DivisionByZero}, {-4, -0.5, ErrorKind::InvalidArgument},
  };
  for (const auto& f : kFailures) {
    const Checked got = TryPower(f.base, f.n);
    ASSERT_FALSE(got.ok()) << f.base << "^" << f.n;
    EXPECT_EQ(got.fault(), f.fault) << f.base << "^" << f.n;
  }
  EXPECT_EQ(TryPower(-2, 3).value(), -8);
  EXPECT_EQ(TryPower(-2, -1).value(), -0.5);
  EXPECT_EQ(TryPower(0, 2.5).value(), 0);
  EXPECT_EQ(TryPower(-1, 1e6).value(), 1);
  EXPECT_EQ(TryPower(2, -1074).value(), std::numeric_limits<double>::denorm_min());
  EXPECT_EQ(TryPower(3, -1000).value(), 0);
}

// The exponents that take one operation give what pow gives, to the sign of
// a zero: -0 to an odd power is -0, to any other +0.
TEST(Power, OneOperationPowersKeepPowsSigns) {
  const struct {
    double base, n, power;
  } kCases[] = {
      {-3, 0, 1},      {-0.0, 0, 1},    {0, 0, 1},        {-3, 1, -3},
      {-0.0, 1, -0.0}, {-0.0, 2, 0},    {-0.0, 0.5, 0},   {-0.0, 3, -0.0},
      {-4, 2, 16},     {-4, -1, -0.25}, {6.25, 0.5, 2.5}, {1e-310, 0.5, std::sqrt(1e-310)},
  };
  for (const auto& c : kCases) {
    const Checked got = TryPower(c.base, c.n);
    ASSERT_TRUE(got.ok()) << c.base << "^" << c.n;
    EXPECT_EQ(got.value(), c.power) << c.base << "^" << c.n;
    EXPECT_EQ(std::signbit(got.value()), std::signbit(c.power)) << c.base << "^" << c.n;
  }
}

}  // namespace
}  // namespace plandrix
