#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "controls/ids.h"
#include "i18n/language.h"
#include "plot/canvas.h"

namespace plandrix {

// The window's design client area, in twips (15 to a pixel at 96 dpi).
inline constexpr int kDesignWidth = 11880;
inline constexpr int kDesignHeight = 8310;
inline constexpr int kTwipsPerPixel = 15;

// The least share of its design size a caption's, a button's or a box's
// font is lowered to, and of its glyphs' width a caption is narrowed to:
// smaller, a text is no longer read from the back of a classroom.
inline constexpr double kLeastFontShare = 0.6;
// How far the x axis's tick labels stand below it and the y axis's keep to
// its left, in twips, wherever the mapping puts the axes.
inline constexpr int kTickBelow = 120;
inline constexpr int kTickBeside = 45;
// How far a caption keeps from the sheet's right edge, and how wide the help
// list's scroll bar is, in design pixels.
inline constexpr int kEdgeClearance = 3;
inline constexpr int kScrollBarWidth = 14;

enum class ControlKind : unsigned char { TextBox, Label, Button, Line, List };
enum class Align : unsigned char { Left, Centre, Right };

// Stacking, lowest first. The plotted points lie beneath every layer.
enum class Layer : unsigned char {
  AxisLines,   // Line1, Line2: beneath every label
  Background,  // Label13: hides the curve behind the lower-left panels
  Labels,      // symbol, tick and banner labels, and the line controls
  Controls,    // text boxes, buttons and the list
};

// The axis a tick label marks.
enum class Axis : unsigned char { None, X, Y };

struct FontSpec {
  std::string_view family;  // "Arial", "MS Sans Serif"
  double points = 9;
  bool bold = true;
};

// One control as the designer placed it. Geometry is in twips inside the
// design client area: left, top, width, height; for a line control, the two
// end points x1, y1, x2, y2.
struct ControlSpec {
  std::string_view name;  // designer name: "Text2", "Label1", "Lin1", "Command1"
  int index = -1;         // control-array index; -1 for a control that is not in one
  ControlKind kind = ControlKind::Label;
  std::optional<Box> box;          // the box a text box is
  std::optional<Control> control;  // the control a button raises
  int left = 0, top = 0, width = 0, height = 0;
  std::string_view caption;  // labels and buttons; empty for boxes, lines and the list
  Rgb fore;                  // text colour, or a line's colour
  Rgb back;
  FontSpec font;
  Align align = Align::Left;
  int line_width = 1;  // line controls, in pixels
  Layer layer = Layer::Labels;
  int focus = -1;              // position in the focus order, 0 first; -1 when not in it
  bool right_to_left = false;  // the text reads right to left (Arabic captions, the help list)
  // A tick label's axis and the unit it marks, in user units; the window
  // centres the label on that unit wherever the mapping puts it.
  Axis tick_axis = Axis::None;
  int tick_unit = 0;
  // Role of a box or button in its formula, for a screen reader: Arabic, then English.
  std::string_view role_arabic;
  std::string_view role_english;
  // The same in the language the sheet is shown in (the Arabic in the design).
  std::string_view role;
};

// Every control of the window, in stacking order (lowest first).
std::span<const ControlSpec> Controls();
// The same as the language and notation show it: the captions in the
// language's words and the notation's symbols (x and f(x) in place of س and
// د(س)), the banners and the help list in the language's direction, and in
// a left-to-right notation the design's places mirrored so that every
// formula reads left to right. The graph moves to the other side as one
// piece, keeping positive x to the right (GraphScale gives its mapping); its
// tick labels stay on their units. The span stays valid for the program's
// life.
std::span<const ControlSpec> ControlsFor(Language language, Notation notation);
// How far the graph's own controls (the axis lines and the tick labels)
// move to the right in a mirrored sheet, in twips: the y axis goes to its
// mirror image.
int GraphShift(Notation notation);

// A menu item the front end answers itself, with no event of the window
// model: what the sheet shows leaving the window, and the values table's
// window. Each row is a command and its menu item's name; the list makes the
// enum and the names.
#define PLANDRIX_FRONT_COMMANDS(X) \
  X(SaveSheet, "mnuSaveSheet")     \
  X(SaveGraph, "mnuSaveGraph")     \
  X(Print, "mnuPrint")             \
  X(CopyResults, "mnuCopyResults") \
  X(ValuesTable, "mnuValues")      \
  X(Worksheet, "mnuWorksheet")
#define PLANDRIX_FRONT_ENUMERATOR(command, name) command,
#define PLANDRIX_FRONT_NAME(command, name) std::string_view(name),
enum class FrontCommand : unsigned char { PLANDRIX_FRONT_COMMANDS(PLANDRIX_FRONT_ENUMERATOR) };
inline constexpr std::array kFrontCommandNames = {PLANDRIX_FRONT_COMMANDS(PLANDRIX_FRONT_NAME)};
#undef PLANDRIX_FRONT_ENUMERATOR
#undef PLANDRIX_FRONT_NAME
static_assert(static_cast<std::size_t>(FrontCommand::Worksheet) + 1 == kFrontCommandNames.size());
constexpr std::string_view FrontCommandName(FrontCommand command) {
  return kFrontCommandNames[static_cast<std::size_t>(command)];
}

// How a menu item behaves: a command, a choice that is on or off, or one of
// a set of choices of which one holds (shown in a submenu of their own).
enum class ItemKind : unsigned char { Command, Toggle, Choice };

struct MenuItemSpec {
  // A control of the model (mnuExit, mnuFunc, mnuAbout, the Tools menu's
  // choices) or the front end's own.
  std::variant<Control, FrontCommand> does;
  int index = -1;              // mnuFunc's index (1, 5 or 12), mnuDigits' or mnuWidth's
  std::string_view caption;    // "&" marks the access key
  std::string_view keys = {};  // its shortcut, as "Ctrl+1" or "F1"; empty for none
  ItemKind kind = ItemKind::Command;
  std::string_view group = {};  // a choice's submenu, by its caption
};
// The item's name: its control's, or its command's.
std::string_view MenuItemName(const MenuItemSpec& item);
struct MenuSpec {
  std::string_view name;  // "mnuFile", "mnuPlandrix", "mnuTools", "mnuHelp"
  std::string_view caption;
  std::span<const MenuItemSpec> items;
};
// The menu bar, left to right as designed.
std::span<const MenuSpec> Menus();
// The same in the language's words.
std::span<const MenuSpec> MenusFor(Language language);

// The window's caption, blanks included.
std::string WindowCaption();
std::string WindowCaptionFor(Language language);

// The help list's 23 lines, in order.
std::span<const std::string_view> HelpLines();
// The same in the language, with the example's boxes and formulas in the
// notation's order and symbols; the one-argument form takes the language's
// own notation.
std::span<const std::string_view> HelpLinesFor(Language language, Notation notation);
std::span<const std::string_view> HelpLinesFor(Language language);

}  // namespace plandrix
