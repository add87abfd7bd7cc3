#include "solvers/absolute.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "numtext/numtext.h"
#include "support/raised.h"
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

// x = num / den, den > 0, for the case analysis below.
struct Rational {
  std::int64_t num, den;
};

Rational Quotient(std::int64_t n, std::int64_t d) {
  return d < 0 ? Rational{-n, -d} : Rational{n, d};
}

int Compare(Rational x, Rational y) {
  const std::int64_t l = x.num * y.den, r = y.num * x.den;
  return (l > r) - (l < r);
}

std::string Shown(Rational x) {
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
};

Expected CaseAnalysis(std::int64_t a, std::int64_t b, std::int64_t c, std::int64_t d,
                      std::int64_t e) {
  const Rational x0 = Quotient(-c, b == 0 ? 1 : b);
  auto answer = [&](int sign) -> std::string {
    if (b == 0 && (c >= 0) != (sign > 0)) return "";
    const std::int64_t big_d = sign * b * a - d;
    const std::int64_t big_n = e - sign * c * a;
    // In the case: b·x + c > 0 for the first, ≤ 0 for the second.
    auto in_case = [&](Rational x) {
      if (b == 0) return true;
      const int side = Compare(x, x0) * (b > 0 ? 1 : -1);
      return sign > 0 ? side > 0 : side <= 0;
    };
    if (big_d != 0) {
      const Rational x = Quotient(big_n, big_d);
      if (!in_case(x)) return "";
      // The root solves the equation itself: a·|b·x + c| = d·x + e, times den.
      EXPECT_EQ(a * std::llabs(b * x.num + c * x.den), d * x.num + e * x.den);
      return Shown(x);
    }
    if (big_n != 0) return "";
    if (b == 0) return kEvery;
    const bool above = (sign > 0) == (b > 0);
    const char* relation = sign > 0 ? (above ? ">" : "<") : (above ? "≥" : "≤");
    // A point of the side, one unit from x0, solves it too.
    const Rational inside{x0.num + (above ? x0.den : -x0.den), x0.den};
    EXPECT_EQ(a * std::llabs(b * inside.num + c * inside.den), d * inside.num + e * inside.den);
    return HalfLine(relation, Shown(x0));
  };
  return {answer(1), answer(-1)};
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

}  // namespace
}  // namespace plandrix
