#include "numtext/arith.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <optional>

namespace plandrix {
namespace {

struct Step {
  const char* name;
  Checked result;
  std::optional<ErrorKind> fault;  // nullopt: must succeed
  double value;
};

TEST(CheckedArithmetic, FailsWhereTheBoxesArithmeticMust) {
  const Step steps[] = {
      {"plain division", TryDiv(1, 4), std::nullopt, 0.25},
      {"division by zero", TryDiv(1, 0), ErrorKind::DivisionByZero, 0},
      {"zero by zero", TryDiv(0, 0), ErrorKind::DivisionByZero, 0},
      {"division by negative zero", TryDiv(1, -0.0), ErrorKind::DivisionByZero, 0},
      {"quotient too large", TryDiv(DBL_MAX, 0.5), ErrorKind::Overflow, 0},
      {"product too large", TryMul(DBL_MAX, 2), ErrorKind::Overflow, 0},
      {"sum too large", TryAdd(DBL_MAX, DBL_MAX), ErrorKind::Overflow, 0},
      {"difference too large", TrySub(-DBL_MAX, DBL_MAX), ErrorKind::Overflow, 0},
      {"log of one", TryLog(1), std::nullopt, 0},
      {"log of zero", TryLog(0), ErrorKind::InvalidArgument, 0},
      {"log of a negative", TryLog(-2), ErrorKind::InvalidArgument, 0},
      {"negative base, whole power", TryPow(-2, 3), std::nullopt, -8},
      {"negative base, fractional power", TryPow(-8, 1.0 / 3), ErrorKind::InvalidArgument, 0},
      {"zero to a negative power", TryPow(0, -1), ErrorKind::DivisionByZero, 0},
      {"zero to the zeroth power", TryPow(0, 0), std::nullopt, 1},
      {"power too large", TryPow(10, 400), ErrorKind::Overflow, 0},
      {"square root", TryPow(2.25, 0.5), std::nullopt, 1.5},
  };
  for (const Step& s : steps) {
    if (s.fault) {
      EXPECT_FALSE(s.result.ok()) << s.name << " gave " << s.result.value();
      if (!s.result.ok()) {
        EXPECT_EQ(KindName(s.result.fault()), KindName(*s.fault)) << s.name;
      }
    } else {
      ASSERT_TRUE(s.result.ok()) << s.name << " failed with " << KindName(s.result.fault());
      EXPECT_EQ(s.result.value(), s.value) << s.name;
    }
  }
}

TEST(CheckedArithmetic, ThrowingFormsRaiseTheFaultsKind) {
  try {
    Div(3, 0);
    ADD_FAILURE() << "no error";
  } catch (const RunError& e) {
    EXPECT_EQ(e.kind(), ErrorKind::DivisionByZero);
    EXPECT_FALSE(e.box().has_value());
  }
  EXPECT_EQ(Pow(2, 10), 1024);
}

}  // namespace
}  // namespace plandrix
