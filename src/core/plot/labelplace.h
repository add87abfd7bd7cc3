#pragma once

#include <span>
#include <vector>

#include "plot/canvas.h"
#include "plot/mark.h"

namespace plandrix {

// A rectangle in a client area's pixels, from its top-left corner.
struct PixelBox {
  double left = 0, top = 0, width = 0, height = 0;
  double right() const { return left + width; }
  double bottom() const { return top + height; }
  bool Intersects(const PixelBox& other) const;
  bool Contains(const PixelBox& other) const;
  friend bool operator==(const PixelBox&, const PixelBox&) = default;
};

// Where labels may stand on a canvas drawn in a client area of width x
// height pixels: within area, at least clearance from the centre of the dot
// they name (its radius and a gap), and off what the front end draws over
// them (the axes' tick labels).
struct LabelFrame {
  double width = 0, height = 0;
  PixelBox area;
  double clearance = 0;
  std::span<const PixelBox> covers = {};
};

// The box for a label of width x height beside the dot: right of it, above,
// left or below (then the corners between), the first side that the curve,
// the axes and the boxes already taken leave clear. Where none is clear, the
// side with the least in its way (a label taken or a cover weighs more than
// the curve, the curve more than an axis); kept inside the area in any case, even
// where the dot stands outside it.
PixelBox PlaceLabel(const Canvas& canvas, const LabelFrame& frame, PixelPoint dot, double width,
                    double height, std::span<const PixelBox> taken);

// One box for each mark of the visible roots and intercept, in order (a pole
// or a mark off the scale gets an empty box): sizes[i] is marks[i]'s label's
// width and height. Each is placed clear of those placed before it.
struct LabelSize {
  double width = 0, height = 0;
};
std::vector<PixelBox> PlaceMarkLabels(const Canvas& canvas, const LabelFrame& frame,
                                      std::span<const Mark> marks,
                                      std::span<const LabelSize> sizes);

}  // namespace plandrix
