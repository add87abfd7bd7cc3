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

// The opening animation grows from the window's centre, the closing one
// shrinks to it.
enum class ZoomDirection : unsigned char { In, Out };

// "I" or "O", as the design's ZoomForm names the two.
std::string_view ZoomLetter(ZoomDirection direction);

// The nested rectangles of the animation of a window whose outer rectangle is
// outer, in drawing order.
std::vector<ScreenRect> ZoomRectangles(ZoomDirection direction, ScreenRect outer, int steps);

}  // namespace plandrix
