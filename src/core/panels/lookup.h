#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "panels/panel.h"
#include "plot/exactvalue.h"

// What the rest of the window asks of the panel table.
namespace plandrix {

const Panel& PanelOf(PanelId id);

// The panel that gives box its role, and the role; both null for a box that
// no panel lists.
struct Owner {
  const Panel* panel = nullptr;
  const Role* role = nullptr;
};
Owner OwnerOf(Box box);

// The panel whose button this is, and what the button runs; both null for a
// button that is no panel's.
struct PanelPress {
  const Panel* panel = nullptr;
  const Press* press = nullptr;
};
PanelPress PressOf(Control button);

// The button Enter presses in a box that holds text: its panel's.
std::optional<Control> EnterButton(Box box, std::string_view text);

// Room for a panel's inputs, so that a press reads them without taking
// memory from the heap.
using InputRoom = std::array<BoxText, kMostInputs>;

// The texts of the panel's input boxes, in its order, each with its box.
Inputs InputsOf(const Panel& panel, BoxTexts texts, InputRoom& room);

// The family of this kind, or null for a kind that draws nothing.
const Family* FamilyOf(CurveKind kind);
// The family that the mnuFunc item with this index chooses, or null.
const Family* FamilyAt(int menu_index);

// The family's coefficients from the texts of its boxes. Raises RunError,
// naming the box, for the first one that cannot be read.
Coefficients ReadCoefficients(const Family& family, BoxTexts texts);
// The same as the rationals the texts write, given what ReadCoefficients read.
exactvalue::ExactCoefficients ReadExactCoefficients(const Family& family, BoxTexts texts,
                                                    const Coefficients& read);

// The plot button: clears the canvas and plots the family of this kind from
// its boxes, with its marks when asked for (its equation's roots for a
// family that has one), and answers the coefficients it
// read; nothing for a kind that draws nothing. A box that cannot be read
// raises RunError with nothing drawn.
std::optional<Coefficients> PlotFamily(CurveKind kind, BoxTexts texts, Canvas& canvas,
                                       Marks* marks = nullptr);

// Whether any of the family's boxes holds an Eastern Arabic or Persian digit.
bool TypedInEastern(const Family& family, BoxTexts texts);

}  // namespace plandrix
