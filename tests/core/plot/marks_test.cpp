#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "numtext/numtext.h"
#include "plot/markscan.h"
#include "plot/plotter.h"

namespace plandrix {
namespace {

// A mark as the driver prints it: its kind, x to 15 digits and y.
std::string Shown(const Mark& mark) {
  switch (mark.kind) {
    case MarkKind::Root:
      return "root " + ToText(mark.x);
    case MarkKind::Intercept:
      return "intercept " + ToText(mark.x) + " " + ToText(mark.y);
    case MarkKind::Pole:
      return "pole " + ToText(mark.x);
  }
  return "";
}

std::vector<std::string> MarksOf(CurveKind kind, Coefficients k) {
  Canvas canvas;
  Marks marks;
  PlotCurve(kind, k, canvas, &marks);
  std::vector<std::string> shown;
  for (const Mark& mark : marks) shown.push_back(Shown(mark));
  return shown;
}

struct Case {
  const char* what;
  CurveKind kind;
  Coefficients k;  // a, b, c, d, e, n
  std::vector<std::string> marks;
};

const CurveKind kPower = CurveKind::PowerOfLinear;
const CurveKind kAbsPower = CurveKind::AbsolutePower;
const CurveKind kEquation = CurveKind::AbsoluteEquation;

const Case kCases[] = {
    {"the cubic (x - 3)^3", kPower, {1, 1, -3, 0, 0, 3}, {"intercept 0 -27", "root 3"}},
    {"x^2 - 2",
     kPower,
     {1, 1, 0, 0, -2, 2},
     {"root -1.4142135623731", "intercept 0 -2", "root 1.4142135623731"}},
    {"(x - 3)^2 touches the axis", kPower, {1, 1, -3, 0, 0, 2}, {"intercept 0 9", "root 3"}},
    {"(x - 3.3)^2 touches between doubles",
     kPower,
     {1, 1, -3.3, 0, 0, 2},
     {"intercept 0 10.89", "root 3.3"}},
    {"x^2 + 1E-10 stays above the axis", kPower, {1, 1, 0, 0, 1e-10, 2}, {"intercept 0 1E-10"}},
    {"-(x + 1)^4 touches from below", kPower, {-1, 1, 1, 0, 0, 4}, {"root -1", "intercept 0 -1"}},
    {"1/(x - 3): a pole, no root",
     kPower,
     {1, 1, -3, 0, 0, -1},
     {"intercept 0 -0.333333333333333", "pole 3"}},
    {"1/(x - 3)^2: a pole without a sign change",
     kPower,
     {1, 1, -3, 0, 0, -2},
     {"intercept 0 0.111111111111111", "pole 3"}},
    {"1/(x - 3.0005)^2: a pole halfway between samples",
     kPower,
     {1, 1, -3.0005, 0, 0, -2},
     {"intercept 0 0.111074083331276", "pole 3.0005"}},
    {"1/x + 1: the pole at the intercept's x", kPower, {1, 1, 0, 0, 1, -1}, {"root -1", "pole 0"}},
    {"sqrt(x - 3) - 1: no root in the gap", kPower, {1, 1, -3, 0, -1, 0.5}, {"root 4"}},
    {"sqrt(x - 3): begins on the axis", kPower, {1, 1, -3, 0, 0, 0.5}, {"root 3"}},
    {"1/sqrt(x - 3): a pole at the gap's edge", kPower, {1, 1, -3, 0, 0, -0.5}, {"pole 3"}},
    {"x^2 + 1 has no root", kPower, {1, 1, 0, 0, 1, 2}, {"intercept 0 1"}},
    {"|x - 3|^-1 - 1",
     kAbsPower,
     {1, 1, -3, 0, -1, -1},
     {"intercept 0 -0.666666666666667", "root 2", "pole 3", "root 4"}},
    {"|2x - 3| - 5", kEquation, {1, 2, -3, 0, 5, 0}, {"root -1", "intercept 0 -2", "root 4"}},
    {"|x - 2| = x - 2: the half-line's end",
     kEquation,
     {1, 1, -2, 1, -2, 0},
     {"intercept 0 4", "root 2"}},
    {"|3| = 3 everywhere: no end on the range", kEquation, {1, 0, 3, 0, 3, 0}, {"intercept 0 0"}},
};

TEST(Marks, FoundOnTheCurveAndRefinedOnTheFormula) {
  for (const Case& c : kCases) {
    EXPECT_EQ(MarksOf(c.kind, c.k), c.marks) << c.what;
  }
}

TEST(Marks, RootsAreRefinedToTheLastBit) {
  Canvas canvas;
  Marks marks;
  PlotCurve(kPower, {1, 1, 0, 0, -2, 2}, canvas, &marks);
  ASSERT_EQ(marks.size(), 3u);
  // The root lies between two neighbouring doubles where y changes sign.
  const double x = marks[2].x;
  const double below = std::nextafter(x, 0.0), above = std::nextafter(x, 8.0);
  const double y = Height(kPower, {1, 1, 0, 0, -2, 2}, x).value();
  EXPECT_TRUE(y == 0 || Height(kPower, {1, 1, 0, 0, -2, 2}, y < 0 ? above : below).value() * y <= 0)
      << ToText(x);
  EXPECT_EQ(ToShortText(x, 6), "1.41421");
}

TEST(Marks, NoneForAKindThatDrawsNothing) {
  Canvas canvas;
  Marks marks{{MarkKind::Root, 1, 0}};
  PlotCurve(CurveKind::Inert, {}, canvas, &marks);
  EXPECT_TRUE(marks.empty());
}

}  // namespace
}  // namespace plandrix
