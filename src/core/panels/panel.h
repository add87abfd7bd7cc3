#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "controls/ids.h"
#include "plot/plotter.h"
#include "solvers/inputs.h"

namespace plandrix {

// Every box's text, indexed by Box (BoxCount() of them).
using BoxTexts = std::span<const std::string>;

// A text the table gives in both of the window's languages.
struct Words {
  std::string_view arabic;
  std::string_view english;
};

// How a panel uses one of the boxes it lists.
enum class Use : unsigned char {
  Input,   // its operation reads the box
  Result,  // its operation writes the box
  Shared,  // its operation writes the box, which another panel lists with its role
};

// What a box stands for in its panel's formula.
struct Role {
  Box box;
  Use use;
  // Its letter in the formula, as the error messages name it ("a", "x₁");
  // both languages write it so, unless arabic_symbol says otherwise.
  std::string_view symbol = {};
  Words says = {};  // what a screen reader says of it
  std::string_view arabic_symbol = {};
};

// What a button runs: the texts of its panel's input boxes to the texts of
// its result boxes, both in the panel's order, recording how on the way.
using Operation = Answer (*)(Inputs inputs, Steps& steps);

// A button of a panel and the operation it runs.
struct Press {
  Control button;
  Words says;  // what a screen reader says of it
  Operation operation;
};

// A stop of the tab key: a box, or a button.
struct Stop {
  constexpr Stop(Box b) : box(b) {}
  constexpr Stop(Control c) : button(c) {}
  std::optional<Box> box;
  std::optional<Control> button;
};

// No panel reads more boxes than this; the table's checks hold it to that.
inline constexpr std::size_t kMostInputs = 8;

// One panel of the window: its boxes, the buttons that work on them, and the
// order the tab key walks them in.
struct Panel {
  PanelId id;
  Words name;  // as the error messages name it
  // Its inputs in the order its operation takes them, then its results in the
  // order the operation gives them.
  std::span<const Role> boxes;
  // The button Enter presses in its boxes, or, where the text decides, the
  // one choose picks.
  Control button;
  Control (*choose)(std::string_view text) = nullptr;
  // None for a plotted family's panel: the plot button reads its boxes.
  std::span<const Press> presses = {};
  std::span<const Stop> focus = {};  // its own boxes and buttons, as the tab key walks them
};

// How many of the panel's boxes its operation reads, and how many it writes.
constexpr std::size_t InputCount(const Panel& panel) {
  std::size_t inputs = 0;
  for (const Role& role : panel.boxes) inputs += role.use == Use::Input;
  return inputs;
}
constexpr std::size_t ResultCount(const Panel& panel) {
  return panel.boxes.size() - InputCount(panel);
}

// Every panel, in the order of PanelId.
std::span<const Panel> Panels();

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
  // Where its roots come from when they are an equation's, not found on its
  // curve: they replace the curve's root marks, which stay when the
  // equation's boxes cannot be read.
  void (*equation_roots)(BoxTexts texts, Marks& marks) = nullptr;
};

// Every plotted family, in the menu's order.
std::span<const Family> Families();

}  // namespace plandrix
