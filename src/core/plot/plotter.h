#pragma once

#include <functional>
#include <string_view>

#include "plot/canvas.h"

namespace plandrix {

// The text of box TextN, for n from 1 to 37.
using BoxTextOf = std::function<std::string_view(int n)>;

// Clears the canvas and plots the family that curve_kind names ("x^2",
// "1/absx", "absx") from x = -8 to 8 in steps of 0.001; any other kind draws
// nothing. Samples where the function is undefined are gaps.
void PlotCurve(std::string_view curve_kind, const BoxTextOf& text, Canvas& canvas);

}  // namespace plandrix
