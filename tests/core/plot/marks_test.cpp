/*
 * Plots formulas whose roots, poles and y intercepts are known and checks the marks that PlotCurve
 * collects. A case's six coefficients go through PlotCurve into a Marks list, which MarksOf turns
 * into strings to be compared with the expected ones in order. Two further tests look behind the
 * text: one evaluates Height at a root and at the doubles on either side of it, the other bounds
 * the evaluations that the refinement spends. The last two cover the sign of a mark at 0 and the
 * emptying of a list that already holds something. Each curve gets a Canvas and a Marks of its
 * own, so no result depends on the curve before.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "numtext/numtext.h"
#include "plot/markscan.h"
#include "plot/plotter.h"

namespace plandrix {
namespace {

// A mark as the driver prints it: its kind, x to 15 digits and y.
std::string Shown(const Mark& mark) {
  // Only an intercept carries its y into the text, so the comparisons built on these strings check
  // a root or a pole by its kind and x alone.
  switch (mark.kind) {
    case MarkKind::Root:
      return "root " + ToText(mark.x);
    case MarkKind::Intercept:
      return "intercept " + ToText(mark.x) + " " + ToText(mark.y);
    case MarkKind::Pole:
      return "pole " + ToText(mark.x);
  }
  // Reached only by a value outside the three kinds. With no default in the switch, a compiler can
  // warn when a kind is added without a case here, and the empty string matches no expected mark,
  // so such a mark would fail its case.
  return "";
}

// Plots onto a canvas that is then dropped and keeps the marks in the order PlotCurve left them,
// so comparing two of these lists also checks the number and order of the marks.
std::vector<std::string> MarksOf(CurveKind kind, Coefficients k) {
  Canvas canvas;
  Marks marks;
  PlotCurve(kind, k, canvas, &marks);
  std::vector<std::string> shown;
  for (const Mark& mark : marks) shown.push_back(Shown(mark));
  return shown;
}

// One curve and the marks expected on it, written as Shown writes them. They stand from left to
// right, and where a root and the intercept share x = 0 the root comes first, as for sqrt(x).
struct Case {
  const char* what;
  CurveKind kind;
  Coefficients k;  // a, b, c, d, e, n
  std::vector<std::string> marks;
};

// Here y = a(bx + c)^n + dx + e: {1, 1, 0, -3, 2.25, 2} is x^2 - 3x + 2.25. With a = 0 the
// straight line dx + e is left, which is how x + 7.9995 is written below.
const CurveKind kPower = CurveKind::PowerOfLinear;
// Here y = a|(bx + c)^n| + dx + e. The bars stand round the power and not round its base, so
// |x^0.5| still has a gap to the left of 0.
const CurveKind kAbsPower = CurveKind::AbsolutePower;
// Here y = a|bx + c| - (dx + e), so the roots solve a|bx + c| = dx + e. For {1, 1, -2, 1, -2, 0}
// the height at 0 is |-2| - (-2) = 4, the intercept expected below. The cases give n as 0.
const CurveKind kEquation = CurveKind::AbsoluteEquation;

// The texts must match to the last digit. In the last two cases 3 - 2.85714285714286 gives
// 0.14285714285714, not the 0.142857142857143 of 1/7. An intercept is listed only where the
// formula has a value at 0: sqrt(x - 3) has none, and 8^1000 overflows. Zeros need not mean roots:
// 0.4^1000 is about 1E-398, below the least double, so x^1000 is 0 on hundreds of samples round
// its one root. An empty list expects no mark at all.
const Case kCases[] = {
    {"the cubic (x - 3)^3", kPower, {1, 1, -3, 0, 0, 3}, {"intercept 0 -27", "root 3"}},
    {"x^2 - 2",
     kPower,
     {1, 1, 0, 0, -2, 2},
     {"root -1.4142135623731", "intercept 0 -2", "root 1.4142135623731"}},
    {"(-x)^2 - 2: the same roots, the larger one first in closed form",
     kPower,
     {1, -1, 0, 0, -2, 2},
     {"root -1.4142135623731", "intercept 0 -2", "root 1.4142135623731"}},
    {"(x - 3)^2 touches the axis", kPower, {1, 1, -3, 0, 0, 2}, {"intercept 0 9", "root 3"}},
    {"x^2 - 3x + 2.25 touches where the terms cancel, tidied to 6 decimals",
     kPower,
     {1, 1, 0, -3, 2.25, 2},
     {"intercept 0 2.25", "root 1.5"}},
    {"x^2 - 2.46913578024x + 1.52415787531535: 0 within rounding 1E-7 round its root",
     kPower,
     {1, 1, 0, -2.46913578024, 1.52415787531535, 2},
     {"intercept 0 1.52415787531535", "root 1.234568"}},
    {"1E-20x^2 + x - 1.23456789012345: the middle of a crossing's zeros",
     kPower,
     {1e-20, 1, 0, 1, -1.23456789012345, 2},
     {"intercept 0 -1.23456789012345", "root 1.23456789012345"}},
    {"(x - 3.3)^2 touches between doubles",
     kPower,
     {1, 1, -3.3, 0, 0, 2},
     {"intercept 0 10.89", "root 3.3"}},
    {"(x + 7.9993)^2 dips lowest at the second sample",
     kPower,
     {1, 1, 7.9993, 0, 0, 2},
     {"root -7.9993", "intercept 0 63.98880049"}},
    {"(x - 3.0004)^2 + 1E-19 touches within the rounding of the larger neighbour",
     kPower,
     {1, 1, -3.0004, 0, 1e-19, 2},
     {"intercept 0 9.00240016", "root 3.0004"}},
    {"x^2 - 1.6E-7: two roots 0.0008 apart are two marks",
     kPower,
     {1, 1, 0, 0, -1.6e-7, 2},
     {"root -0.0004", "intercept 0 -1.6E-07", "root 0.0004"}},
    {"x^2 + 1E-10 stays above the axis", kPower, {1, 1, 0, 0, 1e-10, 2}, {"intercept 0 1E-10"}},
    {"-(x + 1)^4 touches from below", kPower, {-1, 1, 1, 0, 0, 4}, {"root -1", "intercept 0 -1"}},
    {"1/(x - 3): a pole, no root",
     kPower,
     {1, 1, -3, 0, 0, -1},
     {"intercept 0 -0.333333333333333", "pole 3"}},
    {"1/(3 - x): a pole where the sign falls",
     kPower,
     {1, -1, 3, 0, 0, -1},
     {"intercept 0 0.333333333333333", "pole 3"}},
    {"1/(x - 3)^2: a pole without a sign change",
     kPower,
     {1, 1, -3, 0, 0, -2},
     {"intercept 0 0.111111111111111", "pole 3"}},
    {"1/(x - 3.0005)^2: a pole halfway between samples",
     kPower,
     {1, 1, -3.0005, 0, 0, -2},
     {"intercept 0 0.111074083331276", "pole 3.0005"}},
    {"(3x - 6.00000000000269)^-1: a sign change at a pole 1E-15 from a sample is no root",
     kPower,
     {1, 3, -6.00000000000269, 0, 0, -1},
     {"intercept 0 -0.166666666666592", "pole 2.0000000000009"}},
    {"1/x + 1: the pole at the intercept's x", kPower, {1, 1, 0, 0, 1, -1}, {"root -1", "pole 0"}},
    {"sqrt(x - 3) - 1: no root in the gap", kPower, {1, 1, -3, 0, -1, 0.5}, {"root 4"}},
    {"sqrt(x - 3): begins on the axis", kPower, {1, 1, -3, 0, 0, 0.5}, {"root 3"}},
    {"1/sqrt(x - 3): a pole at the gap's edge", kPower, {1, 1, -3, 0, 0, -0.5}, {"pole 3"}},
    {"(11x - 0.1)^-0.5: a pole at the gap's edge, where 11x - 0.1 is never 0",
     kPower,
     {1, 11, -0.1, 0, 0, -0.5},
     {"pole 0.00909090909090909"}},
    {"(0.3x - 0.7)^-0.5", kPower, {1, 0.3, -0.7, 0, 0, -0.5}, {"pole 2.33333333333333"}},
    {"x^2 + 1 has no root", kPower, {1, 1, 0, 0, 1, 2}, {"intercept 0 1"}},
    {"1000sqrt(x - 3) + 5000: a tall edge is no pole", kPower, {1000, 1, -3, 0, 5000, 0.5}, {}},
    {"sqrt(x): begins at 0 beside its gap",
     kPower,
     {1, 1, 0, 0, 0, 0.5},
     {"root 0", "intercept 0 0"}},
    {"sqrt(-x): ends at 0 beside its gap",
     kPower,
     {1, -1, 0, 0, 0, 0.5},
     {"root 0", "intercept 0 0"}},
    {"x^1.5: begins at 0 beside its gap",
     kPower,
     {1, 1, 0, 0, 0, 1.5},
     {"root 0", "intercept 0 0"}},
    {"|x^0.5|: begins at 0 beside its gap",
     kAbsPower,
     {1, 1, 0, 0, 0, 0.5},
     {"root 0", "intercept 0 0"}},
    {"x^100.5: zeros by underflow from the gap's edge",
     kPower,
     {1, 1, 0, 0, 0, 100.5},
     {"root 0", "intercept 0 0"}},
    {"x^100: zeros by underflow round one touching root",
     kPower,
     {1, 1, 0, 0, 0, 100},
     {"root 0", "intercept 0 0"}},
    {"x^1000: a wide stretch of zeros", kPower, {1, 1, 0, 0, 0, 1000}, {"root 0", "intercept 0 0"}},
    {"x^101: zeros by underflow round one crossing",
     kPower,
     {1, 1, 0, 0, 0, 101},
     {"root 0", "intercept 0 0"}},
    {"(x - 3)^100: the middle of the zeros",
     kPower,
     {1, 1, -3, 0, 0, 100},
     {"intercept 0 5.15377520732011E+47", "root 3"}},
    {"x^1000000: its overflow edges are no poles",
     kPower,
     {1, 1, 0, 0, 0, 1e6},
     {"root 0", "intercept 0 0"}},
    {"|x - 3|^-1 - 1000: a pole between two roots a sample apart",
     kAbsPower,
     {1, 1, -3, 0, -1000, -1},
     {"intercept 0 -999.666666666667", "root 2.999", "pole 3", "root 3.001"}},
    {"|x - 3|^-1 - 1",
     kAbsPower,
     {1, 1, -3, 0, -1, -1},
     {"intercept 0 -0.666666666666667", "root 2", "pole 3", "root 4"}},
    {"|2x - 3| - 5", kEquation, {1, 2, -3, 0, 5, 0}, {"root -1", "intercept 0 -2", "root 4"}},
    {"|x - 2| = x - 2: the half-line's end",
     kEquation,
     {1, 1, -2, 1, -2, 0},
     {"intercept 0 4", "root 2"}},
    {"|x - 2| = 2 - x: the half-line from the range's start ends",
     kEquation,
     {1, 1, -2, -1, 2, 0},
     {"intercept 0 0", "root 2"}},
    {"x + 7.9995: a root between the first two samples",
     kPower,
     {0, 1, 0, 1, 7.9995, 1},
     {"root -7.9995", "intercept 0 7.9995"}},
    {"|3| = 3 everywhere: no end on the range", kEquation, {1, 0, 3, 0, 3, 0}, {"intercept 0 0"}},
    // The range's ends: its first sample lies at -8, its last short of 8.
    {"x + 8: a root at the range's left end",
     kPower,
     {1, 1, 8, 0, 0, 1},
     {"root -8", "intercept 0 8"}},
    {"x - 8: and at its right end", kPower, {1, 1, -8, 0, 0, 1}, {"intercept 0 -8", "root 8"}},
    {"8 - x falls to the right end", kPower, {1, -1, 8, 0, 0, 1}, {"intercept 0 8", "root 8"}},
    {"-2(x + 8) falls from the left end",
     kPower,
     {-2, 1, 8, 0, 0, 1},
     {"root -8", "intercept 0 -16"}},
    {"(x + 8)^2 touches at the left end",
     kPower,
     {1, 1, 8, 0, 0, 2},
     {"root -8", "intercept 0 64"}},
    {"(x - 8)^3 at the right end", kPower, {1, 1, -8, 0, 0, 3}, {"intercept 0 -512", "root 8"}},
    {"sqrt(x + 8): begins at the left end",
     kPower,
     {1, 1, 8, 0, 0, 0.5},
     {"root -8", "intercept 0 2.82842712474619"}},
    {"sqrt(8 - x): ends at the right end",
     kPower,
     {1, -1, 8, 0, 0, 0.5},
     {"intercept 0 2.82842712474619", "root 8"}},
    {"|(x - 8)^3| at the right end", kAbsPower, {1, 1, -8, 0, 0, 3}, {"intercept 0 512", "root 8"}},
    {"0|x| = 4 - 0.5x: the third family at the right end",
     kEquation,
     {0, 1, 0, -0.5, 4, 0},
     {"intercept 0 -4", "root 8"}},
    {"x - 7.9995: a root between the last sample and the right end",
     kPower,
     {0, 1, 0, 1, -7.9995, 1},
     {"intercept 0 -7.9995", "root 7.9995"}},
    {"(x + 8)^1000: underflow zeros from a root at the left end",
     kPower,
     {1, 1, 8, 0, 0, 1000},
     {"root -8"}},
    {"(x - 8)^1000: and to one at the right end", kPower, {1, 1, -8, 0, 0, 1000}, {"root 8"}},
    {"(x + 7.9999)^1000: underflow zeros from the left end round a root beside it",
     kPower,
     {1, 1, 7.9999, 0, 0, 1000},
     {"root -7.9999"}},
    {"x + 8.0005: no root beyond the range",
     kPower,
     {1, 1, 8.0005, 0, 0, 1},
     {"intercept 0 8.0005"}},
    {"x - 8.0005", kPower, {1, 1, -8.0005, 0, 0, 1}, {"intercept 0 -8.0005"}},
    {"1/(x + 8): a pole at the range's left end",
     kPower,
     {1, 1, 8, 0, 0, -1},
     {"pole -8", "intercept 0 0.125"}},
    {"1/(x - 8): and at its right end",
     kPower,
     {1, 1, -8, 0, 0, -1},
     {"intercept 0 -0.125", "pole 8"}},
    {"-(x - 8)^-1: a pole at the right end, no root there",
     kPower,
     {-1, 1, -8, 0, 0, -1},
     {"intercept 0 0.125", "pole 8"}},
    {"(x - 8)^-2: one sign on both sides",
     kPower,
     {1, 1, -8, 0, 0, -2},
     {"intercept 0 0.015625", "pole 8"}},
    {"|1/(x - 8)|", kAbsPower, {1, 1, -8, 0, 0, -1}, {"intercept 0 0.125", "pole 8"}},
    {"sqrt(8 - x): defined at the right end, a root and no pole",
     kPower,
     {1, -1, 8, 0, 0, 0.5},
     {"intercept 0 2.82842712474619", "root 8"}},
    {"|1/(x + 5)|", kAbsPower, {1, 1, 5, 0, 0, -1}, {"pole -5", "intercept 0 0.2"}},
    {"|1/(x + 6)|: a sample 1e-13 from the pole",
     kAbsPower,
     {1, 1, 6, 0, 0, -1},
     {"pole -6", "intercept 0 0.166666666666667"}},
    {"|1/(x + 7)|", kAbsPower, {1, 1, 7, 0, 0, -1}, {"pole -7", "intercept 0 0.142857142857143"}},
    {"0.5(3x)^-1.5 - 2: overflow between the gap's edge and its pole",
     kPower,
     {0.5, 3, 0, 0, -2, -1.5},
     {"pole 0", "root 0.13228342099735"}},
    {"0.25(0.5x)^1.5 + x: the edge 0.5x rounds to -0 at",
     kPower,
     {0.25, 0.5, 0, 1, 0, 1.5},
     {"root 0", "intercept 0 0"}},
    {"(0.5x)^-1.5: divides by zero at 0 and at the least double",
     kPower,
     {1, 0.5, 0, 0, 0, -1.5},
     {"pole 0"}},
    {"(-0.5x)^-1.5: the gap after the curve, its pole tidied up to 0",
     kPower,
     {1, -0.5, 0, 0, 0, -1.5},
     {"pole 0"}},
    {"5000 - (x - 3)^2: a tall smooth peak is no pole",
     kPower,
     {-1, 1, -3, 0, 5000, 2},
     {"intercept 0 4991"}},
    {"-2(-x)^-1.5 + 3: the gap after the curve",
     kPower,
     {-2, -1, 0, 0, 3, -1.5},
     {"root -0.763142828368888", "pole 0"}},
    {"x^-1000: underflow is no root", kPower, {1, 1, 0, 0, 0, -1000}, {"pole 0"}},
    {"x^-1000.5", kPower, {1, 1, 0, 0, 0, -1000.5}, {"pole 0"}},
    {"-2(-2x + 0.7)^-1 + 3: 0 on a hundred doubles round 1/60",
     kPower,
     {-2, -2, 0.7, 0, 3, -1},
     {"intercept 0 0.14285714285714", "root 0.0166666666666667", "pole 0.35"}},
    {"-2(0.5x + 0.7)^-1 + 3",
     kPower,
     {-2, 0.5, 0.7, 0, 3, -1},
     {"pole -1.4", "root -0.0666666666666667", "intercept 0 0.14285714285714"}},
};

TEST(Marks, FoundOnTheCurveAndRefinedOnTheFormula) {
  for (const Case& c : kCases) {
    // A missing mark, an extra one or two in the wrong order fails here as a wrong digit does.
    // EXPECT lets the remaining curves run after a failure, and the description tells which curve
    // it was.
    EXPECT_EQ(MarksOf(c.kind, c.k), c.marks) << c.what;
  }
}

TEST(Marks, RootsAreRefinedToTheLastBit) {
  // A root where y changes sign between neighbouring doubles: no neighbour
  // is nearer 0 than the root, and where the formula is not 0 at the root
  // itself, its neighbours are of opposite signs. (3x - 0.7)^3 is 0 on two
  // doubles; (3x - 0.3)^3 is 0 beside the root of the numbers as typed.
  const struct {
    const char* what;
    Coefficients k;
    // The root to six digits, enough to show that the right place was found: 0.1 / 3 reads
    // 0.0333333. The last bits are left to the comparisons with the neighbouring doubles.
    const char* root;
  } kCurves[] = {
      {"(3x - 0.1)^3", {1, 3, -0.1, 0, 0, 3}, "0.0333333"},
      {"(3x - 0.7)^3", {1, 3, -0.7, 0, 0, 3}, "0.233333"},
      {"(3x - 0.3)^3: 0 a double below the 0.1 typed", {1, 3, -0.3, 0, 0, 3}, "0.1"},
      {"(7x - 0.3)^3", {1, 7, -0.3, 0, 0, 3}, "0.0428571"},
      {"(0.3x - 0.7)^3", {1, 0.3, -0.7, 0, 0, 3}, "2.33333"},
      {"(11x - 0.1)^5", {1, 11, -0.1, 0, 0, 5}, "0.00909091"},
      {"x + 1E-200: a root beside 0", {0, 1, 0, 1, 1e-200, 1}, "-1E-200"},
      {"0.1 - x", {0, 1, 0, -1, 0.1, 1}, "0.1"},
  };
  for (const auto& c : kCurves) {
    Canvas canvas;
    Marks marks;
    PlotCurve(kPower, c.k, canvas, &marks);
    // The intercept may come first in the list, so the root is looked up by its kind. Each of
    // these curves crosses the axis once, so the first root is the only one expected.
    const auto root = std::find_if(marks.begin(), marks.end(),
                                   [](const Mark& m) { return m.kind == MarkKind::Root; });
    // ASSERT, because the iterator is dereferenced next and end() points at no mark. A failure
    // here ends the whole test, the later curves included.
    ASSERT_NE(root, marks.end()) << c.what;
    const double x = root->x;
    // These curves have whole, positive exponents, so the formula is defined at the root and at
    // both neighbours, and there is a height to take at all three.
    const double at = Height(kPower, c.k, x).value();
    // The second argument of nextafter only gives the direction. The roots lie strictly between -8
    // and 8, so this is the next double below x and the call after it gives the next one above.
    const double below = Height(kPower, c.k, std::nextafter(x, -8.0)).value();
    const double above = Height(kPower, c.k, std::nextafter(x, 8.0)).value();
    const std::string shown =
        ToText(x) + ": " + ToText(below) + " " + ToText(at) + " " + ToText(above);
    // Equality is allowed because a neighbour may be 0 too, as on (3x - 0.7)^3. A root whose own
    // height is not 0 fails if either neighbour's is 0 or merely nearer to 0.
    EXPECT_LE(std::abs(at), std::min(std::abs(below), std::abs(above)))
        << c.what << " at " << shown;
    // A height of exactly 0 needs no sign change. Otherwise the crossing must lie between the two
    // neighbours: below = -1E-48 and above = 2E-48 pass, two heights of one sign do not. The test
    // below != 0 is there because 0 < 0 is false, which would make a 0 count as positive.
    EXPECT_TRUE(at == 0 || (below != 0 && (below < 0) != (above < 0))) << c.what << " at " << shown;
    EXPECT_EQ(ToShortText(x, 6), c.root) << c.what;
  }
}

// The refinement's work beyond the 16,001 samples: a bisection (some 40 to
// 64 evaluations) or a golden search (some 75) for each lead, a few more to
// tidy a mark. Each bound leaves less than one search to spare either way,
// so that a search too many (let alone one for each sample or step) fails,
// and so does a count that misses a search.
TEST(Marks, RefiningTakesAFewSearchesAMark) {
  const struct {
    const char* what;
    CurveKind kind;
    Coefficients k;
    // Both bounds are inclusive. A least of 1 still demands that some evaluation was counted, and
    // a most of 39 stays under the 40 or so of the shortest bisection, so a single search on such
    // a curve fails it.
    long least, most;
  } kCurves[] = {
      {"the cubic (x - 3)^3", kPower, {1, 1, -3, 0, 0, 3}, 74, 135},
      {"1E-12x + 5: a rising staircase of 15-digit steps", kPower, {0, 1, 0, 1e-12, 5, 1}, 1, 5},
      {"5 - 1E-12x: a falling staircase", kPower, {0, 1, 0, -1e-12, 5, 1}, 1, 5},
      {"(x - 3.3)^2: a dip's golden search", kPower, {1, 1, -3.3, 0, 0, 2}, 39, 100},
      {"1/(x - 3)", kPower, {1, 1, -3, 0, 0, -1}, 78, 140},
      {"1/(x - 3)^2", kPower, {1, 1, -3, 0, 0, -2}, 30, 90},
      {"|x - 3|^-1 - 1000", kAbsPower, {1, 1, -3, 0, -1000, -1}, 131, 190},
      {"|1/(x + 6)|", kAbsPower, {1, 1, 6, 0, 0, -1}, 35, 95},
      {"|3x - 0.1|^-1: a peak's golden search", kAbsPower, {1, 3, -0.1, 0, 0, -1}, 40, 100},
      {"2|x - 3|^-1 + 0.5x - 1", kAbsPower, {2, 1, -3, 0.5, -1, -1}, 228, 290},
      {"x^-1000: overflow round its pole", kPower, {1, 1, 0, 0, 0, -1000}, 214, 275},
      {"x^1000000: overflow to the range's ends", kPower, {1, 1, 0, 0, 0, 1e6}, 206, 265},
      {"x^101: underflow zeros round a rising crossing", kPower, {1, 1, 0, 0, 0, 101}, 98, 160},
      {"-x^101: and round a falling one", kPower, {-1, 1, 0, 0, 0, 101}, 98, 160},
      {"|2x - 3| - 5", kEquation, {1, 2, -3, 0, 5, 0}, 245, 305},
      {"x + 8: no search for a root at the range's end", kPower, {1, 1, 8, 0, 0, 1}, 1, 39},
      {"x - 8: nor at its right end", kPower, {1, 1, -8, 0, 0, 1}, 1, 39},
      {"1/(x - 8): no search for a pole at the range's right end",
       kPower,
       {1, 1, -8, 0, 0, -1},
       1,
       39},
      {"x + 7.9995: a crossing, and the middle of its zeros",
       kPower,
       {0, 1, 0, 1, 7.9995, 1},
       100,
       160},
      {"x - 7.9995: as much past the last sample", kPower, {0, 1, 0, 1, -7.9995, 1}, 100, 160},
  };
  for (const auto& c : kCurves) {
    Canvas canvas;
    Marks marks;
    // Set to 0 for each curve, so that the count compared is this curve's alone.
    long evaluations = 0;
    // The optional last argument receives the count of evaluations. The bounds leave out the
    // samples themselves, which alone would be far above the largest of them, 305.
    PlotCurve(c.kind, c.k, canvas, &marks, &evaluations);
    // The lower bound catches a search that was skipped or left out of the count, which an upper
    // bound alone would let pass.
    EXPECT_GE(evaluations, c.least) << c.what;
    EXPECT_LE(evaluations, c.most) << c.what;
  }
}

TEST(Marks, AMarkAtZeroIsPlusZero) {
  // A root reached from below 0 or a pole at -0 is written and sent at 0,
  // with no sign: the page and the driver print a mark's bits.
  const Coefficients kCurves[] = {{1, -1, 0, 0, 0, 0.5},
                                  {-1, 1, 0, 0, 0, 101},
                                  {1, -1, 0, 0, 1, -1},
                                  {0.25, 0.5, 0, 1, 0, 1.5}};
  for (const Coefficients& k : kCurves) {
    Canvas canvas;
    Marks marks;
    PlotCurve(kPower, k, canvas, &marks);
    for (const Mark& mark : marks) {
      // x == 0 holds for -0 as well as for +0, so only signbit can tell them apart. Marks away
      // from 0 may have either sign, and the name of the kind tells which mark failed.
      EXPECT_FALSE(mark.x == 0 && std::signbit(mark.x)) << MarkKindName(mark.kind);
    }
  }
}

TEST(Marks, NoneForAKindThatDrawsNothing) {
  Canvas canvas;
  // The list starts with a mark in it, so the test fails if PlotCurve returns without clearing
  // what an earlier plot left there. An empty list would not show the difference.
  Marks marks{{MarkKind::Root, 1, 0}};
  PlotCurve(CurveKind::Inert, {}, canvas, &marks);
  EXPECT_TRUE(marks.empty());
}

}  // namespace
}  // namespace plandrix
