#include "plot/canvas.h"

#include <cmath>

namespace plandrix {

void Canvas::PlotPoint(double x, double y) {
  auto fx = static_cast<float>(x);
  auto fy = static_cast<float>(y);
  if (!std::isfinite(fx) || !std::isfinite(fy)) return;
  points_.push_back({fx, fy});
}

PixelPoint Canvas::ToPixel(UserPoint p, double width, double height) const {
  double sw = scale_.right - scale_.left;
  double sh = scale_.top - scale_.bottom;
  return {(p.x - scale_.left) / sw * width, (scale_.top - p.y) / sh * height};
}

void SetUpGraph(Canvas& canvas) {
  canvas.SetScale({-8, 6, 30, -13});
  canvas.SetDrawColour({0x00, 0xFF, 0x00});
  canvas.SetPersistent(true);
  canvas.PlaceXAxis({{-8, 0}, {8, 0}});
  canvas.PlaceYAxis({{0, -8}, {0, 8}});
}

}  // namespace plandrix
