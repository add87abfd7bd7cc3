/*
 * Pins down how a Canvas stores a plot and maps it to pixels. SetUpGraph gives the scale, colour
 * and axes; PlotPoint then adds points in drawing order, and BreakRun or a rejected point ends the
 * current run, so that no line joins the points on either side. ToPixel takes the client size on
 * each call, so the stored points stay in user units whatever the window's size.
 */
#include "plot/canvas.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace plandrix {
namespace {

Canvas GraphCanvas() {
  Canvas canvas;
  SetUpGraph(canvas);
  return canvas;
}

TEST(SetUpGraph, GivesTheGraphsScaleColourAndAxes) {
  Canvas canvas = GraphCanvas();
  // The order is left, top, right, bottom: 38 units wide and 19 high, with y growing upwards.
  EXPECT_EQ(canvas.scale(), (UserScale{-8, 6, 30, -13}));
  EXPECT_EQ(canvas.colour(), (Rgb{0x00, 0xFF, 0x00}));
  EXPECT_EQ(canvas.x_axis(), (UserLine{{-8, 0}, {8, 0}}));
  // The upper end, 8, lies above the top of the scale, 6, so part of this axis is out of view.
  EXPECT_EQ(canvas.y_axis(), (UserLine{{0, -8}, {0, 8}}));
  EXPECT_TRUE(canvas.points().empty());
}

struct MappingCase {
  const char* name;
  UserPoint point;
  double width, height;
  double column, row;
};

// The column is (x + 8) / 38 * width and the row is (6 - y) / 19 * height. For (0, 8) in 380 x 190
// that is 8 / 38 * 380 = 80 and -2 / 19 * 190 = -20: results outside the area are not clamped.
TEST(Canvas, MapsUserUnitsOntoAClientAreaOfAnySize) {
  const MappingCase cases[] = {
      {"origin, 38 x 19", {0, 0}, 38, 19, 8, 6},
      {"origin, 1024 x 700", {0, 0}, 1024, 700, 8.0 / 38 * 1024, 6.0 / 19 * 700},
      {"top-left corner", {-8, 6}, 1024, 700, 0, 0},
      {"bottom-right corner", {30, -13}, 1024, 700, 1024, 700},
      {"y axis top end is above the top edge", {0, 8}, 380, 190, 80, -20},
      {"x axis right end", {8, 0}, 380, 190, 160, 60},
  };
  Canvas canvas = GraphCanvas();
  for (const MappingCase& c : cases) {
    SCOPED_TRACE(c.name);
    PixelPoint at = canvas.ToPixel(c.point, c.width, c.height);
    EXPECT_DOUBLE_EQ(at.column, c.column);
    EXPECT_DOUBLE_EQ(at.row, c.row);
  }
}

TEST(Canvas, NarrowsPointsToSinglePrecisionAndKeepsThoseOutOfView) {
  Canvas canvas = GraphCanvas();
  canvas.PlotPoint(0.1, -1331);
  // Floats just below 8 are about 5E-7 apart, so the excess of 2E-12 disappears and 7.999f
  // remains.
  canvas.PlotPoint(7.999000000002012, 1e30);
  ASSERT_EQ(canvas.points().size(), 2u);
  EXPECT_EQ(canvas.points()[0], (UserPoint{0.1f, -1331.0f}));
  EXPECT_EQ(canvas.points()[1], (UserPoint{7.999f, 1e30f}));
}

TEST(Canvas, SkipsAPointWhoseNarrowedCoordinateIsNotFinite) {
  const double too_big = 1e39;  // finite as a double, infinite as a float
  const double cases[][2] = {
      {0, too_big},
      {0, -too_big},
      {too_big, 0},
      {0, std::numeric_limits<double>::quiet_NaN()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c[0]) + ", " + std::to_string(c[1]));
    Canvas canvas = GraphCanvas();
    canvas.PlotPoint(c[0], c[1]);
    EXPECT_TRUE(canvas.points().empty());
    // A rejected point must not open a run, or an empty one would be left behind.
    EXPECT_EQ(canvas.run_count(), 0u);
  }
  Canvas canvas = GraphCanvas();
  canvas.PlotPoint(0, 3.4e38);  // just inside the float range
  EXPECT_EQ(canvas.points().size(), 1u);
}

std::vector<std::size_t> RunSizes(const Canvas& canvas) {
  std::vector<std::size_t> sizes;
  for (std::size_t i = 0; i < canvas.run_count(); ++i) sizes.push_back(canvas.run(i).size());
  return sizes;
}

TEST(Canvas, SplitsThePointsIntoRunsAtGapsAndSkippedPoints) {
  Canvas canvas = GraphCanvas();
  canvas.BreakRun();  // a gap before any point starts nothing
  canvas.PlotPoint(1, 1);
  canvas.PlotPoint(2, 2);
  canvas.BreakRun();
  canvas.BreakRun();  // two failures in a row are one gap
  canvas.PlotPoint(3, 3);
  canvas.PlotPoint(4, 1e39);  // not kept, so also a gap
  canvas.PlotPoint(5, 5);
  canvas.BreakRun();  // a gap at the end leaves no empty run
  // The runs are {1, 2}, {3} and {5}; the point at x = 4 is dropped and only separates its
  // neighbours.
  EXPECT_EQ(RunSizes(canvas), (std::vector<std::size_t>{2, 1, 1}));
  EXPECT_EQ(canvas.run(1)[0], (UserPoint{3, 3}));
  EXPECT_EQ(canvas.run(2)[0], (UserPoint{5, 5}));
  EXPECT_EQ(canvas.points().size(), 4u);
}

TEST(Canvas, ClearingErasesPointsAndRunsButKeepsTheSetUp) {
  Canvas canvas = GraphCanvas();
  canvas.PlotPoint(1, 1);
  canvas.BreakRun();
  canvas.PlotPoint(2, 2);
  // Called with one finished run and one still open, so both have to go.
  canvas.ClearPlot();
  EXPECT_TRUE(canvas.points().empty());
  EXPECT_EQ(canvas.run_count(), 0u);
  EXPECT_EQ(canvas.x_axis(), (UserLine{{-8, 0}, {8, 0}}));
  EXPECT_EQ(canvas.y_axis(), (UserLine{{0, -8}, {0, 8}}));
  EXPECT_EQ(canvas.scale(), (UserScale{-8, 6, 30, -13}));

  // The first point after clearing starts a fresh run, not a continuation.
  canvas.PlotPoint(3, 3);
  EXPECT_EQ(RunSizes(canvas), (std::vector<std::size_t>{1}));
}

}  // namespace
}  // namespace plandrix
