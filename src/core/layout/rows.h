#pragma once

// Builders for the rows of the window's layout table, so that each control
// reads as one line there. Only the layout table uses them.

#include <string_view>

#include "i18n/translate.h"
#include "layout/layout.h"
#include "numtext/arabicscript.h"
#include "panels/lookup.h"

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
constexpr FontSpec Arial(double points) { return {"Arial", points, true}; }

inline constexpr std::string_view kX = " س ";
inline constexpr std::string_view kLog = "لو";
inline constexpr std::string_view kFunctionLead = "د ( س) = 3";

// What every row gives: the control, its design box (a line's two end points)
// and its colours and font.
constexpr ControlSpec Placed(std::string_view name, int index, ControlKind kind, int left, int top,
                             int width, int height, Rgb fore, Rgb back, FontSpec font) {
  ControlSpec c;
  c.name = name;
  c.index = index;
  c.kind = kind;
  c.left = left;
  c.top = top;
  c.width = width;
  c.height = height;
  c.fore = fore;
  c.back = back;
  c.font = font;
  return c;
}

// Labels are opaque black boxes, so whatever is plotted beneath them is hidden.
constexpr ControlSpec Label(std::string_view name, int index, std::string_view caption, int left,
                            int top, int width, int height, Rgb fore, FontSpec font, Align align) {
  ControlSpec c =
      Placed(name, index, ControlKind::Label, left, top, width, height, fore, kBlack, font);
  c.caption = caption;
  c.align = align;
  c.right_to_left = HasArabic(caption);
  return c;
}

// A tick label at its design place, marking unit on axis.
constexpr ControlSpec Tick(std::string_view name, std::string_view caption, int left, int top,
                           Axis axis, int unit) {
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
  c.right_to_left = true;
  return c;
}

constexpr ControlSpec Green(std::string_view name, int index, std::string_view caption, int left,
                            int top, int width, int height, double points, Align align) {
  return Label(name, index, caption, left, top, width, height, kGreen, Arial(points), align);
}

// " س ", the letter that stands for x.
constexpr ControlSpec X(int index, int left, int top, int width = 615) {
  return Green("Label1", index, kX, left, top, width, 375, 15.75, Align::Centre);
}
constexpr ControlSpec Plus(int index, int left, int top, int width = 375, int height = 375) {
  return Green("Label2", index, "+", left, top, width, height, 15.75, Align::Centre);
}
constexpr ControlSpec Equals(int index, int left, int top) {
  return Green("Label3", index, "=", left, top, 375, 375, 15.75, Align::Centre);
}
constexpr ControlSpec Times(std::string_view name, int left, int top) {
  return Green(name, -1, "×", left, top, 495, 375, 20.25, Align::Centre);
}
constexpr ControlSpec Bracket(std::string_view name, std::string_view caption, int left, int top,
                              int width, int height, double points) {
  return Green(name, -1, caption, left, top, width, height, points, Align::Left);
}
// "لو", with its base box below it to the left.
constexpr ControlSpec Log(std::string_view name, int left) {
  return Label(name, -1, kLog, left, 7440, 375, 495, kLogGreen, Arial(20.25), Align::Right);
}

// A line control from (x1, y1) to (x2, y2).
constexpr ControlSpec Line(std::string_view name, int index, int x1, int y1, int x2, int y2,
                           Rgb colour, int width, Layer layer = Layer::Labels) {
  ControlSpec c =
      Placed(name, index, ControlKind::Line, x1, y1, x2, y2, colour, kBlack, kWindowFont);
  c.line_width = width;
  c.layer = layer;
  return c;
}
// An absolute-value bar, upright.
constexpr ControlSpec Bar(int index, int x, int top, int bottom) {
  return Line("Lin1", index, x, top, x, bottom, kGreen, 4);
}
constexpr ControlSpec Separator(std::string_view name, int x, int top, int bottom) {
  return Line(name, -1, x, top, x, bottom, kPurple, 9);
}

struct BoxStyle {
  Rgb back;
  Rgb fore = kBlack;
  int width = 495;
  int height = 375;
};
inline constexpr BoxStyle kQuadratic{kPeach};
inline constexpr BoxStyle kRational{kPink};
inline constexpr BoxStyle kAbsolute{kCyan};
inline constexpr BoxStyle kAbsoluteRoot{kCream, kBlack, 1815};
inline constexpr BoxStyle kExponent{kMint, kDarkRed};
inline constexpr BoxStyle kExponentThin{kMint, kDarkRed, 495, 330};
inline constexpr BoxStyle kLongRoot{kMint, kDarkRed, 2055};
inline constexpr BoxStyle kLogArgument{kMint, kDarkRed, 375, 375};
inline constexpr BoxStyle kLogBase{kMint, kDarkRed, 375, 330};

constexpr ControlSpec Sized(ControlSpec c, int width, int height) {
  c.width = width;
  c.height = height;
  return c;
}

// A text box at its design place, saying what its panel's row calls it.
// Numbers read left to right even inside the right-to-left formulas.
inline ControlSpec BoxAt(Box box, int left, int top, BoxStyle style) {
  ControlSpec c = Placed(BoxName(box), -1, ControlKind::TextBox, left, top, style.width,
                         style.height, style.fore, style.back, kBoxFont);
  c.box = box;
  c.align = Align::Right;
  c.layer = Layer::Controls;
  if (const Role* role = OwnerOf(box).role) {
    c.role_arabic = role->says.arabic;
    c.role_english = role->says.english;
    c.role = c.role_arabic;
  }
  return c;
}

// A button at its design place. A panel's button says what its press does;
// the window's own buttons say it here.
inline ControlSpec ButtonAt(Control button, std::string_view caption, int left, int top, int width,
                            int height, Rgb back, Words says = {}, FontSpec font = kButtonFont) {
  if (const Press* press = PressOf(button).press) says = press->says;
  ControlSpec c = Placed(ControlName(button), -1, ControlKind::Button, left, top, width, height,
                         kBlack, back, font);
  c.control = button;
  c.caption = caption;
  c.align = Align::Centre;
  c.layer = Layer::Controls;
  c.right_to_left = HasArabic(caption);
  c.role_arabic = says.arabic;
  c.role_english = says.english;
  c.role = c.role_arabic;
  return c;
}

constexpr ControlSpec HelpList() {
  ControlSpec c = Placed("List1", -1, ControlKind::List, 4800, 960, 6975, 390, {0x00, 0x40, 0x00},
                         {0xFF, 0xC0, 0xFF}, kBoxFont);
  c.align = Align::Right;
  c.layer = Layer::Controls;
  c.right_to_left = true;
  c.role_arabic = QT_TRANSLATE_NOOP("Sheet", "قائمة إرشادات الاستخدام");
  c.role_english = "the help list";
  c.role = c.role_arabic;
  return c;
}

// Hides the curve and the y axis in the gaps of the lower-left panels.
constexpr ControlSpec Background() {
  ControlSpec c =
      Label("Label13", -1, "Label13", 120, 5280, 4455, 3255, kBlack, kWindowFont, Align::Left);
  c.layer = Layer::Background;
  return c;
}

}  // namespace plandrix::rows
