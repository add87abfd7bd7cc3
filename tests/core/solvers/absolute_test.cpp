#include "solvers/absolute.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "numtext/numtext.h"
#include "support/raised.h"
#include "support/solved.h"

namespace plandrix {
namespace {

// The box texts of answers that are not one number, spelt out as the README
// gives them rather than taken from the solver.
const std::string kEvery = "كل الأعداد";
std::string HalfLine(const std::string& relation, const std::string& boundary) {
  return "س " + relation + " \u200E" + boundary;
}

struct Solved {
  const char* name;
  Typed boxes;
  std::string text6;
  std::string text7;
};

TEST(SolveAbsoluteValue, KeepsEachAnswerOnlyWhereItsCaseHolds) {
  const Solved cases[] = {
      {"|2x - 3| = 5", {"1", "2", "-3", "0", "5"}, "4", "-1"},
      {"|x| = -2 has no root", {"1", "1", "0", "0", "-2"}, "", ""},
      {"|x - 1| = 0: the root at the turn shows once", {"1", "1", "-1", "0", "0"}, "", "1"},
      {"|-x| = 2 keeps both roots", {"1", "-1", "0", "0", "2"}, "-2", "2"},
      {"|-x + 1| = 0 with b < 0: the root at the turn shows once",
       {"1", "-1", "1", "0", "0"},
       "",
       "1"},
      {"|-2x + 4| = 6 with b < 0", {"1", "-2", "4", "0", "6"}, "-1", "5"},
      {"|-x| = -1 with b < 0 has no root", {"1", "-1", "0", "0", "-1"}, "", ""},
      {"2|x - 1| = x + 1", {"2", "1", "-1", "1", "1"}, "3", "0.333333333333333"},
      {"-|x| = -3", {"-1", "1", "0", "0", "-3"}, "3", "-3"},
      {"|x| = 0 shows 0, never -0", {"1", "1", "0", "0", "0"}, "", "0"},
      {"|x + 1| = 2x rejects the second case's root", {"1", "1", "1", "2", "0"}, "1", ""},
      {"blanks and Eastern Arabic digits", {" ١ ", "٢", "-٣", "٠", "٥"}, "4", "-1"},
      {"decimals", {"0.5", "4", "-2", "0", "1.5"}, "1.25", "-0.25"},
      // A case whose x terms cancel: no x on its side, or all of them.
      {"|x - 2| = x: the first case leaves 0 = 2", {"1", "1", "-2", "1", "0"}, "", "1"},
      {"|x| = x + 1: the first case leaves 0 = 1", {"1", "1", "0", "1", "1"}, "", "-0.5"},
      {"|x| = -x + 2: the second case leaves 0 = 2", {"1", "1", "0", "-1", "2"}, "1", ""},
      {"|x - 2| = x - 2: the side x > 2, and 2 itself in the second case",
       {"1", "1", "-2", "1", "-2"},
       HalfLine(">", "2"),
       "2"},
      {"|x - 2| = 2 - x: the side x ≤ 2", {"1", "1", "-2", "-1", "2"}, "", HalfLine("≤", "2")},
      {"|2x + 3| = 2x + 3: a boundary below 0 keeps its sign",
       {"1", "2", "3", "2", "3"},
       HalfLine(">", "-1.5"),
       "-1.5"},
      {"|-2x + 3| = -2x + 3 with b < 0: the side x < 1.5",
       {"1", "-2", "3", "-2", "3"},
       HalfLine("<", "1.5"),
       "1.5"},
      {"|-x + 1| = x - 1 with b < 0: the side x ≥ 1",
       {"1", "-1", "1", "1", "-1"},
       "",
       HalfLine("≥", "1")},
      {"decimals: 0.5|4x - 1| = 2x - 0.5",
       {"0.5", "4", "-1", "2", "-0.5"},
       HalfLine(">", "0.25"),
       "0.25"},
      // Products that meet a number only to 15 digits: 0.1·3 is 0.30000000000000004.
      {"0.1|3x| = 0.3x: the x terms cancel, though not in doubles",
       {"0.1", "3", "0", "0.3", "0"},
       HalfLine(">", "0"),
       "0"},
      {"0.1|x + 3| = 0.3: the right side is 0, though not in doubles",
       {"0.1", "1", "3", "0", "0.3"},
       "0",
       "-6"},
      {"Eastern Arabic digits with a half-line",
       {"١", "١", "-٢", "١", "-٢"},
       HalfLine(">", "2"),
       "2"},
      // a = 0: the bars drop out.
      {"0|2x - 3| = 0: both sides whole",
       {"0", "2", "-3", "0", "0"},
       HalfLine(">", "1.5"),
       HalfLine("≤", "1.5")},
      {"0|2x - 3| = x - 1: one root, in its own case", {"0", "2", "-3", "1", "-1"}, "", "1"},
      {"0|x| = 5: no x", {"0", "1", "0", "0", "5"}, "", ""},
      // b = 0: only the case that c's sign selects.
      {"|-3| = x + 5 answers in the second box", {"1", "0", "-3", "1", "5"}, "", "-2"},
      {"2|3| = x answers in the first box", {"2", "0", "3", "1", "0"}, "6", ""},
      {"|0| = x: c = 0 is the first case", {"1", "0", "0", "1", "0"}, "0", ""},
      {"|3| = 3: every x", {"1", "0", "3", "0", "3"}, kEvery, ""},
      {"|-3| = 3: every x, in the second box", {"1", "0", "-3", "0", "3"}, "", kEvery},
      {"|-3| = 5: no x", {"1", "0", "-3", "0", "5"}, "", ""},
  };
  for (const Solved& c : cases) {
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

struct Refused {
  const char* name;
  Typed boxes;
  ErrorKind kind;
  const char* box;  // the box the message must name, or "" for none
};

TEST(SolveAbsoluteValue, RefusesWithTheKindAndTheBox) {
  const Refused cases[] = {
      {"empty a", {"", "2", "-3", "0", "5"}, ErrorKind::NotANumber, "Text1"},
      {"empty b", {"1", "", "-3", "0", "5"}, ErrorKind::NotANumber, "Text2"},
      {"letters in c", {"1", "2", "x", "0", "5"}, ErrorKind::NotANumber, "Text3"},
      {"empty d", {"1", "2", "-3", " ", "5"}, ErrorKind::NotANumber, "Text4"},
      {"trailing text in e", {"1", "2", "-3", "0", "5cm"}, ErrorKind::NotANumber, "Text5"},
      {"too large", {"1E300", "1E300", "0", "0", "1"}, ErrorKind::Overflow, ""},
      {"a root too large", {"1", "1E-300", "0", "0", "1E300"}, ErrorKind::Overflow, ""},
  };
  for (const Refused& c : cases) {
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
  for (int a = -3; a <= 3; ++a) {
    for (int b = -3; b <= 3; ++b) {
      for (int c = -3; c <= 3; ++c) {
        for (int d = -3; d <= 3; ++d) {
          for (int e = -3; e <= 3; ++e) {
            const std::string t[] = {std::to_string(a), std::to_string(b), std::to_string(c),
                                     std::to_string(d), std::to_string(e)};
            const std::string equation =
                t[0] + "|" + t[1] + "x + " + t[2] + "| = " + t[3] + "x + " + t[4];
            const Expected want = CaseAnalysis(a, b, c, d, e);
            try {
              const Answer s = Solve(PanelId::Absolute, {t[0], t[1], t[2], t[3], t[4]}).answer;
              if ((s[0] != want.text6 || s[1] != want.text7) && ++wrong <= 10) {
                ADD_FAILURE() << equation << ": shows \"" << s[0] << "\" and \"" << s[1]
                              << "\", expected \"" << want.text6 << "\" and \"" << want.text7
                              << "\"";
              }
            } catch (const RunError& error) {
              if (++wrong <= 10) ADD_FAILURE() << equation << ": raised " << Told(error);
            }
          }
        }
      }
    }
  }
  EXPECT_EQ(wrong, 0);
}

}  // namespace
}  // namespace plandrix
