/*
 * Computes the nested, concentric rectangles of a window's opening or closing animation. Step
 * scales the outer rectangle by i / steps about its centre, and ZoomRectangles counts i up to grow
 * or down to shrink.
 */
#include "decor/zoom.h"

#include <cmath>
#include <cstdint>

namespace plandrix {
namespace {

// The screen services take whole pixels; halves round to even.
int Round(double v) { return static_cast<int>(std::nearbyint(v)); }

ScreenRect Step(ScreenRect outer, int i, int steps) {
  // Width and height are 16-bit in the drawing services.
  double w = static_cast<std::int16_t>(outer.right - outer.left);
  double h = static_cast<std::int16_t>(outer.bottom - outer.top);
  // From 0 to 100 with i = 1 of 4, the edges 37.5 and 62.5 round to 38 and 62; i = steps gives the
  // full size.
  double f = static_cast<double>(i) / steps;
  return {Round(outer.left + w * (1 - f) / 2), Round(outer.top + h * (1 - f) / 2),
          Round(outer.left + w * (1 + f) / 2),
          static_cast<std::int16_t>(Round(outer.top + h * (1 + f) / 2))};
}

}  // namespace

std::string_view ZoomLetter(ZoomDirection direction) {
  return direction == ZoomDirection::In ? "I" : "O";
}

std::vector<ScreenRect> ZoomRectangles(ZoomDirection direction, ScreenRect outer, int steps) {
  std::vector<ScreenRect> rects;
  // Keeps zero out of the division in Step and a negative count out of reserve.
  if (steps < 1) return rects;
  rects.reserve(static_cast<std::size_t>(steps));
  if (direction == ZoomDirection::In) {
    for (int i = 1; i <= steps; ++i) rects.push_back(Step(outer, i, steps));
  } else {
    for (int i = steps; i >= 1; --i) rects.push_back(Step(outer, i, steps));
  }
  return rects;
}

}  // namespace plandrix
