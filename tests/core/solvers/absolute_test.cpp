#include "solvers/absolute.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "numtext/numtext.h"
#include "support/raised.h"

namespace plandrix {
namespace {

struct Solved {
  const char* name;
  AbsoluteBoxes boxes;
  const char* text6;
  const char* text7;
};

TEST(SolveAbsoluteValue, KeepsEachRootOnlyWhereItsCaseHolds) {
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
  };
  for (const Solved& c : cases) {
    try {
      AbsoluteSolution s = SolveAbsoluteValue(c.boxes);
      EXPECT_EQ(s.text6, c.text6) << c.name;
      EXPECT_EQ(s.text7, c.text7) << c.name;
      EXPECT_FALSE(s.steps.list.empty()) << c.name;
    } catch (const RunError& e) {
      ADD_FAILURE() << c.name << ": raised " << Told(e);
    }
  }
}

struct Refused {
  const char* name;
  AbsoluteBoxes boxes;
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
      {"b = 0", {"1", "0", "-3", "0", "5"}, ErrorKind::DivisionByZero, "Text2"},
      {"b = 0 with d = 1", {"1", "0", "-3", "1", "5"}, ErrorKind::DivisionByZero, "Text2"},
      {"first case cancels (D1 = 0)", {"1", "1", "0", "1", "2"}, ErrorKind::DivisionByZero, ""},
      {"second case cancels (D2 = 0)", {"1", "1", "0", "-1", "2"}, ErrorKind::DivisionByZero, ""},
      {"too large", {"1E300", "1E300", "0", "0", "1"}, ErrorKind::Overflow, ""},
  };
  for (const Refused& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectRaised(RaisedBy([&] { SolveAbsoluteValue(c.boxes); }), c.kind, c.box);
  }
}

// Every root shown solves the equation, and every root the equation has is shown.
TEST(SolveAbsoluteValue, ShownRootsAreExactlyTheEquationsRoots) {
  for (int a = -3; a <= 3; ++a) {
    for (int b = -3; b <= 3; ++b) {
      for (int c = -3; c <= 3; ++c) {
        for (int d = -2; d <= 2; ++d) {
          for (int e = -3; e <= 3; ++e) {
            if (a == 0 || b == 0 || b * a - d == 0 || -b * a - d == 0) continue;
            std::string t[] = {std::to_string(a), std::to_string(b), std::to_string(c),
                               std::to_string(d), std::to_string(e)};
            AbsoluteSolution s = SolveAbsoluteValue({t[0], t[1], t[2], t[3], t[4]});
            auto residual = [&](double x) { return a * std::abs(b * x + c) - (d * x + e); };
            const double roots[] = {static_cast<double>(e - c * a) / (b * a - d),
                                    static_cast<double>(e + c * a) / (-b * a - d)};
            std::string shown[] = {s.text6, s.text7};
            for (int i = 0; i < 2; ++i) {
              SCOPED_TRACE(std::to_string(a) + "|" + t[1] + "x + " + t[2] + "| = " + t[3] + "x + " +
                           t[4] + ", case " + std::to_string(i + 1));
              bool solves = std::abs(residual(roots[i])) < 1e-9;
              if (!shown[i].empty()) {
                EXPECT_TRUE(solves) << "shows " << shown[i];
              }
              // A true root away from the turn must be shown by its own case.
              bool own_case = (b * roots[i] + c >= 0) == (i == 0);
              if (solves && own_case && std::abs(b * roots[i] + c) > 1e-9) {
                EXPECT_FALSE(shown[i].empty()) << "hides " << ToText(roots[i]);
              }
            }
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace plandrix
