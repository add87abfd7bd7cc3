#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "panels/lookup.h"

namespace plandrix {

// What a test types into a panel's input boxes, in the panel's order.
using Typed = std::vector<std::string_view>;

// The answer of a panel's first button to texts typed into its input boxes
// in order (those left over stay empty), read as the window's press reads
// them.
inline Answer Solve(PanelId id, const Typed& texts, Steps& steps) {
  const Panel& panel = PanelOf(id);
  std::array<std::string, kBoxCount> boxes;
  std::size_t typed = 0;
  for (const Role& role : panel.boxes) {
    if (role.use != Use::Input || typed == texts.size()) continue;
    boxes[static_cast<std::size_t>(Index(role.box))] = texts[typed++];
  }
  if (typed != texts.size()) throw std::invalid_argument("more texts than the panel has boxes");
  return panel.presses.front().operation(InputsOf(panel, boxes), steps);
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
