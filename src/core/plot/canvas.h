#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "i18n/language.h"

namespace plandrix {

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// A point in user units, narrowed to single precision as the surface keeps it.
struct UserPoint {
  float x = 0;
  float y = 0;
  friend bool operator==(const UserPoint&, const UserPoint&) = default;
};

struct UserLine {
  UserPoint from;
  UserPoint to;
  friend bool operator==(const UserLine&, const UserLine&) = default;
};

// A position in a client area, in pixels from its top-left corner, unrounded.
struct PixelPoint {
  double column = 0;
  double row = 0;
};

// The user coordinate system of the window's client area: the edges' values
// in user units (y grows upwards, so top > bottom).
struct UserScale {
  double left = 0, top = 0, right = 1, bottom = 0;
  friend bool operator==(const UserScale&, const UserScale&) = default;
};

// Whether the canvas holds a point: its coordinates finite as floats. A
// value past the float range is a gap in the curve.
inline bool Plottable(double x, double y) {
  return std::isfinite(static_cast<float>(x)) && std::isfinite(static_cast<float>(y));
}

// The graph surface as data: its coordinate system, colour, the points set on
// it in drawing order and the two axis lines. A painter of any size draws it
// from these; the canvas knows nothing of pixels beyond the mapping rule.
//
// The points fall into runs: a run ends where the plotter found no value (or a
// point could not be kept), so a painter that joins neighbouring points must
// not join across the end of a run.
class Canvas {
 public:
  void SetScale(UserScale scale) { scale_ = scale; }
  void SetDrawColour(Rgb colour) { colour_ = colour; }

  // Erases every point; the axis lines stay.
  void ClearPlot();
  // Narrows both coordinates to single precision; a point that is not finite
  // after narrowing is not kept and ends the current run. Points outside the
  // visible range are kept and only clipped when painted.
  void PlotPoint(double x, double y);
  // The next point kept starts a new run.
  void BreakRun() { run_ended_ = true; }

  void PlaceXAxis(UserLine line) { x_axis_ = line; }  // Line1
  void PlaceYAxis(UserLine line) { y_axis_ = line; }  // Line2

  const UserScale& scale() const { return scale_; }
  Rgb colour() const { return colour_; }
  // Every point kept since the last ClearPlot, in drawing order.
  const std::vector<UserPoint>& points() const { return points_; }
  // The points split at the gaps: run(0) ... run(run_count() - 1) together are
  // points(), none of them empty.
  std::size_t run_count() const { return run_starts_.size(); }
  std::span<const UserPoint> run(std::size_t i) const;
  const UserLine& x_axis() const { return x_axis_; }
  const UserLine& y_axis() const { return y_axis_; }

  // Where a user point lands in a client area of width x height pixels; the
  // result may lie outside it (Line2 reaches above the top edge).
  PixelPoint ToPixel(UserPoint p, double width, double height) const;

 private:
  UserScale scale_;
  Rgb colour_;
  std::vector<UserPoint> points_;
  std::vector<std::size_t> run_starts_;  // index in points_ of each run's first point
  bool run_ended_ = true;
  UserLine x_axis_;
  UserLine y_axis_;
};

// The graph's fixed set-up, run once at start-up: the notation's scale and
// green, then the two axes. The drawing persists as the design's surface does: the canvas
// keeps its points until they are cleared.
void SetUpGraph(Canvas& canvas, Notation notation = Notation::Mashriq);

// The client area's user coordinates in a notation. The design's graph
// stands at the sheet's left; a left-to-right notation mirrors the sheet, so
// the graph stands at the right, where the mirrored panels leave it room,
// with positive x still to the right.
UserScale GraphScale(Notation notation);

}  // namespace plandrix
