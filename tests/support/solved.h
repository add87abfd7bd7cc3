#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "controls/controls.h"
#include "panels/lookup.h"

namespace plandrix {

// What a test types into a panel's input boxes, in the panel's order.
using Typed = std::vector<std::string_view>;

// The answer of a panel's button to texts typed into the panel's input boxes
// in order (those left over stay empty), read as the window's press reads
// them.
inline Answer PressButton(Control button, const Typed& texts, Steps& steps) {
  const auto [panel, press] = PressOf(button);
  if (!press) throw std::invalid_argument("no panel has this button");
  std::array<std::string, kBoxCount> boxes;
  std::size_t typed = 0;
  for (const Role& role : panel->boxes) {
    if (role.use != Use::Input || typed == texts.size()) continue;
    boxes[static_cast<std::size_t>(Index(role.box))] = texts[typed++];
  }
  if (typed != texts.size()) throw std::invalid_argument("more texts than the panel has boxes");
  InputRoom room;
  return press->operation(InputsOf(*panel, boxes, room), steps);
}

// The same for a solving panel, whose button is its only one.
inline Answer Solve(PanelId id, const Typed& texts, Steps& steps) {
  return PressButton(PanelOf(id).presses.front().button, texts, steps);
}

// The answer and the steps, for a press that succeeds.
struct Outcome {
  Answer answer;
  Steps steps;
};
inline Outcome Solve(PanelId id, const Typed& texts) {
  Outcome solved;
  solved.answer = Solve(id, texts, solved.steps);
  return solved;
}

}  // namespace plandrix
