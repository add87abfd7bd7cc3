#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The kinds of the window's ids, without their lists: what passes an id
// along, stores one or names one needs no more, so that a new box, banner
// or button rebuilds only the files that name the ids themselves
// (controls/controls.h, which completes these types).

namespace plandrix {

enum class Box : std::uint8_t;      // the window's single-line boxes
enum class Label : std::uint8_t;    // the labels whose captions the logic changes
enum class Control : std::uint8_t;  // the controls whose events the window handles
enum class PanelId : std::uint8_t;  // the window's panels

constexpr int Index(Box box) { return static_cast<int>(box); }
constexpr int Index(Label label) { return static_cast<int>(label); }

// TextBox(6) is Text6; n runs from 1 to kNumberedBoxes (controls.h).
constexpr Box TextBox(int n) { return static_cast<Box>(n - 1); }

// The designer names, and the id a name stands for: text from a script or a
// page is read once, where it comes in.
std::string_view BoxName(Box box);
std::string_view LabelName(Label label);
std::string_view ControlName(Control control);
std::optional<Box> FindBox(std::string_view name);
std::optional<Label> FindLabel(std::string_view name);
std::optional<Control> FindControl(std::string_view name);

// How many there are, for a file that holds one entry per id.
int BoxCount();
int LabelCount();

}  // namespace plandrix
