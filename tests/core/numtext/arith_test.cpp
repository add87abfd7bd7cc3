/*
 * Runs a shared table of single operations through the Try functions, which hand back a fault in
 * their result, and then checks that the plain forms throw the same kind of fault as a RunError.
 */
#include "numtext/arith.h"

#include <gtest/gtest.h>

#include "support/tables/numtext.h"

namespace plandrix {
namespace {

// Log reads only the first operand; the other operations take both, in order.
Checked Apply(const tables::ArithmeticStep& s) {
  switch (s.op) {
    case tables::Operation::Div:
      return TryDiv(s.a, s.b);
    case tables::Operation::Mul:
      return TryMul(s.a, s.b);
    case tables::Operation::Add:
      return TryAdd(s.a, s.b);
    case tables::Operation::Sub:
      return TrySub(s.a, s.b);
    case tables::Operation::Log:
      return TryLog(s.a);
    case tables::Operation::Pow:
      return TryPow(s.a, s.b);
  }
  return Checked::Failed(ErrorKind::InvalidArgument);
}

TEST(CheckedArithmetic, FailsWhereTheBoxesArithmeticMust) {
  for (const tables::ArithmeticStep& s : tables::kArithmetic) {
    const Checked result = Apply(s);
    if (s.fault) {
      EXPECT_FALSE(result.ok()) << s.name << " gave " << result.value();
      // The check above doesn't end the test, so the fault is read only if there is one.
      if (!result.ok()) {
        EXPECT_EQ(KindName(result.fault()), KindName(*s.fault)) << s.name;
      }
    } else {
      ASSERT_TRUE(result.ok()) << s.name << " failed with " << KindName(result.fault());
      EXPECT_EQ(result.value(), s.value) << s.name;
    }
  }
}

TEST(CheckedArithmetic, ThrowingFormsRaiseTheFaultsKind) {
  try {
    Div(3, 0);
    // Reached only if Div returns instead of throwing.
    ADD_FAILURE() << "no error";
  } catch (const RunError& e) {
    EXPECT_EQ(e.kind(), ErrorKind::DivisionByZero);
    EXPECT_FALSE(e.box().has_value());
  }
  EXPECT_EQ(Pow(2, 10), 1024);
}

}  // namespace
}  // namespace plandrix
