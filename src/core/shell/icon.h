#pragma once

#include <array>
#include <vector>

#include "plot/canvas.h"

namespace plandrix {

// The window's own 32 × 32 icon in 16 colours, row by row from the top left.
inline constexpr int kIconSize = 32;
using IconImage = std::array<Rgb, kIconSize * kIconSize>;

const IconImage& WindowIcon();

// The icon enlarged by a whole factor, each pixel becoming a factor × factor
// block, row by row; for the desktop theme's larger sizes. Throws
// std::invalid_argument outside 1 ... kMaxIconScale.
inline constexpr int kMaxIconScale = 64;
std::vector<Rgb> ScaledIcon(int factor);

}  // namespace plandrix
