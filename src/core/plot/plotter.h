#pragma once

#include <string_view>

#include "numtext/checked.h"
#include "plot/canvas.h"
#include "plot/curvekind.h"
#include "plot/mark.h"

namespace plandrix {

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
