#pragma once

#include <string_view>

#include "numtext/checked.h"
#include "plot/canvas.h"
#include "plot/mark.h"

namespace plandrix {

// What the plot button draws: one of the three function families, or nothing
// before a family is chosen.
enum class CurveKind : unsigned char {
  Unset,             // before the start-up
  Inert,             // the start-up's choice
  PowerOfLinear,     // y = a·(b·x + c)^n + d·x + e
  AbsolutePower,     // y = a·|(b·x + c)^n| + d·x + e
  AbsoluteEquation,  // y = a·|b·x + c| − (d·x + e): the absolute-value equation's two sides
};

// The kind as the design's CurveKind text: "", "x", "x^2", "1/absx", "absx".
std::string_view CurveKindName(CurveKind kind);

// A family's coefficients as its boxes give them; those its formula lacks
// stay 0.
struct Coefficients {
  double a = 0, b = 0, c = 0, d = 0, e = 0, n = 0;
};

// The family's height at x, computed as each sample of its curve is, with
// its passes through the 15-digit text; the failure of the first step that
// fails where the function is undefined. A kind that draws nothing has no
// value anywhere.
Checked Height(CurveKind kind, const Coefficients& coefficients, double x);
// The same, with the size of the terms its last steps add (their largest
// magnitude), against which the rounding of a sum that cancels is measured.
Checked Height(CurveKind kind, const Coefficients& coefficients, double x, double& size);

// Clears the canvas and plots kind's curve at x = -8, -8 + 0.001, ... while
// x <= 8, the step added to the running x; Unset and Inert draw nothing. A
// sample whose value cannot be computed sets no point and ends the canvas'
// run, so the curve has a gap where the function is undefined. With marks,
// also finds the curve's roots, y intercept and poles from the samples,
// refined on the formula (plot/markscan.h); with evaluations too, adds to it
// the formula's evaluations that refining them took.
void PlotCurve(CurveKind kind, const Coefficients& coefficients, Canvas& canvas,
               Marks* marks = nullptr, long* evaluations = nullptr);

}  // namespace plandrix
