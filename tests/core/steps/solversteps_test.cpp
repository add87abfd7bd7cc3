// The steps each solver records as it writes its boxes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "numtext/numtext.h"
#include "solvers/absolute.h"
#include "solvers/exponential.h"
#include "solvers/logarithmic.h"
#include "steps/format.h"
#include "steps/step.h"
#include "support/marks.h"
#include "support/raised.h"
#include "support/solved.h"

namespace plandrix {
namespace {

// The pointers lead into steps.list, so the Steps must outlive them and stay unchanged while they
// are used. Recording order is kept, which lets the tests read index 0 as the first case or root
// and index 1 as the second.
std::vector<const Step*> OfKind(const Steps& steps, StepKind kind) {
  std::vector<const Step*> found;
  for (const Step& step : steps.list) {
    if (step.kind == kind) found.push_back(&step);
  }
  return found;
}

// The steps as the driver prints them, for a failing check's message.
std::string Told(const Steps& steps) { return FormatSteps(steps, Language::English); }

// Makes real strings of the literals, so that a comparison with a step's parts goes by text and
// not by pointer.
std::vector<std::string> Parts(std::initializer_list<const char*> parts) {
  return {parts.begin(), parts.end()};
}

// One equation a|bx + c| = dx + e with the expected outcome of both cases. It suits equations
// whose two cases each reach a root, kept or not, since the test asks for exactly two CaseRoot
// steps.
struct CaseVerdicts {
  const char* name;
  Typed boxes;  // a, b, c, d, e
  std::string equation;
  // Each case's root, the condition it was checked against, and the verdict.
  std::vector<std::string> first, second;
  // A rejected root still has its full parts above; the verdict alone tells it from a kept one.
  Verdict verdict1, verdict2;
};

// For |2x - 3| = 5 the turn is at 3/2 = 1.5. Case 1 solves 2x − 3 = 5 and gets 4, which is above
// 1.5; case 2 solves -(2x − 3) = 5 and gets -1, which is not. The turn itself belongs to case 2 by
// its ≤ or ≥, so the root 1 of |x - 1| = 0, which both cases find, is rejected once and kept once
// instead of being listed twice.
TEST(AbsoluteSteps, SayWhichConditionEachRootMeetsOrFails) {
  const CaseVerdicts cases[] = {
      {"|2x - 3| = 5",
       {"1", "2", "-3", "0", "5"},
       "|2x − 3| = 5",
       Parts({"4", "x > 1.5", "4 > 1.5"}),
       Parts({"-1", "x ≤ 1.5", "-1 ≤ 1.5"}),
       Verdict::Kept,
       Verdict::Kept},
      // b < 0 turns both conditions round.
      {"|-x| = 2",
       {"1", "-1", "0", "0", "2"},
       "|-x| = 2",
       Parts({"-2", "x < 0", "-2 < 0"}),
       Parts({"2", "x ≥ 0", "2 ≥ 0"}),
       Verdict::Kept,
       Verdict::Kept},
      {"|x + 1| = 2x rejects the second case's root",
       {"1", "1", "1", "2", "0"},
       "|x + 1| = 2x",
       Parts({"1", "x > -1", "1 > -1"}),
       Parts({"-0.333333333333333", "x ≤ -1", "-0.333333333333333 ≤ -1"}),
       Verdict::Kept,
       Verdict::Rejected},
      {"|x| = -2 rejects both",
       {"1", "1", "0", "0", "-2"},
       "|x| = -2",
       Parts({"-2", "x > 0", "-2 > 0"}),
       Parts({"2", "x ≤ 0", "2 ≤ 0"}),
       Verdict::Rejected,
       Verdict::Rejected},
      {"|x - 1| = 0: the root at the turn belongs to the second case",
       {"1", "1", "-1", "0", "0"},
       "|x − 1| = 0",
       Parts({"1", "x > 1", "1 > 1"}),
       Parts({"1", "x ≤ 1", "1 ≤ 1"}),
       Verdict::Rejected,
       Verdict::Kept},
      {"a factor and x on the right",
       {"-2", "1", "0", "1", "-3"},
       "-2|x| = x − 3",
       Parts({"1", "x > 0", "1 > 0"}),
       Parts({"-3", "x ≤ 0", "-3 ≤ 0"}),
       Verdict::Kept,
       Verdict::Kept},
  };
  for (const CaseVerdicts& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome s = Solve(PanelId::Absolute, c.boxes);
    SCOPED_TRACE(Told(s.steps));
    ASSERT_FALSE(s.steps.list.empty());
    EXPECT_EQ(s.steps.list.front().kind, StepKind::Equation);
    EXPECT_EQ(s.steps.list.front().parts, Parts({c.equation.c_str()}));
    const std::vector<const Step*> roots = OfKind(s.steps, StepKind::CaseRoot);
    // Must stop the test here on a wrong count, because the lines below index both entries.
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots[0]->parts, c.first);
    EXPECT_EQ(roots[1]->parts, c.second);
    EXPECT_EQ(roots[0]->verdict, c.verdict1);
    EXPECT_EQ(roots[1]->verdict, c.verdict2);
    // Each comparison counts as 0 or 1, so the sum is the number of kept roots. A rejected root
    // gets no check: |x + 1| = 2x must give one Check step, and |x| = -2 none.
    const int kept = (c.verdict1 == Verdict::Kept) + (c.verdict2 == Verdict::Kept);
    EXPECT_EQ(OfKind(s.steps, StepKind::Check).size(), static_cast<std::size_t>(kept));
    // The set closes the list even when both roots were rejected.
    EXPECT_EQ(s.steps.list.back().kind, StepKind::SolutionSet);
  }
}

// Case 2 of |x + 1| = 2x is -(x + 1) = 2x, so -3x = 1 and x = -1/3. That lies above the turn at
// -1, where case 1 rules, so the root fails its own condition and its result box stays empty.
TEST(AbsoluteSteps, ARejectedRootNamesTheConditionItFails) {
  const Outcome s = Solve(PanelId::Absolute, {"1", "1", "1", "2", "0"});
  const Step& rejected = *OfKind(s.steps, StepKind::CaseRoot)[1];
  EXPECT_EQ(EnglishSentence(rejected),
            "x = -0.333333333333333 is rejected: case 2 needs x ≤ -1, but -0.333333333333333 ≤ "
            "-1 is false");
  EXPECT_EQ(StatusOf(rejected), StepStatus::Rejected);
  EXPECT_EQ(s.answer[1], "");
}

TEST(AbsoluteSteps, EachCaseShowsItsEquationAndTheSubstitutionBothSides) {
  const Outcome s = Solve(PanelId::Absolute, {"1", "2", "-3", "0", "5"});
  SCOPED_TRACE(Told(s.steps));
  // The cases are named from the first as their roots are screened.
  EXPECT_EQ(s.steps.list[1].kind, StepKind::Cases);
  // The expression inside the bars, its zero, then the conditions of case 1 and case 2. The later
  // steps repeat these condition texts word for word.
  EXPECT_EQ(s.steps.list[1].parts, Parts({"2x − 3", "1.5", "x > 1.5", "x ≤ 1.5"}));
  EXPECT_EQ(EnglishSentence(s.steps.list[1]),
            "2x − 3 = 0 at x = 1.5, so two cases: case 1, x > 1.5, where 2x − 3 > 0, and case 2, "
            "x ≤ 1.5, where 2x − 3 ≤ 0");
  const std::vector<const Step*> cases = OfKind(s.steps, StepKind::CaseEquation);
  ASSERT_EQ(cases.size(), 2u);
  // The parts follow the working: condition, equation without bars, x terms collected, division,
  // root. In case 2 -(2x − 3) = 5 opens to -2x + 3 = 5, then -2x = 2, and 2 ÷ (-2) = -1.
  EXPECT_EQ(cases[0]->parts, Parts({"x > 1.5", "2x − 3 = 5", "2x = 8", "8 ÷ 2", "4"}));
  EXPECT_EQ(cases[1]->parts, Parts({"x ≤ 1.5", "-(2x − 3) = 5", "-2x = 2", "2 ÷ (-2)", "-1"}));
  const std::vector<const Step*> checks = OfKind(s.steps, StepKind::Check);
  ASSERT_EQ(checks.size(), 2u);
  // A check holds the root, then the text and value of the left side, then the text and value of
  // the right. The right side is the constant 5 here, so its text and value are the same.
  EXPECT_EQ(checks[0]->parts, Parts({"4", "|2·4 − 3|", "5", "5", "5"}));
  EXPECT_EQ(checks[1]->parts, Parts({"-1", "|2·(-1) − 3|", "5", "5", "5"}));
  EXPECT_EQ(OfKind(s.steps, StepKind::SolutionSet)[0]->parts, Parts({"4", "-1"}));
}

// A case whose x terms cancel keeps its whole side or none of it, and says so.
TEST(AbsoluteSteps, ACancelledCaseSaysWhetherItsSideSolvesIt) {
  struct Cancelled {
    const char* name;
    Typed boxes;
    // The number of the case whose x terms cancel, counted from 1.
    int which;
    Verdict verdict;
    // The condition, the case's equation, and the constant left on the right of "0 =" once the x
    // terms are gone.
    std::vector<std::string> parts;
    std::string sentence;
  };
  // In |x - 2| = x, case 1 reads x − 2 = x, which leaves 0 = 2. With e = -2 the same case leaves 0
  // = 0 and keeps its whole side. With b < 0 the conditions swap sides, so x ≥ 1 is the condition
  // of case 2.
  const Cancelled cases[] = {
      {"|x - 2| = x",
       {"1", "1", "-2", "1", "0"},
       1,
       Verdict::Rejected,
       Parts({"x > 2", "x − 2 = x", "2"}),
       "In case 1, x > 2: x − 2 = x; the x terms cancel: 0 = 2 is false, so no x on this side"},
      {"|x - 2| = x - 2",
       {"1", "1", "-2", "1", "-2"},
       1,
       Verdict::Kept,
       Parts({"x > 2", "x − 2 = x − 2", "0"}),
       "In case 1, x > 2: x − 2 = x − 2; the x terms cancel: 0 = 0: every x on this side solves "
       "it"},
      {"|-x + 1| = x - 1 with b < 0",
       {"1", "-1", "1", "1", "-1"},
       2,
       Verdict::Kept,
       Parts({"x ≥ 1", "-(-x + 1) = x − 1", "0"}),
       "In case 2, x ≥ 1: -(-x + 1) = x − 1; the x terms cancel: 0 = 0: every x on this side "
       "solves it"},
  };
  for (const Cancelled& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome s = Solve(PanelId::Absolute, c.boxes);
    SCOPED_TRACE(Told(s.steps));
    const std::vector<const Step*> cancelled = OfKind(s.steps, StepKind::CaseCancels);
    ASSERT_EQ(cancelled.size(), 1u);
    EXPECT_EQ(cancelled[0]->which, c.which);
    EXPECT_EQ(cancelled[0]->verdict, c.verdict);
    EXPECT_EQ(cancelled[0]->parts, c.parts);
    EXPECT_EQ(EnglishSentence(*cancelled[0]), c.sentence);
    // The other case still reaches a root of its own, whether that root is kept or not: |x - 2| =
    // x gives 1 from -(x − 2) = x, while case 1 of |-x + 1| = x - 1 gives 1, which fails x < 1.
    EXPECT_EQ(OfKind(s.steps, StepKind::CaseRoot).size(), 1u);
  }
}

// The solution set as the books write it: a root at a half-line's open end
// closes it, and two half-lines make every x; the boxes keep the two cases.
TEST(AbsoluteSteps, TheSolutionSetIsMerged) {
  struct Union {
    const char* name;
    Typed boxes;
    std::vector<std::string> parts;
    int which;
    std::string english;
    std::string arabic;
  };
  // The Arabic with its isolates as ⟨ ⟩ and its no-break spaces as ␣.
  const Union cases[] = {
      {"a root closes a half-line above",
       {"1", "1", "-2", "1", "-2"},
       Parts({"x ≥ 2"}),
       1,
       "The solution set: {x ≥ 2}",
       "مجموعة الحل: {س␣≥␣⟨2⟩}"},
      {"a root closes a half-line below",
       {"2", "-1", "3", "-2", "6"},
       Parts({"x ≤ 3"}),
       1,
       "The solution set: {x ≤ 3}",
       "مجموعة الحل: {س␣≤␣⟨3⟩}"},
      {"two roots",
       {"1", "1", "-2", "0", "3"},
       Parts({"5", "-1"}),
       0,
       "The solution set: {5, -1}",
       "مجموعة الحل: {⟨5⟩,␣⟨-1⟩}"},
      {"two half-lines are every x",
       {"0", "2", "-3", "0", "0"},
       {},
       kEveryX,
       "The solution set: every x",
       "مجموعة الحل: كل الأعداد"},
      {"b = 0 with every x",
       {"1", "0", "3", "0", "3"},
       {},
       kEveryX,
       "The solution set: every x",
       "مجموعة الحل: كل الأعداد"},
      {"no x", {"1", "0", "-3", "0", "5"}, {}, 0, "The solution set is empty", "مجموعة الحل خالية"},
  };
  for (const Union& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome s = Solve(PanelId::Absolute, c.boxes);
    SCOPED_TRACE(Told(s.steps));
    const Step& set = s.steps.list.back();
    ASSERT_EQ(set.kind, StepKind::SolutionSet);
    EXPECT_EQ(set.parts, c.parts);
    EXPECT_EQ(set.which, c.which);
    EXPECT_EQ(EnglishSentence(set), c.english);
    EXPECT_EQ(Marked(ArabicSentence(set, false)), c.arabic);
  }
}

// With b = 0 the constant's sign picks the one case, and the steps say which box.
TEST(AbsoluteSteps, AConstantInsideTheBarsPicksOneCase) {
  // The equation is |-3| = x + 5. As -3 < 0 the bars turn its sign, which is case 2, and its
  // answer belongs in the second box although no first case is solved.
  const Outcome s = Solve(PanelId::Absolute, {"1", "0", "-3", "1", "5"});
  SCOPED_TRACE(Told(s.steps));
  std::vector<StepKind> kinds;
  for (const Step& step : s.steps.list) kinds.push_back(step.kind);
  // No Cases step stands in the list: with b = 0 there is no turn to split at, and ConstantInner
  // takes its place.
  EXPECT_EQ(kinds, (std::vector<StepKind>{StepKind::Equation, StepKind::ConstantInner,
                                          StepKind::CaseEquation, StepKind::CaseRoot,
                                          StepKind::Check, StepKind::SolutionSet}));
  EXPECT_EQ(s.steps.list[0].parts, Parts({"|-3| = x + 5"}));
  EXPECT_EQ(s.steps.list[1].which, 2);
  EXPECT_EQ(EnglishSentence(s.steps.list[1]),
            "b = 0, so there is no x inside the bars: -3 < 0 for every x, so only case 2 applies, "
            "and its answer goes to the lower box");
  // The first part is the reason for the case, not a condition on x. Then -(-3) = x + 5 means 3 =
  // x + 5, so -x = 2 and x = 2 ÷ (-1) = -2.
  EXPECT_EQ(s.steps.list[2].parts, Parts({"-3 < 0", "-(-3) = x + 5", "-x = 2", "2 ÷ (-1)", "-2"}));
  EXPECT_EQ(s.steps.list[3].verdict, Verdict::Kept);
  EXPECT_EQ(s.answer[0], "");
  EXPECT_EQ(s.answer[1], "-2");
}

// A failed press keeps the steps taken before the failure.
TEST(AbsoluteSteps, AFailureKeepsTheStepsBeforeIt) {
  Steps steps;
  // The first case's root, 1E-600, is beyond what a box holds: the equation
  // and its cases are stated, then the press stops.
  ExpectRaised(RaisedBy([&] {
                 Solve(PanelId::Absolute, {"1E300", "1E300", "0", "0", "1"}, steps);
               }),
               ErrorKind::Overflow, "Text1");
  ASSERT_EQ(steps.list.size(), 2u);
  EXPECT_EQ(steps.list[0].parts, Parts({"1E+300|1E+300x| = 1"}));
  EXPECT_EQ(steps.list[1].kind, StepKind::Cases);

  // An empty box: nothing to restate.
  steps = {};
  EXPECT_TRUE(RaisedBy([&] { Solve(PanelId::Absolute, {"", "1", "0", "1", "2"}, steps); }));
  EXPECT_TRUE(steps.list.empty());
}

// A kept root is put back into both sides only where both can be computed:
// at x = 1E+308, 0.5|x + 1E+308| is beyond the doubles though x is not, and
// the steps show no check with an infinite side.
// Sides beyond what a double holds on the way (1E+308 + 1E+308) are
// computed exactly: the check is there, and nothing reads "inf".
TEST(AbsoluteSteps, ACheckNearTheRangesEndIsExact) {
  const Outcome s = Solve(PanelId::Absolute, {"0.5", "1", "1e308", "1", "0"});
  EXPECT_EQ(s.answer[0], "1E+308");
  EXPECT_EQ(s.answer[1], "");
  const std::vector<const Step*> roots = OfKind(s.steps, StepKind::CaseRoot);
  ASSERT_EQ(roots.size(), 2u) << Told(s.steps);
  EXPECT_EQ(roots[0]->verdict, Verdict::Kept);
  const std::vector<const Step*> checks = OfKind(s.steps, StepKind::Check);
  ASSERT_EQ(checks.size(), 1u) << Told(s.steps);
  EXPECT_EQ(checks[0]->parts,
            Parts({"1E+308", "0.5|1E+308 + 1E+308|", "1E+308", "1E+308", "1E+308"}));
  const std::string told = Told(s.steps);
  EXPECT_EQ(told.find("inf"), std::string::npos) << told;
  EXPECT_EQ(OfKind(s.steps, StepKind::SolutionSet).front()->parts, Parts({"1E+308"}));
}

// Pairs a root as its 15-digit text with the same value written with its recurring digits in
// brackets and as a fraction.
struct Recurring {
  Typed boxes;
  const char* root;
  const char* bar;
  const char* fraction;
};

// Every equality a check shows is true: a root that its 15 digits do not
// hold is put back as its fraction, and so are the sides' values.
TEST(AbsoluteSteps, TheCheckPutsTheExactRootBack) {
  const struct {
    Typed boxes;
    std::vector<std::string> check;
  } cases[] = {
      {{"2", "3", "-2", "1", "0"},
       Parts({"0.571428571428571", "2|3·(4/7) − 2|", "4/7", "(4/7)", "4/7"})},
      {{"1", "3", "0", "0", "-13"}, {}},  // no root
      {{"0.9", "-3.5", "-2", "-3.15", "-1.8"},
       Parts({"-0.571428571428571", "0.9|-3.5·(-4/7) − 2|", "0", "-3.15·(-4/7) − 1.8", "0"})},
      {{"1", "0", "-5.02", "4", "5"}, Parts({"0.005", "|-5.02|", "5.02", "4·0.005 + 5", "5.02"})},
  };
  for (const auto& c : cases) {
    const Outcome s = Solve(PanelId::Absolute, c.boxes);
    SCOPED_TRACE(Told(s.steps));
    const std::vector<const Step*> checks = OfKind(s.steps, StepKind::Check);
    if (c.check.empty()) {
      EXPECT_TRUE(checks.empty());
      continue;
    }
    ASSERT_FALSE(checks.empty());
    EXPECT_EQ(checks.back()->parts, c.check);
  }
}

// In the first entry case 2 reads -2(x − 1) = x + 1, so -3x = -1 and x = 1/3. The equation |3x| =
// 13 is listed twice, as each of its roots, 13/3 and -13/3, needs its own step. In 5/6 the 8 does
// not recur, so it stays outside the brackets: 0.8(3).
TEST(AbsoluteSteps, ARecurringRootShowsItsBarAndFraction) {
  const Recurring cases[] = {
      {{"2", "1", "-1", "1", "1"}, "0.333333333333333", "0.(3)", "1/3"},  // 2|x − 1| = x + 1
      {{"1", "3", "0", "0", "13"}, "4.33333333333333", "4.(3)", "13/3"},
      {{"1", "3", "0", "0", "13"}, "-4.33333333333333", "-4.(3)", "-13/3"},
      {{"1", "6", "0", "0", "5"}, "0.833333333333333", "0.8(3)", "5/6"},
  };
  for (const Recurring& c : cases) {
    const Outcome s = Solve(PanelId::Absolute, c.boxes);
    SCOPED_TRACE(Told(s.steps));
    bool found = false;
    // An equation may record a step for more than one root, so the wanted one is looked up by its
    // text. The flag matters: without it a missing step would leave the loop with nothing compared
    // and the test would pass.
    for (const Step* step : OfKind(s.steps, StepKind::RecurringRoot)) {
      if (step->parts[0] == c.root) {
        EXPECT_EQ(step->parts, Parts({c.root, c.bar, c.fraction}));
        found = true;
      }
    }
    EXPECT_TRUE(found) << c.root;
  }
  // A root with fewer than 15 digits is exact as it is shown.
  EXPECT_TRUE(
      OfKind(Solve(PanelId::Absolute, {"1", "1", "0", "0", "1.11"}).steps, StepKind::RecurringRoot)
          .empty());
}

TEST(ExponentialSteps, ShowTheLogarithmsTheLinearEquationAndTheCheck) {
  const Outcome s = Solve(PanelId::Exponential, {"2", "1", "0", "1", "8", "0", "1", "1"});
  SCOPED_TRACE(Told(s.steps));
  std::vector<StepKind> kinds;
  for (const Step& step : s.steps.list) kinds.push_back(step.kind);
  const std::vector<StepKind> want = {StepKind::Equation, StepKind::TakeLogarithms,
                                      StepKind::LinearEquation, StepKind::Check,
                                      StepKind::SolutionSet};
  EXPECT_EQ(kinds, want);
  EXPECT_EQ(s.steps.list[0].parts, Parts({"2^x = 8^1"}));
  EXPECT_EQ(s.steps.list[1].parts, Parts({"2", "1", "8", "1", "1"}));
  // The equal bases: 8 = 2^3, so the logarithms are multiples of ln(2).
  EXPECT_EQ(s.steps.list[2].parts, Parts({"ln(2)", "3·ln(2)", "3", "ln(2)"}));
  EXPECT_EQ(EnglishSentence(s.steps.list[2]), "ln(2)·x = 3·ln(2), so x = 3·ln(2) ÷ ln(2) = 3");
  EXPECT_EQ(s.steps.list[3].parts, Parts({"3", "2^3", "8", "8^1", "8"}));
  EXPECT_EQ(s.steps.list[4].parts, Parts({"3"}));
}

// A root that is a ratio of logarithms shows the ratio, its certain digits
// marked as rounded, and the check at the exact root, whose sides agree to
// the last digit.
TEST(ExponentialSteps, ARatioOfLogarithmsIsShownExactlyAndRoundedOnce) {
  struct Ratio {
    Typed boxes;
    std::vector<std::string> linear;  // l1, l2, root, divisor
    std::vector<std::string> check;
    const char* set;
  };
  const Ratio cases[] = {
      {{"2", "1", "0", "1", "3", "0", "1", "1"},
       {"ln(2)", "ln(3)", "1.58496250072116", "ln(2)"},
       {"ln(3) ÷ ln(2)", "2^(ln(3) ÷ ln(2))", "3", "3^1", "3"},
       "ln(3) ÷ ln(2)"},
      // 2^(0.5x) = 5: the coefficient comes out of the ratio.
      {{"2", "0.5", "0", "1", "5", "0", "1", "1"},
       {"0.5·ln(2)", "ln(5)", "4.64385618977472", "(0.5·ln(2))"},
       {"2·ln(5) ÷ ln(2)", "2^(0.5·(2·ln(5) ÷ ln(2)))", "5", "5^1", "5"},
       "2·ln(5) ÷ ln(2)"},
      // 10^(-6x)·7 = 8^(-7x + 7)·7: both sides move, so the check's value is
      // the exact root's, rounded once: 8.22638559293636E-118 in every build.
      {{"10", "-6", "0", "7", "8", "-7", "7", "7"},
       {"3·ln(1.28)", "21·ln(2)", "19.6549814963012", "(3·ln(1.28))"},
       {"7·ln(2) ÷ ln(1.28)", "10^(-6·(7·ln(2) ÷ ln(1.28)))·7", "8.22638559293636E-118",
        "8^(-7·(7·ln(2) ÷ ln(1.28)) + 7)·7", "8.22638559293636E-118"},
       "7·ln(2) ÷ ln(1.28)"},
  };
  for (const Ratio& c : cases) {
    const Outcome s = Solve(PanelId::Exponential, c.boxes);
    SCOPED_TRACE(Told(s.steps));
    const std::vector<const Step*> linear = OfKind(s.steps, StepKind::LinearEquation);
    ASSERT_EQ(linear.size(), 1u);
    EXPECT_EQ(linear[0]->parts, c.linear);
    EXPECT_EQ(linear[0]->which, 5);
    EXPECT_NE(EnglishSentence(*linear[0]).find("≈"), std::string::npos);
    const std::vector<const Step*> check = OfKind(s.steps, StepKind::Check);
    ASSERT_EQ(check.size(), 1u);
    EXPECT_EQ(check[0]->parts, c.check);
    EXPECT_EQ(s.steps.list.back().parts, Parts({c.set}));
    EXPECT_TRUE(OfKind(s.steps, StepKind::RecurringRoot).empty());
  }
}

TEST(ExponentialSteps, ANegativeBaseTakesTheSizesAndChecksTheSigns) {
  // (-2)^x = 4^(x - 1)
  const Outcome s = Solve(PanelId::Exponential, {"-2", "1", "0", "1", "4", "1", "-1", "1"});
  SCOPED_TRACE(Told(s.steps));
  std::vector<StepKind> kinds;
  for (const Step& step : s.steps.list) kinds.push_back(step.kind);
  EXPECT_EQ(kinds, (std::vector<StepKind>{StepKind::Equation, StepKind::TakeLogarithms,
                                          StepKind::LinearEquation, StepKind::RealRoot,
                                          StepKind::Check, StepKind::SolutionSet}));
  const Step& logs = s.steps.list[1];
  EXPECT_EQ(logs.which, 1);
  EXPECT_EQ(logs.parts, Parts({"-2", "4", "0.25", "1", "1"}));
  EXPECT_NE(EnglishSentence(logs).find("x·ln|-2 ÷ 4| = ln|0.25·1 ÷ 1|"), std::string::npos)
      << EnglishSentence(logs);
  const Step& real = s.steps.list[3];
  EXPECT_EQ(real.verdict, Verdict::Kept);
  EXPECT_EQ(real.which, 1);
  EXPECT_EQ(real.parts, Parts({"2", "-2", "2", "2", "", "", ""}));
  EXPECT_EQ(EnglishSentence(real),
            "x = 2 is kept: there the first side's power of (-2) has the whole exponent 2, and "
            "both sides are positive");
  EXPECT_EQ(s.steps.list[4].parts, Parts({"2", "(-2)^2", "4", "4^(2 − 1)", "4"}));

  // (-2)^(0.5x) = 2·(-1): the coefficient is not whole, yet at x = 2 the
  // exponent is 1 and both sides are -2.
  const Outcome half = Solve(PanelId::Exponential, {"-2", "0.5", "0", "1", "2", "0", "1", "-1"});
  SCOPED_TRACE(Told(half.steps));
  EXPECT_EQ(half.answer[0], "2");
  const std::vector<const Step*> at = OfKind(half.steps, StepKind::RealRoot);
  ASSERT_EQ(at.size(), 1u);
  EXPECT_EQ(at[0]->which, 2);
  EXPECT_EQ(at[0]->parts, Parts({"2", "-2", "0.5·2", "1", "", "", ""}));
  const std::vector<const Step*> check = OfKind(half.steps, StepKind::Check);
  ASSERT_EQ(check.size(), 1u);
  EXPECT_EQ(check[0]->parts, Parts({"2", "(-2)^(0.5·2)", "-2", "2^1·(-1)", "-2"}));

  // (-8)^(-3x - 2)·2 = (-8)^(-2x + 1)·2: both exponents 7 at x = -3, both sides negative.
  const Outcome both = Solve(PanelId::Exponential, {"-8", "-3", "-2", "2", "-8", "-2", "1", "2"});
  const std::vector<const Step*> kept = OfKind(both.steps, StepKind::RealRoot);
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0]->which, 2);
  EXPECT_EQ(kept[0]->parts, Parts({"-3", "-8", "-3·(-3) − 2", "7", "-8", "-2·(-3) + 1", "7"}));
}

// The x terms cancel when the powers gathered by x have equal size: 3^2 = 9^1 gives ln|9 ÷ 9| = 0.
// What is left decides between the outcomes: 3 ÷ 3 = 1 has the logarithm 0, but 5 ÷ 3 does not.
TEST(ExponentialSteps, CancellingTermsSayWhetherEveryXOrNoneSolvesIt) {
  struct Cancels {
    Typed boxes;
    int which;
  };
  const Cancels cases[] = {
      {{"3", "2", "1", "1", "9", "1", "0", "3"}, 1},   // 3^(2x + 1) = 9^x·3 always holds
      {{"3", "2", "1", "1", "9", "1", "0", "5"}, 2},   // 3^(2x + 1) = 9^x·5 never does
      {{"-2", "1", "0", "1", "2", "1", "0", "1"}, 3},  // (-2)^x = 2^x: sizes always equal
      {{"-2", "1", "0", "1", "2", "1", "0", "3"}, 4},  // (-2)^x = 2^x·3: sizes never equal
  };
  for (const Cancels& c : cases) {
    Steps steps;
    // The press raises an error in all four entries, even where every x solves the equation, so
    // the steps are read from the list passed in.
    EXPECT_TRUE(RaisedBy([&] { Solve(PanelId::Exponential, c.boxes, steps); }));
    SCOPED_TRACE(Told(steps));
    ASSERT_FALSE(steps.list.empty());
    EXPECT_EQ(steps.list.back().kind, StepKind::LinearEquation);
    // The coefficient of x is written as 0, and the root's part is left empty because there is
    // nothing to divide by.
    EXPECT_EQ(steps.list.back().parts[0], "0");
    EXPECT_EQ(steps.list.back().parts[2], "");
    EXPECT_EQ(steps.list.back().which, c.which);
  }
}

// The logarithms combine to x(x + 2) = 8, so x² + 2x − 8 = 0 with the discriminant 4 + 32 = 36.
// The roots are (-2 + 6) ÷ 2 = 2 and (-2 − 6) ÷ 2 = -4, but the product is also positive where
// both arguments are negative, so each root has to be tried in the arguments themselves.
TEST(LogarithmicSteps, RejectTheRootWhereTheArgumentsAreNotPositive) {
  const Outcome s = Solve(PanelId::Logarithmic, {"1", "0", "1", "2", "2", "", "2", "8"});
  SCOPED_TRACE(Told(s.steps));
  EXPECT_EQ(s.steps.list[0].parts, Parts({"log₂(x) + log₂(x + 2) = log₂(8)"}));
  EXPECT_EQ(OfKind(s.steps, StepKind::Domain)[0]->parts, Parts({"x", "x + 2", "2", "2", "8"}));
  EXPECT_EQ(OfKind(s.steps, StepKind::CombineLogs)[0]->parts,
            Parts({"log₂(x(x + 2)) = log₂(8)", "x(x + 2) = 2^(ln 8 ÷ ln 2) = 8"}));
  EXPECT_EQ(OfKind(s.steps, StepKind::Quadratic)[0]->parts,
            Parts({"x² + 2x − 8 = 0", "1", "2", "-8", "36"}));
  EXPECT_EQ(OfKind(s.steps, StepKind::QuadraticRoots)[0]->parts,
            Parts({"-2", "6", "2", "2", "-4"}));
  const std::vector<const Step*> roots = OfKind(s.steps, StepKind::DomainRoot);
  ASSERT_EQ(roots.size(), 2u);
  EXPECT_EQ(roots[0]->verdict, Verdict::Kept);
  EXPECT_EQ(roots[0]->parts, Parts({"2", "x", "2", "x + 2", "4"}));
  EXPECT_EQ(roots[1]->verdict, Verdict::Rejected);
  // The value 3 means that both arguments fail; the next test has 1 for the first argument alone.
  EXPECT_EQ(roots[1]->which, 3);
  EXPECT_EQ(EnglishSentence(*roots[1]),
            "x = -4 is rejected: there x = -4 and x + 2 = -2 are not above 0, so neither "
            "logarithm exists");
  const std::vector<const Step*> checks = OfKind(s.steps, StepKind::Check);
  ASSERT_EQ(checks.size(), 1u);
  // At x = 2 the left side is 1 + 2 = 3 and log₂(8) is 3. The rejected root has no check, since
  // its logarithms do not exist.
  EXPECT_EQ(checks[0]->parts, Parts({"2", "log₂(2) + log₂(4)", "3", "log₂(8)", "3"}));
  EXPECT_EQ(s.steps.list.back().parts, Parts({"2"}));
}

// The check puts the arguments' exact values into the logarithms where their
// digits are not all of them; both sides are log_k(z) exactly.
TEST(LogarithmicSteps, TheCheckPutsTheExactArgumentsBack) {
  const struct {
    Typed boxes;
    std::vector<std::string> check;
  } cases[] = {
      {{"1", "0", "1", "1", "10", "", "10", "3"},
       Parts({"1.30277563773199", "log₁₀((-1 + √13)/2) + log₁₀((1 + √13)/2)", "0.477121254719662",
              "log₁₀(3)", "0.477121254719662"})},
      {{"0", "3", "1", "2", "2", "", "2", "8"},
       Parts({"0.666666666666667", "log₂(3) + log₂(8/3)", "3", "log₂(8)", "3"})},
      {{"1", "3", "-1", "5", "3", "", "3", "16"},
       Parts({"1", "log₃(4) + log₃(4)", "2.52371901428583", "log₃(16)", "2.52371901428583"})},
  };
  for (const auto& c : cases) {
    const Outcome s = Solve(PanelId::Logarithmic, c.boxes);
    SCOPED_TRACE(Told(s.steps));
    const std::vector<const Step*> checks = OfKind(s.steps, StepKind::Check);
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_EQ(checks[0]->parts, c.check);
  }
}

// At a root the arguments' product is m^E > 0, so both are above 0 or both
// below, however close to 0 they lie: the exact signs decide.
TEST(LogarithmicSteps, ArgumentsBesideZeroKeepTheirExactSigns) {
  // log10(x) + log10(x + 1) = log10(1E-20): roots just beside 0 and -1.
  const Outcome s = Solve(PanelId::Logarithmic, {"1", "0", "1", "1", "10", "", "10", "1E-20"});
  const std::vector<const Step*> roots = OfKind(s.steps, StepKind::DomainRoot);
  ASSERT_EQ(roots.size(), 2u);
  EXPECT_EQ(roots[0]->verdict, Verdict::Kept);
  EXPECT_EQ(EnglishSentence(*roots[0]),
            "x = 1E-20 is kept: there x = 1E-20 and x + 1 = 1 are both above 0");
  EXPECT_EQ(roots[1]->which, 3);
  EXPECT_EQ(EnglishSentence(*roots[1]),
            "x = -1 is rejected: there x = -1 and x + 1 = -1E-20 are not above 0, so neither "
            "logarithm exists");
  EXPECT_EQ(s.steps.list.back().kind, StepKind::SolutionSet);
  EXPECT_EQ(s.steps.list.back().parts, Parts({"1E-20"}));
}

// The equation log₂(x) + log₂(-x) = log₂(4) gives -x² − 4 = 0, with the discriminant 0 −
// 4·(-1)·(-4) = -16. The Quadratic step has to be recorded before the error is raised, so that the
// reader can see why the press stopped.
TEST(LogarithmicSteps, NoRealRootsStopAfterTheDiscriminant) {
  Steps steps;
  EXPECT_TRUE(RaisedBy([&] {
    Solve(PanelId::Logarithmic, {"1", "0", "-1", "0", "2", "", "2", "4"}, steps);
  }));
  ASSERT_FALSE(steps.list.empty());
  EXPECT_EQ(steps.list.back().kind, StepKind::Quadratic);
  EXPECT_EQ(steps.list.back().parts, Parts({"-x² − 4 = 0", "-1", "0", "-4", "-16"}));
}

}  // namespace
}  // namespace plandrix
