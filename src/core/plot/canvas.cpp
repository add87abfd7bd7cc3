/*
 * Stores the plotted curve as points split into runs at its gaps, and maps user units to pixels
 * for a painter. A break only sets a flag, and the next kept point opens the run, so repeated
 * breaks leave no empty run.
 */
#include "plot/canvas.h"

#include <cmath>

namespace plandrix {

void Canvas::ClearPlot() {
  points_.clear();
  run_starts_.clear();
  run_ended_ = true;
}

void Canvas::PlotPoint(double x, double y) {
  if (!Plottable(x, y)) {
    run_ended_ = true;
    return;
  }
  if (run_ended_) {
    run_starts_.push_back(points_.size());
    run_ended_ = false;
  }
  points_.push_back({static_cast<float>(x), static_cast<float>(y)});
}

std::span<const UserPoint> Canvas::run(std::size_t i) const {
  std::size_t first = run_starts_[i];
  // The last run has no successor, so it ends with the points; i must be below run_count().
  std::size_t end = i + 1 < run_starts_.size() ? run_starts_[i + 1] : points_.size();
  return std::span<const UserPoint>(points_).subspan(first, end - first);
}

PixelPoint Canvas::ToPixel(UserPoint p, double width, double height) const {
  double sw = scale_.right - scale_.left;
  double sh = scale_.top - scale_.bottom;
  // Rows grow downwards, hence top minus y. In the design's scale at 380 x 190 pixels, the origin
  // lands at column 80, row 60.
  return {(p.x - scale_.left) / sw * width, (scale_.top - p.y) / sh * height};
}

UserScale GraphScale(Notation notation) {
  constexpr UserScale kDesign{-8, 6, 30, -13};
  if (RightToLeft(notation)) return kDesign;
  // Each x lands where -x lands in the design.
  return {-kDesign.right, kDesign.top, -kDesign.left, kDesign.bottom};
}

void SetUpGraph(Canvas& canvas, Notation notation) {
  canvas.SetScale(GraphScale(notation));
  canvas.SetDrawColour({0x00, 0xFF, 0x00});
  canvas.PlaceXAxis({{-8, 0}, {8, 0}});
  canvas.PlaceYAxis({{0, -8}, {0, 8}});
}

}  // namespace plandrix
