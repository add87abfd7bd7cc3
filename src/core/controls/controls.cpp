/*
 * Translates between control ids and their designer names. An id's value is its index in its name
 * array, so naming is a lookup and finding is a search.
 */
#include "controls/controls.h"

#include <cstddef>

namespace plandrix {
namespace {

template <class Id, std::size_t N>
std::optional<Id> Find(const std::array<std::string_view, N>& names, std::string_view name) {
  // The match is exact, case included: "Text3" is met at index 2 and becomes Box::Text3, while
  // "text3" gives nothing.
  for (std::size_t i = 0; i < N; ++i) {
    if (names[i] == name) return static_cast<Id>(i);
  }
  return std::nullopt;
}

}  // namespace

std::string_view BoxName(Box box) { return kBoxNames[static_cast<std::size_t>(box)]; }
std::string_view LabelName(Label label) { return kLabelNames[static_cast<std::size_t>(label)]; }
std::string_view ControlName(Control control) {
  return kControlNames[static_cast<std::size_t>(control)];
}

std::optional<Box> FindBox(std::string_view name) { return Find<Box>(kBoxNames, name); }
std::optional<Label> FindLabel(std::string_view name) { return Find<Label>(kLabelNames, name); }
std::optional<Control> FindControl(std::string_view name) {
  return Find<Control>(kControlNames, name);
}

int BoxCount() { return kBoxCount; }
int LabelCount() { return kLabelCount; }

}  // namespace plandrix
