#include "solvers/absolute.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

#include "numtext/exact.h"
#include "numtext/numtext.h"
#include "support/raised.h"
#include "support/randomsets.h"
#include "support/smallsets.h"
#include "support/solved.h"
#include "support/tables/absolute.h"

namespace plandrix {
namespace {

using Solved = tables::AbsoluteSolved;
const auto& kSolved = tables::kAbsoluteSolved;
using tables::HalfLine;
using tables::kEvery;

TEST(SolveAbsoluteValue, KeepsEachAnswerOnlyWhereItsCaseHolds) {
  for (const Solved& c : kSolved) {
    try {
      const Outcome s = Solve(PanelId::Absolute, c.boxes);
      EXPECT_EQ(s.answer[0], c.text6) << c.name;
      EXPECT_EQ(s.answer[1], c.text7) << c.name;
      EXPECT_FALSE(s.steps.list.empty()) << c.name;
    } catch (const RunError& e) {
      ADD_FAILURE() << c.name << ": raised " << Told(e);
    }
  }
}

using Refused = tables::AbsoluteRefused;
const auto& kRefused = tables::kAbsoluteRefused;

TEST(SolveAbsoluteValue, RefusesWithTheKindAndTheBox) {
  for (const Refused& c : kRefused) {
    SCOPED_TRACE(c.name);
    ExpectRaised(RaisedBy([&] { Solve(PanelId::Absolute, c.boxes); }), c.kind, c.box);
  }
}

// x = num / den, den > 0, for the case analysis below, in plain integers.
struct Fraction {
  std::int64_t num, den;
};

Fraction Quotient(std::int64_t n, std::int64_t d) {
  return d < 0 ? Fraction{-n, -d} : Fraction{n, d};
}

int Compare(Fraction x, Fraction y) {
  const std::int64_t l = x.num * y.den, r = y.num * x.den;
  return (l > r) - (l < r);
}

std::string Shown(Fraction x) {
  return ToText(static_cast<double>(x.num) / static_cast<double>(x.den));
}

// What each box must show for a·|b·x + c| = d·x + e, by exact case analysis:
// on the side where b·x + c > 0 (with b ≠ 0: x > x0 for b > 0, x < x0 for b < 0,
// x0 = -c / b) the bars come off as they are, on the rest, x0 included, with a
// minus sign. Each case is a linear equation D·x = N: one root, which counts
// only on its side; none (D = 0, N ≠ 0); or its whole side. With b = 0 the one
// case that c's sign picks covers every x.
struct Expected {
  std::string text6, text7;
  Rational x6, x7;  // the roots, exactly, where the boxes hold one
};

Expected CaseAnalysis(std::int64_t a, std::int64_t b, std::int64_t c, std::int64_t d,
                      std::int64_t e) {
  const Fraction x0 = Quotient(-c, b == 0 ? 1 : b);
  Rational roots[2];
  auto answer = [&](int sign) -> std::string {
    if (b == 0 && (c >= 0) != (sign > 0)) return "";
    const std::int64_t big_d = sign * b * a - d;
    const std::int64_t big_n = e - sign * c * a;
    // In the case: b·x + c > 0 for the first, ≤ 0 for the second.
    auto in_case = [&](Fraction x) {
      if (b == 0) return true;
      const int side = Compare(x, x0) * (b > 0 ? 1 : -1);
      return sign > 0 ? side > 0 : side <= 0;
    };
    if (big_d != 0) {
      const Fraction x = Quotient(big_n, big_d);
      if (!in_case(x)) return "";
      // The root solves the equation itself: a·|b·x + c| = d·x + e, times den.
      EXPECT_EQ(a * std::llabs(b * x.num + c * x.den), d * x.num + e * x.den);
      roots[sign > 0 ? 0 : 1] = Rational(x.num) / x.den;
      return Shown(x);
    }
    if (big_n != 0) return "";
    if (b == 0) return kEvery;
    const bool above = (sign > 0) == (b > 0);
    const char* relation = sign > 0 ? (above ? ">" : "<") : (above ? "≥" : "≤");
    // A point of the side, one unit from x0, solves it too.
    const Fraction inside{x0.num + (above ? x0.den : -x0.den), x0.den};
    EXPECT_EQ(a * std::llabs(b * inside.num + c * inside.den), d * inside.num + e * inside.den);
    return HalfLine(relation, Shown(x0));
  };
  std::string first = answer(1), second = answer(-1);
  return {first, second, roots[0], roots[1]};
}

// Every small integer set, a = 0, b = 0 and cancelling cases included: the
// boxes show exactly what the case analysis finds.
TEST(SolveAbsoluteValue, AllSmallIntegerSetsMatchTheCaseAnalysis) {
  int wrong = 0;
  ForEverySmallAbsoluteSet([&](const SmallAbsoluteSet& set) {
    const auto& t = set.typed;
    const Expected want = CaseAnalysis(set.a, set.b, set.c, set.d, set.e);
    try {
      const Answer s = Solve(PanelId::Absolute, {t[0], t[1], t[2], t[3], t[4]}).answer;
      if ((s[0] != want.text6 || s[1] != want.text7) && ++wrong <= 10) {
        ADD_FAILURE() << set.equation << ": shows \"" << s[0] << "\" and \"" << s[1]
                      << "\", expected \"" << want.text6 << "\" and \"" << want.text7 << "\"";
      }
    } catch (const RunError& error) {
      if (++wrong <= 10) ADD_FAILURE() << set.equation << ": raised " << Told(error);
    }
  });
  EXPECT_EQ(wrong, 0);
}

// The shown text of x correctly rounded: within half a unit of its 15th
// significant digit, and in ToText's form.
void ExpectCorrectlyRounded(const std::string& shown, const Rational& x) {
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(ToText(ToNumber(shown)), shown);
  if (x == 0) {
    EXPECT_EQ(shown, "0");
    return;
  }
  Rational unit = PowerOfTen(-14);
  const Rational size = abs(x);
  while (size >= unit * 1000000000000000) unit *= 10;
  while (size < unit * 100000000000000) unit /= 10;
  EXPECT_LE(abs(ToRational(shown) - x) * 2, unit) << shown;
}

// Coefficients with two decimals, scaled by 100 to whole numbers:
// a·|b·x + c| = d·x + e is A·|B·x + C| = 100·(D·x + E), which the integer
// case analysis solves exactly; each root shown is that exact root rounded.
TEST(SolveAbsoluteValue, DecimalSetsMatchTheExactCaseAnalysis) {
  std::mt19937 rng(kSolverSeed);
  for (int i = 0; i < 4000; ++i) {
    std::int64_t k[5];
    std::string t[5];
    for (int j = 0; j < 5; ++j) {
      // Whole, tenths and hundredths, zeros often.
      const int scale = Between(rng, 0, 2);
      k[j] = Between(rng, -60, 60) * (scale == 0 ? 100 : scale == 1 ? 10 : 1);
      if (Between(rng, 0, 9) == 0) k[j] = 0;
      t[j] = ToText(static_cast<double>(k[j]) / 100);
    }
    const std::string equation = t[0] + "|" + t[1] + "x + " + t[2] + "| = " + t[3] + "x + " + t[4];
    SCOPED_TRACE(equation);
    // The expected texts, with each root's exact value beside it.
    const Expected want = CaseAnalysis(k[0], k[1], k[2], 100 * k[3], 100 * k[4]);
    const Answer s = Solve(PanelId::Absolute, {t[0], t[1], t[2], t[3], t[4]}).answer;
    for (std::size_t box = 0; box < 2; ++box) {
      const std::string& root = box == 0 ? want.text6 : want.text7;
      const Rational* exact = box == 0 ? &want.x6 : &want.x7;
      if (root.empty() || root.rfind("س", 0) == 0 || root == kEvery) {
        EXPECT_EQ(s[box], root);
        continue;
      }
      ExpectCorrectlyRounded(s[box], *exact);
      EXPECT_EQ(Rational(s.Exact(box)), *exact) << s.Exact(box);
    }
  }
}

}  // namespace
}  // namespace plandrix
