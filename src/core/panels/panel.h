#pragma once

#include <span>
#include <string>
#include <string_view>

#include "controls/controls.h"
#include "plot/plotter.h"

namespace plandrix {

// Every box's text, indexed by Box.
using BoxTexts = std::span<const std::string, kBoxCount>;

// One coefficient of a plotted family: the box it is read from and the part
// of the formula it is. A lenient one reads as much of its text as is a
// number (ValOf), an empty text as 0; the others must be numbers (ToNumber).
struct Coefficient {
  Box box;
  double Coefficients::*part;
  bool lenient = false;
};

// A function family that the plot button draws: the menu item that chooses
// it and the boxes of its coefficients.
struct Family {
  CurveKind kind;
  int menu_index;            // the index of its mnuFunc item
  std::string_view caption;  // the menu item's
  std::string_view keys;     // its shortcut, as "Ctrl+1"
  // In the order they are read, so that an error names the first box that
  // cannot be.
  std::span<const Coefficient> coefficients;
};

// Every plotted family, in the menu's order.
std::span<const Family> Families();

}  // namespace plandrix
