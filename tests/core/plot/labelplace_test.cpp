#include "plot/labelplace.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace plandrix {
namespace {

// The graph in a client area of the window's proportions, its labels as
// wide as "(0, -0.333333)" in a 9-point font.
constexpr double kWidth = 1140, kHeight = 570;
constexpr double kClearance = 6;
constexpr LabelSize kLabel{84, 15};

// A digit under the x axis at each whole x, as the sheet draws its ticks.
std::vector<PixelBox> TickLabels(const Canvas& canvas) {
  std::vector<PixelBox> ticks;
  for (int x = -7; x <= 7; ++x) {
    if (x == 0) continue;
    const PixelPoint at = canvas.ToPixel({float(x), 0}, kWidth, kHeight);
    ticks.push_back({at.column - 5, at.row + 8, 10, 15});
  }
  return ticks;
}

LabelFrame Frame(const Canvas& canvas, std::span<const PixelBox> covers = {}) {
  const PixelPoint top_left = canvas.ToPixel({-8, 6}, kWidth, kHeight);
  const PixelPoint bottom_right = canvas.ToPixel({8, -8}, kWidth, kHeight);
  return {kWidth, kHeight,
          PixelBox{top_left.column, top_left.row, bottom_right.column - top_left.column,
                   bottom_right.row - top_left.row},
          kClearance, covers};
}

// The curve sampled every 0.01 from -8 to 8, a run broken where it has no value.
Canvas Plotted(const std::function<double(double)>& f) {
  Canvas canvas;
  SetUpGraph(canvas);
  for (int i = -800; i <= 800; ++i) {
    const double x = i / 100.0, y = f(x);
    if (std::isfinite(y) && std::abs(y) < 1e4) {
      canvas.PlotPoint(x, y);
    } else {
      canvas.BreakRun();
    }
  }
  return canvas;
}

bool Inside(UserPoint p, const PixelBox& box, const Canvas& canvas) {
  const PixelPoint at = canvas.ToPixel(p, kWidth, kHeight);
  return at.column > box.left && at.column < box.right() && at.row > box.top &&
         at.row < box.bottom();
}

// What the box has in its way: the curve's points sampled a hundred times
// finer, and the axes' points.
std::string InTheWay(const Canvas& canvas, const std::function<double(double)>& f,
                     const PixelBox& box) {
  std::string why;
  for (int i = -80000; i <= 80000; ++i) {
    const double x = i / 10000.0, y = f(x);
    if (std::isfinite(y) && Inside({float(x), float(y)}, box, canvas)) {
      why += "curve at x = " + std::to_string(x) + "; ";
      break;
    }
    if (Inside({float(x), 0}, box, canvas)) {
      why += "x axis; ";
      break;
    }
  }
  for (int i = -8000; i <= 8000; ++i) {
    if (Inside({0, float(i / 1000.0)}, box, canvas)) {
      why += "y axis; ";
      break;
    }
  }
  return why;
}

struct MarkCase {
  const char* name;
  std::function<double(double)> f;
  Mark mark;
};

TEST(PlaceMarkLabels, TakesASideThatTheCurveAndTheAxesLeaveClear) {
  const MarkCase cases[] = {
      {"sqrt(x - 2) - 1 at its root",
       [](double x) { return std::sqrt(x - 2) - 1; },
       {MarkKind::Root, 3, 0}},
      {"1/(x - 3) at its intercept",
       [](double x) { return 1 / (x - 3); },
       {MarkKind::Intercept, 0, -1.0 / 3}},
      {"|2x - 3| - 5 at its intercept",
       [](double x) { return std::abs(2 * x - 3) - 5; },
       {MarkKind::Intercept, 0, -2}},
      {"|2x - 3| - 5 at a root",
       [](double x) { return std::abs(2 * x - 3) - 5; },
       {MarkKind::Root, -1, 0}},
      {"x^3 at the origin", [](double x) { return x * x * x; }, {MarkKind::Root, 0, 0}},
  };
  for (const MarkCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Canvas canvas = Plotted(c.f);
    const std::vector<PixelBox> ticks = TickLabels(canvas);
    const LabelFrame frame = Frame(canvas, ticks);
    const Mark marks[] = {c.mark};
    const std::vector<PixelBox> boxes = PlaceMarkLabels(canvas, frame, marks, {&kLabel, 1});
    ASSERT_EQ(boxes.size(), 1u);
    const PixelBox& box = boxes[0];
    EXPECT_EQ(InTheWay(canvas, c.f, box), "");
    EXPECT_TRUE(frame.area.Contains(box));
    for (const PixelBox& tick : ticks) EXPECT_FALSE(tick.Intersects(box));
    // Beside the dot: an edge of the box within two lines of it.
    const PixelPoint dot = canvas.ToPixel({float(c.mark.x), float(c.mark.y)}, kWidth, kHeight);
    const double dx = std::max({box.left - dot.column, dot.column - box.right(), 0.0});
    const double dy = std::max({box.top - dot.row, dot.row - box.bottom(), 0.0});
    EXPECT_LE(std::hypot(dx, dy), (kClearance + 2 * kLabel.height) * 1.5);
  }
}

TEST(PlaceMarkLabels, KeepsLabelsOffEachOtherAndSkipsPolesAndMarksOffTheScale) {
  // Two roots a tenth apart, a pole and a root past the graph's right end.
  const Canvas canvas = Plotted([](double x) { return (x - 1) * (x - 1.1); });
  const Mark marks[] = {{MarkKind::Root, 1, 0},
                        {MarkKind::Root, 1.1, 0},
                        {MarkKind::Pole, 2, 0},
                        {MarkKind::Root, 40, 0}};
  const LabelSize sizes[] = {kLabel, kLabel, kLabel, kLabel};
  const std::vector<PixelBox> boxes = PlaceMarkLabels(canvas, Frame(canvas), marks, sizes);
  ASSERT_EQ(boxes.size(), 4u);
  EXPECT_FALSE(boxes[0].Intersects(boxes[1]));
  EXPECT_EQ(boxes[2], PixelBox{});
  EXPECT_EQ(boxes[3], PixelBox{});
}

TEST(PlaceLabel, StaysInsideTheGraphWhereThePointLeavesIt) {
  const Canvas canvas = Plotted([](double x) { return std::log(x); });
  const LabelFrame frame = Frame(canvas);
  struct Case {
    const char* name;
    UserPoint at;
  };
  const Case cases[] = {
      {"far below", {0.0001f, -9.2f}},
      {"far below, at the left end", {-8, -30}},
      {"above the top", {3, 12}},
      {"in a corner", {8, -8}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PixelPoint dot = canvas.ToPixel(c.at, kWidth, kHeight);
    const PixelBox box = PlaceLabel(canvas, frame, dot, kLabel.width, kLabel.height, {});
    EXPECT_TRUE(frame.area.Contains(box));
    // Beside the point where it crosses the edge, not across the graph.
    const double nearest_row = std::clamp(dot.row, frame.area.top, frame.area.bottom());
    EXPECT_LE(std::abs((box.top + box.bottom()) / 2 - nearest_row),
              kLabel.height + kClearance + 0.01);
  }
}

}  // namespace
}  // namespace plandrix
