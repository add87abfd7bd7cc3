/*
 * Builds ControlSpec values that can be computed at compile time. Label, Line, Box, Button and
 * HelpList each fill in a fresh ControlSpec, and the narrower builders call Label or Line, some by
 * way of Green, with part of the arguments fixed. Fields a builder does not set keep the defaults
 * of ControlSpec. Boxes, buttons and the list take their place in the tab order by looking up
 * their name in kFocusOrder, so a name must be spelled alike in both places.
 */
#pragma once

// Builders for the rows of the window's layout table, so that each control
// reads as one line there. Only the layout table uses them.

#include <array>
#include <cstddef>
#include <string_view>

#include "numtext/arabicscript.h"
#include "shell/layout.h"

namespace plandrix::rows {

inline constexpr Rgb kBlack{0x00, 0x00, 0x00};
inline constexpr Rgb kGreen{0x00, 0xFF, 0x00};
inline constexpr Rgb kOlive{0xC0, 0xC0, 0x00};
inline constexpr Rgb kLogGreen{0x00, 0xC0, 0x00};
inline constexpr Rgb kDarkRed{0xC0, 0x00, 0x00};
inline constexpr Rgb kPurple{0x80, 0x00, 0x80};
inline constexpr Rgb kBrown{0x80, 0x40, 0x00};
inline constexpr Rgb kRust{0xC0, 0x40, 0x00};
inline constexpr Rgb kPeach{0xFF, 0xE0, 0xC0};  // quadratic family
inline constexpr Rgb kPink{0xFF, 0xC0, 0xC0};   // rational absolute-value family
inline constexpr Rgb kCyan{0xC0, 0xFF, 0xFF};   // absolute-value equation
inline constexpr Rgb kCream{0xFF, 0xFF, 0xC0};  // results and the conversion boxes
inline constexpr Rgb kMint{0xC0, 0xFF, 0xC0};   // exponential and logarithmic equations

inline constexpr FontSpec kWindowFont{"Arial", 9, true};
inline constexpr FontSpec kBoxFont{"Arial", 14.25, true};
inline constexpr FontSpec kButtonFont{"Arial", 12, true};
inline constexpr FontSpec kConversionFont{"MS Sans Serif", 8.25, false};
// Bold at every size, like the named Arial fonts above.
constexpr FontSpec Arial(double points) { return {"Arial", points, true}; }

inline constexpr std::string_view kX = " س ";
inline constexpr std::string_view kLog = "لو";
inline constexpr std::string_view kFunctionLead = "د ( س) = 3";

// Tab order; the first control holds the caret when the window is shown.
inline constexpr std::array<std::string_view, 48> kFocusOrder = {
    "txtBottom", "cmdFraction", "txtTop",   "cmdDecimal", "Command3", "Command2", "Command1",
    "Text7",     "Text6",       "Text5",    "Text4",      "Text3",    "Text2",    "Text1",
    "Command4",  "Text8",       "Text9",    "Text10",     "Text11",   "Text12",   "Text13",
    "Text14",    "Text15",      "Text16",   "Text18",     "Text19",   "Text17",   "List1",
    "Text20",    "Text21",      "Text22",   "Text23",     "Text24",   "Text25",   "Text26",
    "Text27",    "Text28",      "Command5", "Text29",     "Text30",   "Text31",   "Text32",
    "Text33",    "Text34",      "Text35",   "Text36",     "Text37",   "Command6"};

// Gives the position of a name in kFocusOrder: 0 for txtBottom, 7 for Text7. A name that is not
// listed gives -1 and still compiles, so a misspelling shows up only as a control without a place
// in the tab order.
constexpr int FocusOf(std::string_view name) {
  for (std::size_t i = 0; i < kFocusOrder.size(); ++i) {
    if (kFocusOrder[i] == name) return static_cast<int>(i);
  }
  return -1;
}

// Labels are opaque black boxes, so whatever is plotted beneath them is hidden.
constexpr ControlSpec Label(std::string_view name, int index, std::string_view caption, int left,
                            int top, int width, int height, Rgb fore, FontSpec font, Align align) {
  // The builders for labels that stand alone pass -1 as the index.
  ControlSpec c;
  c.name = name;
  c.index = index;
  c.kind = ControlKind::Label;
  c.left = left;
  c.top = top;
  c.width = width;
  c.height = height;
  c.caption = caption;
  c.fore = fore;
  c.back = kBlack;
  c.font = font;
  c.align = align;
  // Reading direction follows the caption given here: "لو" turns it on, "+" does not. A caption
  // that arrives later has no effect on it.
  c.right_to_left = HasArabic(caption);
  return c;
}

// A tick label at its design place, marking unit on axis.
constexpr ControlSpec Tick(std::string_view name, std::string_view caption, int left, int top,
                           Axis axis, int unit) {
  // Every tick shares this size, font and colour, so a row gives only the caption, the place, and
  // the axis and unit it marks.
  ControlSpec c = Label(name, -1, caption, left, top, 135, 255, kOlive, Arial(11.25), Align::Left);
  c.tick_axis = axis;
  c.tick_unit = unit;
  return c;
}

// Starts empty (Label6 apart) and later shows the Arabic captions of the timers.
constexpr ControlSpec Banner(std::string_view name, int left, int top, int width, int height,
                             Rgb fore, double points, std::string_view caption = {}) {
  ControlSpec c =
      Label(name, -1, caption, left, top, width, height, fore, Arial(points), Align::Centre);
  // Set outright because Label judges by the starting caption, and an empty one would leave the
  // direction left to right although Arabic text follows.
  c.right_to_left = true;
  return c;
}

// Shared by the formula signs below, which differ in caption, size and alignment but not in
// colour.
constexpr ControlSpec Green(std::string_view name, int index, std::string_view caption, int left,
                            int top, int width, int height, double points, Align align) {
  return Label(name, index, caption, left, top, width, height, kGreen, Arial(points), align);
}

// " س ", the letter that stands for x.
constexpr ControlSpec X(int index, int left, int top, int width = 615) {
  // Every x label has the name Label1, so the index alone tells them apart. Plus and Equals work
  // the same way with Label2 and Label3.
  return Green("Label1", index, kX, left, top, width, 375, 15.75, Align::Centre);
}
constexpr ControlSpec Plus(int index, int left, int top, int width = 375, int height = 375) {
  return Green("Label2", index, "+", left, top, width, height, 15.75, Align::Centre);
}
constexpr ControlSpec Equals(int index, int left, int top) {
  return Green("Label3", index, "=", left, top, 375, 375, 15.75, Align::Centre);
}
// Takes a name instead of an index, as each multiplication sign is a control of its own.
constexpr ControlSpec Times(std::string_view name, int left, int top) {
  return Green(name, -1, "×", left, top, 495, 375, 20.25, Align::Centre);
}
// The caller chooses size and points, so that a bracket can be fitted to the height of what it
// encloses.
constexpr ControlSpec Bracket(std::string_view name, std::string_view caption, int left, int top,
                              int width, int height, double points) {
  return Green(name, -1, caption, left, top, width, height, points, Align::Left);
}
// "لو", with its base box below it to the left.
constexpr ControlSpec Log(std::string_view name, int left) {
  // The top is fixed, so all the signs made here stand on one row and differ only in name and left
  // edge.
  return Label(name, -1, kLog, left, 7440, 375, 495, kLogGreen, Arial(20.25), Align::Right);
}

// A line control from (x1, y1) to (x2, y2).
constexpr ControlSpec Line(std::string_view name, int index, int x1, int y1, int x2, int y2,
                           Rgb colour, int width, Layer layer = Layer::Labels) {
  // For a line, width and height hold the second end point, not an extent. Bar(0, 300, 10, 50)
  // gives left 300, top 10, width 300 and height 50: an upright line at 300 from 10 down to 50.
  // Code that reads a ControlSpec must check its kind before treating these fields as a size.
  ControlSpec c;
  c.name = name;
  c.index = index;
  c.kind = ControlKind::Line;
  c.left = x1;
  c.top = y1;
  c.width = x2;
  c.height = y2;
  c.fore = colour;
  c.back = kBlack;
  c.font = kWindowFont;
  c.line_width = width;
  c.layer = layer;
  return c;
}
// An absolute-value bar, upright.
constexpr ControlSpec Bar(int index, int x, int top, int bottom) {
  return Line("Lin1", index, x, top, x, bottom, kGreen, 4);
}
// Upright like Bar, but purple, thicker and named by the caller.
constexpr ControlSpec Separator(std::string_view name, int x, int top, int bottom) {
  return Line(name, -1, x, top, x, bottom, kPurple, 9);
}

// The look and size of a text box. Only back lacks a default of its own, so kQuadratic{kPeach}
// means black text in a box of 495 by 375.
struct BoxStyle {
  Rgb back;
  Rgb fore = kBlack;
  int width = 495;
  int height = 375;
};
inline constexpr BoxStyle kQuadratic{kPeach};
inline constexpr BoxStyle kRational{kPink};
inline constexpr BoxStyle kAbsolute{kCyan};
// The values are given by position, so kBlack has to be repeated here to reach the width.
inline constexpr BoxStyle kAbsoluteRoot{kCream, kBlack, 1815};
inline constexpr BoxStyle kExponent{kMint, kDarkRed};
inline constexpr BoxStyle kExponentThin{kMint, kDarkRed, 495, 330};
inline constexpr BoxStyle kLongRoot{kMint, kDarkRed, 2055};
inline constexpr BoxStyle kLogArgument{kMint, kDarkRed, 375, 375};
inline constexpr BoxStyle kLogBase{kMint, kDarkRed, 375, 330};

// Works on a copy and returns it, overriding the size a builder fixed. It suits boxes and labels;
// on a Line it would move the second end point.
constexpr ControlSpec Sized(ControlSpec c, int width, int height) {
  c.width = width;
  c.height = height;
  return c;
}

// Numbers read left to right even inside the right-to-left formulas.
constexpr ControlSpec Box(std::string_view name, int left, int top, BoxStyle style,
                          std::string_view arabic, std::string_view english) {
  ControlSpec c;
  c.name = name;
  c.kind = ControlKind::TextBox;
  c.left = left;
  c.top = top;
  c.width = style.width;
  c.height = style.height;
  c.fore = style.fore;
  c.back = style.back;
  c.font = kBoxFont;
  c.align = Align::Right;
  c.layer = Layer::Controls;
  // Looked up by name, so a new box also needs an entry in kFocusOrder.
  c.focus = FocusOf(name);
  c.role_arabic = arabic;
  c.role_english = english;
  return c;
}

// The font comes last and has a default, so most rows can leave it out.
constexpr ControlSpec Button(std::string_view name, std::string_view caption, int left, int top,
                             int width, int height, Rgb back, std::string_view arabic,
                             std::string_view english, FontSpec font = kButtonFont) {
  ControlSpec c;
  c.name = name;
  c.kind = ControlKind::Button;
  c.left = left;
  c.top = top;
  c.width = width;
  c.height = height;
  c.caption = caption;
  c.fore = kBlack;
  c.back = back;
  c.font = font;
  c.align = Align::Centre;
  c.layer = Layer::Controls;
  c.focus = FocusOf(name);
  // As in Label, the direction is taken from the caption, so an English one stays left to right.
  c.right_to_left = HasArabic(caption);
  c.role_arabic = arabic;
  c.role_english = english;
  return c;
}

constexpr ControlSpec HelpList() {
  ControlSpec c;
  c.name = "List1";
  c.kind = ControlKind::List;
  c.left = 4800;
  c.top = 960;
  c.width = 6975;
  c.height = 390;
  c.fore = {0x00, 0x40, 0x00};
  c.back = {0xFF, 0xC0, 0xFF};
  c.font = kBoxFont;
  c.align = Align::Right;
  c.layer = Layer::Controls;
  // Relies on the name having been set above; List1 is at position 27.
  c.focus = FocusOf(c.name);
  // Set outright, as the list has no caption to judge by.
  c.right_to_left = true;
  c.role_arabic = "قائمة إرشادات الاستخدام";
  c.role_english = "the help list";
  return c;
}

// Hides the curve and the y axis in the gaps of the lower-left panels.
constexpr ControlSpec Background() {
  // The caption is black on black and so cannot be seen.
  ControlSpec c =
      Label("Label13", -1, "Label13", 120, 5280, 4455, 3255, kBlack, kWindowFont, Align::Left);
  // Replaces the layer that Label leaves at its default, which sets this label apart from the
  // ordinary ones.
  c.layer = Layer::Background;
  return c;
}

}  // namespace plandrix::rows
