#include "plot/labelplace.h"

#include <algorithm>
#include <cstddef>
#include <optional>

namespace plandrix {
namespace {

// Whether the segment from a to b passes through the box (Liang-Barsky).
bool Crosses(PixelPoint a, PixelPoint b, const PixelBox& box) {
  double t0 = 0, t1 = 1;
  const double dx = b.column - a.column, dy = b.row - a.row;
  const double p[] = {-dx, dx, -dy, dy};
  const double q[] = {a.column - box.left, box.right() - a.column, a.row - box.top,
                      box.bottom() - a.row};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
    if (t0 > t1) return false;
  }
  return true;
}

// How much stands in a box's way: boxes taken and covers weigh most, then
// the curve, then an axis, so that a label gives way to the curve before
// the axis.
double InTheWay(const Canvas& canvas, const LabelFrame& frame, const PixelBox& box,
                std::span<const PixelBox> taken) {
  double cost = 0;
  for (const PixelBox& t : taken) cost += t.Intersects(box) ? 100 : 0;
  for (const PixelBox& t : frame.covers) cost += t.Intersects(box) ? 100 : 0;
  const auto pixel = [&](UserPoint p) { return canvas.ToPixel(p, frame.width, frame.height); };
  for (std::size_t r = 0; r < canvas.run_count(); ++r) {
    const std::span<const UserPoint> run = canvas.run(r);
    PixelPoint from = pixel(run[0]);
    for (std::size_t i = 1; i < run.size(); ++i) {
      const PixelPoint to = pixel(run[i]);
      if (Crosses(from, to, box)) {
        cost += 10;
        break;
      }
      from = to;
    }
  }
  for (const UserLine& axis : {canvas.x_axis(), canvas.y_axis()}) {
    cost += Crosses(pixel(axis.from), pixel(axis.to), box) ? 5 : 0;
  }
  return cost;
}

PixelBox Inside(PixelBox box, const PixelBox& area) {
  box.left = std::clamp(box.left, area.left, std::max(area.left, area.right() - box.width));
  box.top = std::clamp(box.top, area.top, std::max(area.top, area.bottom() - box.height));
  return box;
}

}  // namespace

bool PixelBox::Intersects(const PixelBox& o) const {
  return left < o.right() && o.left < right() && top < o.bottom() && o.top < bottom();
}

bool PixelBox::Contains(const PixelBox& o) const {
  return o.left >= left && o.right() <= right() && o.top >= top && o.bottom() <= bottom();
}

PixelBox PlaceLabel(const Canvas& canvas, const LabelFrame& frame, PixelPoint dot, double width,
                    double height, std::span<const PixelBox> taken) {
  // The dot itself is clamped first: a point past the graph's edge is
  // labelled at that edge, not where it would be.
  const PixelBox& area = frame.area;
  dot.column = std::clamp(dot.column, area.left, area.right());
  dot.row = std::clamp(dot.row, area.top, area.bottom());
  std::optional<PixelBox> best;
  double least = 0;
  // Beside the dot first, then a line further out at a time, where an axis
  // or a tick label stands right beside it.
  for (int ring = 0; ring < 3; ++ring) {
    const double c = frame.clearance + ring * height;
    const double right = dot.column + c, left = dot.column - c - width;
    const double middle_x = dot.column - width / 2, middle_y = dot.row - height / 2;
    const double above = dot.row - c - height, below = dot.row + c;
    const PixelBox sides[] = {
        {right, middle_y, width, height}, {middle_x, above, width, height},
        {left, middle_y, width, height},  {middle_x, below, width, height},
        {right, above, width, height},    {left, above, width, height},
        {right, below, width, height},    {left, below, width, height},
    };
    for (const PixelBox& side : sides) {
      // Off the area counts for more than anything inside it; further out
      // a little more than beside.
      const double cost = InTheWay(canvas, frame, side, taken) + (area.Contains(side) ? 0 : 1000);
      if (cost == 0) return side;
      if (!best || cost + ring < least) {
        best = side;
        least = cost + ring;
      }
    }
  }
  return Inside(*best, area);
}

std::vector<PixelBox> PlaceMarkLabels(const Canvas& canvas, const LabelFrame& frame,
                                      std::span<const Mark> marks,
                                      std::span<const LabelSize> sizes) {
  std::vector<PixelBox> boxes(marks.size());
  const auto shown = [&canvas](const Mark& mark) {
    return mark.kind != MarkKind::Pole && Visible(mark, canvas.scale());
  };
  const auto at = [&](const Mark& mark) {
    return canvas.ToPixel({static_cast<float>(mark.x), static_cast<float>(mark.y)}, frame.width,
                          frame.height);
  };
  // The dots stand in the way of the other marks' labels.
  std::vector<PixelBox> taken;
  const double c = frame.clearance;
  for (const Mark& mark : marks) {
    if (!shown(mark)) continue;
    const PixelPoint dot = at(mark);
    taken.push_back({dot.column - c, dot.row - c, 2 * c, 2 * c});
  }
  for (std::size_t i = 0; i < marks.size() && i < sizes.size(); ++i) {
    if (!shown(marks[i])) continue;
    boxes[i] = PlaceLabel(canvas, frame, at(marks[i]), sizes[i].width, sizes[i].height, taken);
    taken.push_back(boxes[i]);
  }
  return boxes;
}

}  // namespace plandrix
