#include "plot/power.h"

#include <gtest/gtest.h>

#include <boost/multiprecision/cpp_bin_float.hpp>
#include <cmath>
#include <limits>

#include "numtext/numtext.h"

namespace plandrix {
namespace {

using Wide = boost::multiprecision::cpp_bin_float_50;

// A whole or half-whole power must be the exact power rounded once to the
// nearest double, as both builds compute it: within half an ulp of the
// 50-digit power (a full subnormal step where the result is subnormal).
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
      const bool half = std::trunc(n) != n;
      if (half && base < 0) continue;
      const Checked got = TryPower(base, n);
      const Wide exact =
          half ? pow(sqrt(Wide(base)), Wide(2 * n)) : pow(Wide(base), static_cast<int>(n));
      if (abs(exact) > Wide(std::numeric_limits<double>::max())) {
        EXPECT_FALSE(got.ok()) << base << "^" << n;
        continue;
      }
      ASSERT_TRUE(got.ok()) << base << "^" << n;
      const double y = got.value();
      const double ulp = std::nextafter(std::fabs(y), INFINITY) - std::fabs(y);
      const bool subnormal = std::fabs(y) < std::numeric_limits<double>::min();
      const Wide allowed = Wide(ulp) / (subnormal ? 1 : 2);
      EXPECT_LE(abs(Wide(y) - exact), allowed) << ToText(base) << "^" << n << " = " << y;
    }
  }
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

}  // namespace
}  // namespace plandrix
