#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

#include "numtext/numtext.h"
#include "plot/values.h"
#include "support/marks.h"

namespace plandrix {
namespace {

using exactvalue::ExactCoefficients;

constexpr CurveKind kPower = CurveKind::PowerOfLinear;
constexpr CurveKind kEquation = CurveKind::AbsoluteEquation;

// A plotted curve from the texts of a, b, c, d, e, n, with the marks its
// plot finds.
struct Curve {
  CurveKind kind;
  Coefficients k;
  ExactCoefficients exact;
  Marks marks;
};

Curve Plotted(CurveKind kind, std::array<const char*, 6> typed) {
  Curve curve{kind, {}, {}, {}};
  double Coefficients::*const parts[] = {&Coefficients::a, &Coefficients::b, &Coefficients::c,
                                         &Coefficients::d, &Coefficients::e, &Coefficients::n};
  for (std::size_t i = 0; i < typed.size(); ++i) {
    const double read = ToNumber(typed[i]);
    curve.k.*parts[i] = read;
    curve.exact.Of(parts[i]) = exactvalue::ReadExact(typed[i], false, read);
  }
  Canvas canvas;
  PlotCurve(kind, curve.k, canvas, &curve.marks);
  return curve;
}

// The trace follows the curve only where it is drawn: never where the
// formula is undefined or its value is past what the graph can hold, and it
// steps in hundredths unless a root or the intercept is within its snap (a
// pole never draws it). Its label is the true value at the x it writes.
TEST(Trace, FollowsTheCurveWhereItIsDrawn) {
  struct Case {
    const char* what;
    CurveKind kind;
    std::array<const char*, 6> typed;  // a, b, c, d, e, n
    double x;
    double snap;
    const char* label;  // empty where nothing shows
    std::optional<MarkKind> snapped = std::nullopt;
  } const cases[] = {
      {"x² at 0.5", kPower, {"1", "1", "0", "0", "0", "2"}, 0.5, 0, "(0.5, 0.25)"},
      {"x in hundredths", kPower, {"1", "1", "0", "0", "0", "1"}, 0.1234, 0, "(0.12, 0.12)"},
      {"x to the nearest hundredth",
       kPower,
       {"1", "1", "0", "0", "0", "1"},
       0.127,
       0,
       "(0.13, 0.13)"},
      {"the nearest of the marks within reach",
       kPower,
       {"1", "1", "0", "0", "-0.0001", "2"},
       -0.002,
       0.05,
       "(0, -0.0001)",
       MarkKind::Intercept},
      {"a point that only the doubles' rounding draws keeps their value",
       kPower,
       {"1", "0.1", "-0.3", "0", "0", "-1"},
       3,
       0,
       "(3, 1.8014398509482E+16)"},
      {"1/(x - 3) at its pole", kPower, {"1", "1", "-3", "0", "0", "-1"}, 3, 0, ""},
      {"x^1000 at 2, past the float range", kPower, {"1", "1", "0", "0", "0", "1000"}, 2, 0, ""},
      {"off the sampled range", kPower, {"1", "1", "0", "0", "0", "1"}, 8.5, 0, ""},
      {"off its left end", kPower, {"1", "1", "0", "0", "0", "1"}, -8.5, 0, ""},
      {"x - 8 at the range's right end",
       kPower,
       {"1", "1", "-8", "0", "0", "1"},
       8,
       0,
       "(8, 0)",
       MarkKind::Root},
      {"x + 8 at its left end",
       kPower,
       {"1", "1", "8", "0", "0", "1"},
       -8,
       0,
       "(-8, 0)",
       MarkKind::Root},
      {"snapped to the root within its reach",
       kPower,
       {"1", "1", "-3", "0", "0", "3"},
       3.004,
       0.01,
       "(3, 0)",
       MarkKind::Root},
      {"a root's y is 0, whatever the formula leaves at its x",
       kPower,
       {"1", "1", "0", "0", "-2", "2"},
       1.41,
       0.01,
       "(1.4142135623731, 0)",
       MarkKind::Root},
      {"snapped to a root past a midpoint",
       kPower,
       {"1", "1", "-0.12345678901234550001", "0", "0", "1"},
       0.12,
       0.01,
       "(0.123456789012346, 0)",
       MarkKind::Root},
      {"the pole within reach draws nothing",
       kPower,
       {"0.01", "1", "-3", "0", "0", "-1"},
       3.006,
       0.01,
       "(3.01, 1)"},
      {"snapped to the intercept",
       kEquation,
       {"3", "1", "2.7", "0", "8", "0"},
       0.004,
       0.01,
       "(0, 0.1)",
       MarkKind::Intercept},
      {"3|-0.5x + 0.7| + 2x at -4",
       kEquation,
       {"3", "-0.5", "0.7", "-2", "0", "0"},
       -4,
       0,
       "(-4, 0.1)"},
      {"a square root, correctly rounded",
       kPower,
       {"1", "1", "0", "0", "0", "0.5"},
       0.37,
       0,
       "(0.37, 0.608276253029822)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Curve curve = Plotted(c.kind, c.typed);
    const std::optional<Traced> traced = Trace(c.kind, curve.k, curve.marks, c.x, c.snap);
    ASSERT_EQ(traced.has_value(), *c.label != '\0');
    if (!traced) continue;
    EXPECT_EQ(traced->mark, c.snapped);
    EXPECT_EQ(TraceText(c.kind, curve.exact, *traced, false), c.label);
  }
}

// Each mark's label: a root's x as the marks found it, the intercept's y
// the formula's true value at 0.
TEST(MarkText, WritesEachMarksTrueValue) {
  struct Case {
    const char* what;
    CurveKind kind;
    std::array<const char*, 6> typed;
    std::vector<std::string> labels;  // in the marks' order
  } const cases[] = {
      {"1/(x - 3): its intercept and pole",
       kPower,
       {"1", "1", "-3", "0", "0", "-1"},
       {"(0, -0.333333333333333)", "(3, 0)"}},
      {"x² - 2: two roots, and the intercept",
       kPower,
       {"1", "1", "0", "0", "-2", "2"},
       {"(-1.4142135623731, 0)", "(0, -2)", "(1.4142135623731, 0)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Curve curve = Plotted(c.kind, c.typed);
    std::vector<std::string> labels;
    for (const Mark& mark : curve.marks)
      labels.push_back(MarkText(c.kind, curve.exact, mark, false));
    EXPECT_EQ(labels, c.labels);
  }
  // A root and a pole just past the midpoint of two 15-digit numbers, which
  // the double nearest them does not pass, read as their own rounding; and
  // a root that a solver's text left a unit off reads as the true one.
  struct Found {
    const char* what;
    CurveKind kind;
    std::array<const char*, 6> typed;
    Mark mark;
    const char* label;
  } const found[] = {
      {"a root past a midpoint",
       kPower,
       {"1", "1", "-0.12345678901234550001", "0", "0", "1"},
       {MarkKind::Root, 0.1234567890123455, 0},
       "(0.123456789012346, 0)"},
      {"a pole past a midpoint",
       kPower,
       {"1", "1", "-0.12345678901234550001", "0", "0", "-1"},
       {MarkKind::Pole, 0.1234567890123455, 0},
       "(0.123456789012346, 0)"},
      {"a root a unit off",
       kEquation,
       {"1", "0", "-5.02", "4", "5", "0"},
       {MarkKind::Root, 0.00499999999999999, 0},
       "(0.005, 0)"},
      {"a root on a midpoint, to the even digit",
       kPower,
       {"1", "1", "-0.1234567890123455", "0", "0", "1"},
       {MarkKind::Root, 0.1234567890123455, 0},
       "(0.123456789012346, 0)"},
      {"a root the curve touches, found a unit off",
       kPower,
       {"1", "1", "-0.005", "0", "0", "2"},
       {MarkKind::Root, 0.00500000000000001, 0},
       "(0.005, 0)"},
      {"a root the curve only touches, at no 15-digit number",
       kPower,
       {"1", "1", "-0.12345678901234550001", "0", "0", "2"},
       {MarkKind::Root, 0.1234567890123455, 0},
       "(0.123456789012345, 0)"},
  };
  for (const Found& c : found) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(MarkText(c.kind, Plotted(c.kind, c.typed).exact, c.mark, false), c.label);
  }
  // The marks found on the first curve read so as well.
  const Curve past = Plotted(kPower, {"1", "1", "-0.12345678901234550001", "0", "0", "1"});
  ASSERT_FALSE(past.marks.empty());
  EXPECT_EQ(MarkText(kPower, past.exact, past.marks.back(), false), "(0.123456789012346, 0)");
  // 3|x + 2.7| - 8, whose doubles leave 0.0999999999999996 at 0.
  const Curve curve = Plotted(kEquation, {"3", "1", "2.7", "0", "8", "0"});
  for (const Mark& mark : curve.marks) {
    if (mark.kind == MarkKind::Intercept) {
      EXPECT_EQ(MarkText(kEquation, curve.exact, mark, false), "(0, 0.1)");
    }
  }
}

// In Eastern Arabic digits each number of a label stands in its own
// left-to-right isolate, so that its sign and point keep their order.
TEST(PointText, IsolatesEachEasternNumber) {
  const Curve curve = Plotted(kPower, {"0.01", "1", "-3", "0", "0", "-1"});
  const std::optional<Traced> traced = Trace(kPower, curve.k, curve.marks, 3.006, 0.01);
  ASSERT_TRUE(traced);
  EXPECT_EQ(Marked(TraceText(kPower, curve.exact, *traced, true)), "(⟨٣٫٠١⟩, ⟨١⟩)");
  const Mark intercept = curve.marks.front();
  ASSERT_EQ(intercept.kind, MarkKind::Intercept);
  EXPECT_EQ(Marked(MarkText(kPower, curve.exact, intercept, true)),
            "(⟨٠⟩, ⟨-٠٫٠٠٣٣٣٣٣٣٣٣٣٣٣٣٣٣٣⟩)");
  EXPECT_EQ(PointText("-1.5", "2", false), "(-1.5, 2)");
}

}  // namespace
}  // namespace plandrix
