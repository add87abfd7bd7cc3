/*
 * Turns boxes and labels into their names and back, with the enum value as index into a name
 * table; a search by name is case-sensitive and gives nullopt when nothing matches.
 */
#include "shell/controls.h"

#include <array>
#include <charconv>

namespace plandrix {
namespace {

// Must keep the order of Label's enumerators, whose values index it.
constexpr std::array<std::string_view, kLabelCount> kLabelNames = {"Label4", "Label5", "Label6",
                                                                   "Label16", "Label25"};

// "Text1" ... "Text37", built once so that BoxName can hand out views.
struct BoxNames {
  // The views in names point in here, so a copy's views would still refer to the original's
  // characters.
  std::array<std::array<char, 8>, kNumberedBoxes> storage{};
  std::array<std::string_view, kBoxCount> names{};
  BoxNames() {
    for (int n = 1; n <= kNumberedBoxes; ++n) {
      auto& s = storage[static_cast<std::size_t>(n - 1)];
      s = {'T', 'e', 'x', 't'};
      // to_chars writes no terminator, so its end pointer gives the length: 5 for n = 7, 6 for n =
      // 37.
      auto end = std::to_chars(s.data() + 4, s.data() + s.size(), n).ptr;
      names[static_cast<std::size_t>(n - 1)] =
          std::string_view(s.data(), static_cast<std::size_t>(end - s.data()));
    }
    names[Index(kTxtTop)] = "txtTop";
    names[Index(kTxtBottom)] = "txtBottom";
  }
};

const BoxNames& Names() {
  // Static, so the views handed out outlive the call.
  static const BoxNames names;
  return names;
}

}  // namespace

std::string_view BoxName(Box box) { return Names().names[static_cast<std::size_t>(Index(box))]; }

std::optional<Box> FindBox(std::string_view name) {
  const auto& names = Names().names;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] == name) return static_cast<Box>(i);
  }
  return std::nullopt;
}

std::string_view LabelName(Label label) {
  return kLabelNames[static_cast<std::size_t>(Index(label))];
}

std::optional<Label> FindLabel(std::string_view name) {
  for (std::size_t i = 0; i < kLabelNames.size(); ++i) {
    if (kLabelNames[i] == name) return static_cast<Label>(i);
  }
  return std::nullopt;
}

}  // namespace plandrix
