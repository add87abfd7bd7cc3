#pragma once

#include <array>

#include "plot/canvas.h"

namespace plandrix {

// The window's own 32 × 32 icon in 16 colours, row by row from the top left.
inline constexpr int kIconSize = 32;
using IconImage = std::array<Rgb, kIconSize * kIconSize>;

const IconImage& WindowIcon();

}  // namespace plandrix
