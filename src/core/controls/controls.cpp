#include "controls/controls.h"

#include <array>
#include <cstddef>

namespace plandrix {
namespace {

constexpr std::array<std::string_view, kBoxCount> kBoxNames = {
    "Text1",  "Text2",  "Text3",  "Text4",  "Text5",  "Text6",  "Text7",    "Text8",
    "Text9",  "Text10", "Text11", "Text12", "Text13", "Text14", "Text15",   "Text16",
    "Text17", "Text18", "Text19", "Text20", "Text21", "Text22", "Text23",   "Text24",
    "Text25", "Text26", "Text27", "Text28", "Text29", "Text30", "Text31",   "Text32",
    "Text33", "Text34", "Text35", "Text36", "Text37", "txtTop", "txtBottom"};

constexpr std::array<std::string_view, kLabelCount> kLabelNames = {"Label4", "Label5", "Label6",
                                                                   "Label16", "Label25"};

constexpr std::array<std::string_view, kControlCount> kControlNames = {
    "frmPlandrix", "Command1",    "Command2", "Command3", "Command4", "Command5", "Command6",
    "cmdDecimal",  "cmdFraction", "mnuExit",  "mnuFunc",  "mnuAbout", "Timer3",   "Timer4"};

// The enumerator whose name is name: text from a script or a page is read
// once, where it comes in.
template <class Id, std::size_t N>
std::optional<Id> Find(const std::array<std::string_view, N>& names, std::string_view name) {
  for (std::size_t i = 0; i < N; ++i) {
    if (names[i] == name) return static_cast<Id>(i);
  }
  return std::nullopt;
}

}  // namespace

std::string_view BoxName(Box box) { return kBoxNames[static_cast<std::size_t>(box)]; }
std::optional<Box> FindBox(std::string_view name) { return Find<Box>(kBoxNames, name); }

std::string_view LabelName(Label label) { return kLabelNames[static_cast<std::size_t>(label)]; }
std::optional<Label> FindLabel(std::string_view name) { return Find<Label>(kLabelNames, name); }

std::string_view ControlName(Control control) {
  return kControlNames[static_cast<std::size_t>(control)];
}
std::optional<Control> FindControl(std::string_view name) {
  return Find<Control>(kControlNames, name);
}

}  // namespace plandrix
