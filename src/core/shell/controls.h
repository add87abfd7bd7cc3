#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace plandrix {

// The window's single-line boxes: Text1 ... Text37, then txtTop and txtBottom.
enum class Box : std::uint8_t {};
inline constexpr int kNumberedBoxes = 37;
inline constexpr int kBoxCount = kNumberedBoxes + 2;

// TextBox(6) is Text6; n runs from 1 to 37.
constexpr Box TextBox(int n) { return static_cast<Box>(n - 1); }
inline constexpr Box kTxtTop = static_cast<Box>(kNumberedBoxes);
inline constexpr Box kTxtBottom = static_cast<Box>(kNumberedBoxes + 1);
constexpr int Index(Box box) { return static_cast<int>(box); }

std::string_view BoxName(Box box);
std::optional<Box> FindBox(std::string_view name);

// The labels whose captions the logic changes.
enum class Label : std::uint8_t { Label4, Label5, Label6, Label16, Label25 };
inline constexpr int kLabelCount = 5;
constexpr int Index(Label label) { return static_cast<int>(label); }

std::string_view LabelName(Label label);
std::optional<Label> FindLabel(std::string_view name);

}  // namespace plandrix
