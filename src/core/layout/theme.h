#pragma once

#include <optional>

#include "layout/layout.h"
#include "plot/canvas.h"
#include "shell/frmplandrix.h"

namespace plandrix {

// What the front ends paint that no control of the layout carries: the
// sheet itself and what is drawn on the graph.
enum class Ink : unsigned char {
  Sheet,        // the paper beneath everything
  Mark,         // a root's or the intercept's dot and label
  MarkOutline,  // round a dot, against the curve
  Pole,         // an asymptote's dashed line
  Trace,        // the trace's dot, its label and the label's frame
  Caption,      // the function over an exported graph
  BoxBorder,    // round each box, where the sheet is as light as the boxes
  ButtonFocus,  // the frame of the button that holds the caret
};

// The ink's colour on the theme; none where the theme draws nothing of it
// (the dark sheet gives its boxes no border of their own).
std::optional<Rgb> InkOf(Ink ink, Theme theme);

// A design colour as the theme writes text and lines in it, and as it fills
// a ground with it. Each design colour has one of each on the white board,
// so that a colour keeps its role: the symbols stay green, each panel's
// boxes keep their hue.
Rgb ForeOn(Rgb design, Theme theme);
Rgb BackOn(Rgb design, Theme theme);
// Whether the white board has a colour for this design colour, as text and
// as a ground; ForeOn and BackOn keep a colour it lacks.
bool LightHasFore(Rgb design);
bool LightHasBack(Rgb design);

// The control with its colours on the theme. A caption written in its own
// ground's colour (Label13's) stays unseen.
ControlSpec Themed(const ControlSpec& spec, Theme theme);

// The contrast of two colours as the web's accessibility guidelines measure
// it, from 1 (the same) to 21 (black on white).
double ContrastRatio(Rgb a, Rgb b);

}  // namespace plandrix
