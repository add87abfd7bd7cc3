#pragma once

#include <functional>
#include <string_view>

#include "plot/canvas.h"

namespace plandrix {

// The text of box TextN, for n from 1 to 37.
using BoxTextOf = std::function<std::string_view(int n)>;

// Clears the canvas and plots the family that curve_kind names ("x^2",
// "1/absx", "absx", compared exactly) at x = -8, -8 + 0.001, ... while x <= 8,
// the step added to the running x; any other kind draws nothing. A sample
// whose value cannot be computed sets no point and ends the canvas' run, so
// the curve has a gap where the function is undefined.
//
// Raises RunError, tagged with the box and with nothing drawn, when a box of
// the family cannot be read as a number, since then no sample could be.
void PlotCurve(std::string_view curve_kind, const BoxTextOf& text, Canvas& canvas);

}  // namespace plandrix
