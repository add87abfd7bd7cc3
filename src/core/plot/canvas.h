#pragma once

#include <cstdint>
#include <vector>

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

struct PixelPoint {
  double column = 0;
  double row = 0;
};

// The user coordinate system of the window's client area: the edges' values
// in user units (y grows upwards, so top > bottom).
struct UserScale {
  double left = 0, top = 0, right = 1, bottom = 0;
};

// The graph surface as data: its coordinate system, colour, the points set on
// it in drawing order and the two axis lines. A painter of any size draws it
// from these; the canvas knows nothing of pixels beyond the mapping rule.
class Canvas {
 public:
  void SetScale(UserScale scale) { scale_ = scale; }
  void SetDrawColour(Rgb colour) { colour_ = colour; }
  void SetPersistent(bool on) { persistent_ = on; }

  // Erases every point; the axis lines stay.
  void ClearPlot() { points_.clear(); }
  // Narrows both coordinates to single precision; a point that is not finite
  // after narrowing is not kept. Points outside the visible range are kept and
  // only clipped when painted.
  void PlotPoint(double x, double y);

  void PlaceXAxis(UserLine line) { x_axis_ = line; }  // Line1
  void PlaceYAxis(UserLine line) { y_axis_ = line; }  // Line2

  const UserScale& scale() const { return scale_; }
  Rgb colour() const { return colour_; }
  bool persistent() const { return persistent_; }
  const std::vector<UserPoint>& points() const { return points_; }
  const UserLine& x_axis() const { return x_axis_; }
  const UserLine& y_axis() const { return y_axis_; }

  // Where a user point lands in a client area of width x height pixels.
  PixelPoint ToPixel(UserPoint p, double width, double height) const;

 private:
  UserScale scale_;
  Rgb colour_;
  bool persistent_ = false;
  std::vector<UserPoint> points_;
  UserLine x_axis_;
  UserLine y_axis_;
};

// The graph's fixed set-up, run once at start-up: scale, green, persistent
// drawing, then the two axes.
void SetUpGraph(Canvas& canvas);

}  // namespace plandrix
