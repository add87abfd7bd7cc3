#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace plandrix {

// The window's single-line boxes, by their designer names.
enum class Box : std::uint8_t {
  Text1,
  Text2,
  Text3,
  Text4,
  Text5,
  Text6,
  Text7,
  Text8,
  Text9,
  Text10,
  Text11,
  Text12,
  Text13,
  Text14,
  Text15,
  Text16,
  Text17,
  Text18,
  Text19,
  Text20,
  Text21,
  Text22,
  Text23,
  Text24,
  Text25,
  Text26,
  Text27,
  Text28,
  Text29,
  Text30,
  Text31,
  Text32,
  Text33,
  Text34,
  Text35,
  Text36,
  Text37,
  txtTop,
  txtBottom,
};
inline constexpr int kNumberedBoxes = 37;
inline constexpr int kBoxCount = kNumberedBoxes + 2;
static_assert(static_cast<int>(Box::txtBottom) + 1 == kBoxCount);

// Each box's designer name, in the order of Box.
inline constexpr std::array<std::string_view, kBoxCount> kBoxNames = {
    "Text1",  "Text2",  "Text3",  "Text4",  "Text5",  "Text6",  "Text7",    "Text8",
    "Text9",  "Text10", "Text11", "Text12", "Text13", "Text14", "Text15",   "Text16",
    "Text17", "Text18", "Text19", "Text20", "Text21", "Text22", "Text23",   "Text24",
    "Text25", "Text26", "Text27", "Text28", "Text29", "Text30", "Text31",   "Text32",
    "Text33", "Text34", "Text35", "Text36", "Text37", "txtTop", "txtBottom"};

// TextBox(6) is Text6; n runs from 1 to 37.
constexpr Box TextBox(int n) { return static_cast<Box>(n - 1); }
constexpr int Index(Box box) { return static_cast<int>(box); }

constexpr std::string_view BoxName(Box box) { return kBoxNames[static_cast<std::size_t>(box)]; }
std::optional<Box> FindBox(std::string_view name);

// The labels whose captions the logic changes.
enum class Label : std::uint8_t { Label4, Label5, Label6, Label16, Label25 };
inline constexpr int kLabelCount = 5;
constexpr int Index(Label label) { return static_cast<int>(label); }
inline constexpr std::array<std::string_view, kLabelCount> kLabelNames = {
    "Label4", "Label5", "Label6", "Label16", "Label25"};

constexpr std::string_view LabelName(Label label) {
  return kLabelNames[static_cast<std::size_t>(label)];
}
std::optional<Label> FindLabel(std::string_view name);

// The window's panels, each a group of boxes and the buttons that work on
// them; the panel table gives each its row.
enum class PanelId : std::uint8_t {
  Conversion,
  Absolute,
  Quadratic,
  Rational,
  Exponential,
  Logarithmic,
};
inline constexpr int kPanelCount = static_cast<int>(PanelId::Logarithmic) + 1;

// The controls whose events the window handles: the form itself, its
// buttons, its menu items (mnuFunc, mnuDigits and mnuWidth with an index) and
// its timers.
enum class Control : std::uint8_t {
  frmPlandrix,
  Command1,
  Command2,
  Command3,
  Command4,
  Command5,
  Command6,
  cmdDecimal,
  cmdFraction,
  mnuExit,
  mnuFunc,
  mnuAbout,
  Timer3,
  Timer4,
  mnuMarks,   // the marks on the graph, shown or not
  mnuTrace,   // tracing the curve, on or off
  mnuDigits,  // which digits results are written in: DigitStyle's index
  mnuWidth,   // the curve's width in design pixels: 1, 2 or 3
  mnuExact,   // the result boxes show their exact forms, or their 15 digits
};
inline constexpr int kControlCount = 19;
static_assert(static_cast<int>(Control::mnuExact) + 1 == kControlCount);
inline constexpr std::array<std::string_view, kControlCount> kControlNames = {
    "frmPlandrix", "Command1",    "Command2",  "Command3", "Command4", "Command5", "Command6",
    "cmdDecimal",  "cmdFraction", "mnuExit",   "mnuFunc",  "mnuAbout", "Timer3",   "Timer4",
    "mnuMarks",    "mnuTrace",    "mnuDigits", "mnuWidth", "mnuExact"};

constexpr std::string_view ControlName(Control control) {
  return kControlNames[static_cast<std::size_t>(control)];
}
std::optional<Control> FindControl(std::string_view name);

}  // namespace plandrix
