#include "controls/controls.h"

namespace plandrix {
namespace {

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

std::optional<Box> FindBox(std::string_view name) { return Find<Box>(kBoxNames, name); }
std::optional<Label> FindLabel(std::string_view name) { return Find<Label>(kLabelNames, name); }
std::optional<Control> FindControl(std::string_view name) {
  return Find<Control>(kControlNames, name);
}

}  // namespace plandrix
