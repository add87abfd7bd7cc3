/*
 * Follows a curve from the texts in the boxes to the points on the canvas. Type fills boxes by
 * number, Press hands them to PlotFamily, and ExpectCurve compares the points with heights worked
 * out separately from SampleXs and Plain15, exactly to the float. Boxes and canvas last for a
 * whole test, so Type changes only the boxes it names and each press replaces the previous plot.
 * Two sorts of failure are kept apart: an unreadable box raises an error that names it, while
 * arithmetic that fails at a sample just leaves a gap.
 */
#include "plot/plotter.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "numtext/runerror.h"
#include "panels/lookup.h"
#include "support/raised.h"

namespace plandrix {
namespace {

using Typing = std::vector<std::pair<int, std::string>>;

// 1, 1, -3, 3, 0, 0 in the quadratic panel: the cubic (x - 3)^3.
const Typing kCubic = {{8, "1"}, {9, "1"}, {10, "-3"}, {13, "3"}, {11, "0"}, {12, "0"}};
// The absolute-value panel's 1, 2, -3, 0, 5: |2x - 3| - 5, with roots -1 and 4.
const Typing kAbsolute = {{1, "1"}, {2, "2"}, {3, "-3"}, {4, "0"}, {5, "5"}};
// In the order a, b, c, n, d, e, with the power in box 19: the curve |(x - 3)^2|.
const Typing kRational = {{14, "1"}, {15, "1"}, {16, "-3"}, {19, "2"}, {17, "0"}, {18, "0"}};

// x at every sample: -8, then the step added to the running value.
std::vector<double> SampleXs() {
  std::vector<double> xs;
  // 0.001 has no exact binary form, so the rounding errors add up and the values differ in their
  // last bits from -8 + i * 0.001. Computing x from an index would break the exact comparisons
  // below. The loop gives 16000 values.
  for (double x = -8; x <= 8; x += 0.001) xs.push_back(x);
  return xs;
}

// The pass through the 15-digit text, by another road than the plotter's.
double Plain15(double v) {
  char buf[40];
  // The longest result has a sign, a digit, a point, 14 more digits and an exponent such as E-308:
  // 22 characters, well within the buffer.
  std::snprintf(buf, sizeof buf, "%.15G", v);
  return std::strtod(buf, nullptr);
}

// The test framework builds a new fixture for each test, so each one starts with empty boxes and a
// canvas without points.
class PlotterTest : public ::testing::Test {
 protected:
  void Type(const Typing& typing) {
    // Box numbers are not array positions, so each goes through TextBox and Index.
    for (const auto& [n, text] : typing) boxes_[static_cast<std::size_t>(Index(TextBox(n)))] = text;
  }
  // The plot button, with the family's boxes as the panel table reads them.
  void Press(CurveKind kind) { PlotFamily(kind, boxes_, canvas_); }
  const std::vector<UserPoint>& points() const { return canvas_.points(); }

  // Compares the points with the height expected at each sample (none: no
  // point there), stopping at the first difference.
  void ExpectCurve(const std::function<std::optional<double>(double)>& height) {
    // Heights are narrowed to float just as the canvas does it. A height beyond the float range
    // would still be counted here although the canvas drops such a point, so the expected function
    // must return none for it.
    std::vector<UserPoint> want;
    for (double x : SampleXs()) {
      if (auto y = height(x)) want.push_back({static_cast<float>(x), static_cast<float>(*y)});
    }
    // The sizes must match before the loop indexes both lists. A failed ASSERT leaves only this
    // helper; the calling test goes on.
    ASSERT_EQ(points().size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
      SCOPED_TRACE("point " + std::to_string(i));
      EXPECT_EQ(points()[i].x, want[i].x);
      EXPECT_EQ(points()[i].y, want[i].y);
      // HasFailure covers the whole test so far, not this point alone. After one case of a table
      // has failed, later cases stop after their first point.
      if (HasFailure()) return;
    }
  }

  std::array<std::string, kBoxCount> boxes_;
  Canvas canvas_;
};

TEST_F(PlotterTest, CubicSetsAPointAtEveryOneOf16000Samples) {
  Type(kCubic);
  Press(CurveKind::PowerOfLinear);
  ExpectCurve([](double x) { return Plain15(1 * std::pow(1 * x + -3, 3)) + Plain15(0 * x + 0); });
  EXPECT_EQ(canvas_.run_count(), 1u);
  ASSERT_FALSE(points().empty());
  // (-8 - 3)^3 is -1331, far below the visible scale but kept all the same.
  EXPECT_EQ(points().front(), (UserPoint{-8, -1331}));
}

// Both heights are plain function pointers, so the lambdas in the table can't capture anything and
// repeat the numbers of their typing. A change to one has to be made in the other.
struct PassCase {
  const char* name;
  CurveKind kind;
  Typing typing;
  double (*height)(double x);    // with each marked term passed through text
  double (*unpassed)(double x);  // the same heights computed straight through
};

TEST_F(PlotterTest, EachMarkedTermPassesThroughTextBeforeItIsUsed) {
  // Terms that cancel but for their last bits: with the pass through text the
  // height is mostly exactly 0, straight through it mostly is not.
  const PassCase cases[] = {
      {"quadratic: both terms",
       CurveKind::PowerOfLinear,
       {{8, "0.1"}, {9, "3"}, {10, "0"}, {13, "1"}, {11, "-0.3"}, {12, "0"}},
       [](double x) { return Plain15(0.1 * std::pow(3 * x + 0, 1)) + Plain15(-0.3 * x + 0); },
       [](double x) { return 0.1 * (3 * x) + -0.3 * x; }},
      // A 15-digit u, raised to the power 1E8, differs from the unrounded one
      // in the seventh digit.
      {"rational: u",
       CurveKind::AbsolutePower,
       {{14, "1"}, {15, "1.23456789012345E-9"}, {16, "1"}, {19, "1E8"}, {17, "0"}, {18, "0"}},
       [](double x) {
         // This family rounds three times: the base before it is raised, the linear term, and the
         // finished sum. The power times a goes into the sum unrounded.
         return Plain15(std::fabs(std::pow(Plain15(1.23456789012345e-9 * x + 1), 1e8)) * 1 +
                        Plain15(0 * x + 0));
       },
       [](double x) { return std::pow(1.23456789012345e-9 * x + 1, 1e8); }},
      {"rational: linear term",
       CurveKind::AbsolutePower,
       {{14, "10"}, {15, "0.1"}, {16, "0.2"}, {19, "1"}, {17, "-1"}, {18, "-2"}},
       [](double x) {
         // 10 * |0.1x + 0.2| cancels against -x - 2 wherever x is above -2. The second function
         // keeps the other roundings and leaves out only the linear term's, so the difference
         // comes from that one alone.
         return Plain15(std::fabs(std::pow(Plain15(0.1 * x + 0.2), 1)) * 10 + Plain15(-1 * x + -2));
       },
       [](double x) { return Plain15(std::fabs(Plain15(0.1 * x + 0.2)) * 10 + (-1 * x + -2)); }},
      {"absolute: both sides and x times b",
       CurveKind::AbsoluteEquation,
       {{1, "1"}, {2, "3"}, {3, "0.1"}, {4, "3"}, {5, "0.1"}},
       [](double x) { return Plain15(1 * std::fabs(Plain15(x * 3) + 0.1)) - Plain15(x * 3 + 0.1); },
       [](double x) { return std::fabs(x * 3 + 0.1) - (x * 3 + 0.1); }},
  };
  for (const PassCase& c : cases) {
    SCOPED_TRACE(c.name);
    Type(c.typing);
    Press(c.kind);
    ExpectCurve(c.height);
    int unpassed_differs = 0;
    for (double x : SampleXs()) {
      // Compared as floats, since a difference that narrowing removes could not be seen in the
      // stored points. Each sample that differs adds 1.
      unpassed_differs += static_cast<float>(c.unpassed(x)) != static_cast<float>(c.height(x));
    }
    EXPECT_GT(unpassed_differs, 100) << "the case must tell the two ways apart";
  }
}

TEST_F(PlotterTest, TheLastSampleLiesJustAbove7999AndNoneAt8) {
  // y = x - 7.999 shows the running x at double precision near the end.
  Type({{8, "0"}, {9, "1"}, {10, "0"}, {13, "1"}, {11, "1"}, {12, "-7.999"}});
  Press(CurveKind::PowerOfLinear);
  ASSERT_EQ(points().size(), 16000u);
  double last = SampleXs().back();
  EXPECT_GT(last, 7.999);
  // The subtraction is done in double before narrowing, so the tiny excess over 7.999 survives as
  // a small positive y, though it is lost in the stored x.
  EXPECT_EQ(points().back().y, static_cast<float>(Plain15(last - 7.999)));
  EXPECT_GT(points().back().y, 0) << "-8 + 15999 * 0.001 would land on 7.999 itself";
  // The sample before the last is near 7.998, so its y is about -0.001.
  EXPECT_LT(points()[15998].y, 0);
}

struct HalfPowerCase {
  CurveKind kind;
  Typing typing;
};

TEST_F(PlotterTest, FractionalPowerOfANegativeBaseLeavesAGapNotAFlatRun) {
  const HalfPowerCase cases[] = {
      {CurveKind::PowerOfLinear,
       {{8, "1"}, {9, "1"}, {10, "-3"}, {13, "0.5"}, {11, "0"}, {12, "0"}}},
      {CurveKind::AbsolutePower,
       {{14, "1"}, {15, "1"}, {16, "-3"}, {19, "0.5"}, {17, "0"}, {18, "0"}}},
  };
  for (const HalfPowerCase& c : cases) {
    SCOPED_TRACE(CurveKindName(c.kind));
    Type(c.typing);
    Press(c.kind);
    ExpectCurve([](double x) -> std::optional<double> {
      // A negative base has no real square root. The running x passes 3 at sample 11000, a hair
      // above it, so the curve begins there and not one sample later.
      if (x - 3 < 0) return std::nullopt;
      // One formula serves both kinds, although only the absolute power rounds its base: the two
      // agree once narrowed to float.
      return Plain15(std::pow(Plain15(x - 3), 0.5)) + 0;
    });
    // The first x is slightly above 3 as a double but narrows to exactly 3.0f, so equality has to
    // be allowed.
    for (const UserPoint& p : points()) ASSERT_GE(p.x, 3.0f);
    // The gap comes before the first point, so it must not leave an empty run in front.
    EXPECT_EQ(canvas_.run_count(), 1u);
  }
}

struct PoleCase {
  CurveKind kind;
  Typing typing;
};

TEST_F(PlotterTest, DivisionByZeroAtOneSampleIsOneGap) {
  // The base is exactly 0 only at the sample nearest 3, whose running x is
  // 3.0000000000007865.
  const PoleCase cases[] = {
      {CurveKind::PowerOfLinear,
       {{8, "1"}, {9, "1"}, {10, "-3.0000000000007865"}, {13, "-1"}, {11, "0"}, {12, "0"}}},
      {CurveKind::AbsolutePower,
       {{14, "1"}, {15, "1"}, {16, "-3.0000000000007865"}, {19, "-1"}, {17, "0"}, {18, "0"}}},
  };
  for (const PoleCase& c : cases) {
    SCOPED_TRACE(CurveKindName(c.kind));
    // The typed c has 17 significant digits, and all of them count: read at 15 digits it would
    // miss the sample's x, the base would not be 0 and there would be no gap.
    Type(c.typing);
    Press(c.kind);
    // Samples 0 to 10999 form the first run, sample 11000 is the pole, and 11001 to 15999 form the
    // second: 11000 + 4999 = 15999 points.
    ASSERT_EQ(points().size(), 15999u);
    ASSERT_EQ(canvas_.run_count(), 2u);
    EXPECT_EQ(canvas_.run(0).size(), 11000u);
    EXPECT_EQ(canvas_.run(0).back().x, static_cast<float>(SampleXs()[10999]));
    EXPECT_EQ(canvas_.run(1).front().x, static_cast<float>(SampleXs()[11001]));
  }
}

TEST_F(PlotterTest, AbsoluteFamilyCrossesTheXAxisAtTheEquationsRoots) {
  Type(kAbsolute);
  Press(CurveKind::AbsoluteEquation);
  ExpectCurve(
      [](double x) { return Plain15(1 * std::fabs(Plain15(x * 2) + -3)) - Plain15(x * 0 + 5); });
  std::vector<std::pair<float, float>> crossings;  // the x before and after a change of sign
  for (std::size_t i = 1; i < points().size(); ++i) {
    // A height of exactly 0 counts as not negative, so a sample that hits a root is still one
    // crossing. The curve is positive before -1, negative up to 4 and positive again, which gives
    // two.
    if ((points()[i - 1].y < 0) != (points()[i].y < 0)) {
      crossings.push_back({points()[i - 1].x, points()[i].x});
    }
  }
  ASSERT_EQ(crossings.size(), 2u);
  EXPECT_LT(crossings[0].first, -1.0f);
  // The sample after the change may narrow to the root itself, so equality is allowed on this side
  // only.
  EXPECT_GE(crossings[0].second, -1.0f);
  EXPECT_LT(crossings[1].first, 4.0f);
  EXPECT_GE(crossings[1].second, 4.0f);
}

// The lenient reading takes the number at the front, skips blanks and gives 0 where there is none:
// "-3abc" is -3, "- 3" is -3 and "1,5" is 1. The strict boxes reject such text.
struct LenientCase {
  const char* text3;
  const char* same_as;
};

TEST_F(PlotterTest, ThirdCoefficientOfTheAbsoluteFamilyIsReadLeniently) {
  const LenientCase cases[] = {
      {"", "0"}, {"   ", "0"}, {"abc", "0"}, {"-3abc", "-3"}, {"- 3", "-3"}, {"1,5", "1"},
  };
  for (const LenientCase& c : cases) {
    SCOPED_TRACE(std::string("Text3 \"") + c.text3 + "\"");
    Type(kAbsolute);
    Type({{3, c.same_as}});
    Press(CurveKind::AbsoluteEquation);
    // A copy, because points() refers to the canvas, which the next press overwrites.
    std::vector<UserPoint> want = points();
    Type({{3, c.text3}});
    Press(CurveKind::AbsoluteEquation);
    // Guards against two empty plots passing as equal.
    EXPECT_EQ(points().size(), 16000u);
    EXPECT_TRUE(points() == want);
  }
}

// spoil is typed over boxes that are all readable, and box is the name the error must carry. Where
// two are spoiled, it is the one read first: Text8 before Text13, but Text19 before Text14, so the
// reading order is part of what is tested.
struct UnreadableCase {
  const char* name;
  CurveKind kind;
  Typing spoil;
  const char* box;
  ErrorKind error;
};

TEST_F(PlotterTest, AnUnreadableBoxIsReportedWithItsNameAndNothingIsDrawn) {
  const UnreadableCase cases[] = {
      {"quadratic a empty", CurveKind::PowerOfLinear, {{8, ""}}, "Text8", ErrorKind::NotANumber},
      {"quadratic b empty", CurveKind::PowerOfLinear, {{9, ""}}, "Text9", ErrorKind::NotANumber},
      {"quadratic c blank",
       CurveKind::PowerOfLinear,
       {{10, "  "}},
       "Text10",
       ErrorKind::NotANumber},
      {"quadratic n text",
       CurveKind::PowerOfLinear,
       {{13, "two"}},
       "Text13",
       ErrorKind::NotANumber},
      {"quadratic d comma",
       CurveKind::PowerOfLinear,
       {{11, "1,5"}},
       "Text11",
       ErrorKind::NotANumber},
      {"quadratic e empty", CurveKind::PowerOfLinear, {{12, ""}}, "Text12", ErrorKind::NotANumber},
      {"quadratic: first read of two",
       CurveKind::PowerOfLinear,
       {{13, ""}, {8, ""}},
       "Text8",
       ErrorKind::NotANumber},
      {"quadratic a out of range",
       CurveKind::PowerOfLinear,
       {{8, "1E999"}},
       "Text8",
       ErrorKind::Overflow},
      {"rational a empty", CurveKind::AbsolutePower, {{14, ""}}, "Text14", ErrorKind::NotANumber},
      {"rational b empty", CurveKind::AbsolutePower, {{15, ""}}, "Text15", ErrorKind::NotANumber},
      {"rational c text", CurveKind::AbsolutePower, {{16, "3x"}}, "Text16", ErrorKind::NotANumber},
      {"rational d empty", CurveKind::AbsolutePower, {{17, ""}}, "Text17", ErrorKind::NotANumber},
      {"rational e empty", CurveKind::AbsolutePower, {{18, ""}}, "Text18", ErrorKind::NotANumber},
      {"rational n empty", CurveKind::AbsolutePower, {{19, ""}}, "Text19", ErrorKind::NotANumber},
      {"rational: power read before scale",
       CurveKind::AbsolutePower,
       {{14, ""}, {19, ""}},
       "Text19",
       ErrorKind::NotANumber},
      {"absolute a empty", CurveKind::AbsoluteEquation, {{1, ""}}, "Text1", ErrorKind::NotANumber},
      {"absolute b empty", CurveKind::AbsoluteEquation, {{2, ""}}, "Text2", ErrorKind::NotANumber},
      {"absolute d text", CurveKind::AbsoluteEquation, {{4, "d"}}, "Text4", ErrorKind::NotANumber},
      {"absolute e empty", CurveKind::AbsoluteEquation, {{5, ""}}, "Text5", ErrorKind::NotANumber},
      {"absolute c out of range",
       CurveKind::AbsoluteEquation,
       {{3, "1E999"}},
       "Text3",
       ErrorKind::Overflow},
  };
  for (const UnreadableCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Empties the boxes and fills in all three families again, so nothing spoiled by the previous
    // case is left to be reported in place of this one.
    boxes_ = {};
    Type(kCubic);
    Type(kRational);
    Type(kAbsolute);
    Press(c.kind);
    // There has to be a curve first; otherwise the empty canvas after the error would not show
    // that the old plot was erased.
    ASSERT_FALSE(points().empty());
    Type(c.spoil);
    ExpectRaised(RaisedBy([&] { Press(c.kind); }), c.error, c.box);
    EXPECT_EQ(points().size(), 0u);
    EXPECT_EQ(canvas_.run_count(), 0u);
  }
}

TEST_F(PlotterTest, FailuresOfTheArithmeticAreSilentGaps) {
  // Every sample overflows: nothing to draw, but the boxes are numbers.
  Type({{8, "1E300"}, {9, "1E300"}, {10, "0"}, {13, "2"}, {11, "0"}, {12, "0"}});
  // Overflow in the heights stays silent, unlike a box that is itself out of range, such as
  // "1E999", which raises Overflow.
  EXPECT_NO_THROW(Press(CurveKind::PowerOfLinear));
  // At an x of exactly 0 the height would be 0 and give a point. The running x misses 0 by a
  // rounding error, and with factors of 1E300 even that overflows.
  EXPECT_EQ(points().size(), 0u);
}

TEST_F(PlotterTest, AKindThatIsNotAFamilyOnlyClears) {
  Type(kCubic);
  Type(kRational);
  Type(kAbsolute);
  for (CurveKind kind : {CurveKind::Inert, CurveKind::Unset}) {
    SCOPED_TRACE(std::string("CurveKind \"").append(CurveKindName(kind)) + "\"");
    // Draws a real curve before each kind, so the empty canvas below must come from the press that
    // follows.
    Press(CurveKind::AbsoluteEquation);
    ASSERT_FALSE(points().empty());
    EXPECT_NO_THROW(Press(kind));
    EXPECT_EQ(points().size(), 0u);
  }
}

TEST_F(PlotterTest, AKindThatIsNotAFamilyReadsNoBox) {
  // Empty boxes everywhere: the start-up kind must not report any of them.
  EXPECT_NO_THROW(Press(CurveKind::Inert));
  EXPECT_EQ(points().size(), 0u);
}

}  // namespace
}  // namespace plandrix
