#pragma once

#include <string_view>
#include <vector>

namespace plandrix {

struct ScreenRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

// The nested rectangles of the opening ("I", growing from the centre) or
// closing ("O", shrinking to it) animation of a window whose outer rectangle is
// outer, in drawing order. Any other direction draws nothing.
std::vector<ScreenRect> ZoomRectangles(std::string_view direction, ScreenRect outer, int steps);

}  // namespace plandrix
