#pragma once

#include <string_view>
#include <vector>

#include "plot/canvas.h"

namespace plandrix {

// What the graph marks on a plotted curve.
enum class MarkKind : unsigned char {
  Root,       // the curve crosses or touches the x axis: (x, 0)
  Intercept,  // the curve meets the y axis: (0, y)
  Pole,       // a vertical asymptote at x; y is 0
};

// "root", "intercept" or "pole", as the driver prints a mark and a page names it.
constexpr std::string_view MarkKindName(MarkKind kind) {
  switch (kind) {
    case MarkKind::Root:
      return "root";
    case MarkKind::Intercept:
      return "intercept";
    case MarkKind::Pole:
      return "pole";
  }
  return "";
}

struct Mark {
  MarkKind kind;
  double x = 0;
  double y = 0;
  friend bool operator==(const Mark&, const Mark&) = default;
};
// A curve's marks in increasing x.
using Marks = std::vector<Mark>;

// Whether the mark lies within the scale's area, where the graph draws it; a
// pole needs only its x there.
constexpr bool Visible(const Mark& mark, const UserScale& scale) {
  const bool across = mark.x >= scale.left && mark.x <= scale.right;
  return across && (mark.kind == MarkKind::Pole || (mark.y <= scale.top && mark.y >= scale.bottom));
}

}  // namespace plandrix
