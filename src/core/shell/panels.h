#pragma once

#include <string_view>

#include "shell/controls.h"

namespace plandrix {

// The button that Enter presses in a box: its panel's own button. The number
// box has two, so it follows what was typed: a fraction converts to a decimal,
// anything else to a fraction.
std::string_view PanelButton(Box box, std::string_view text);

}  // namespace plandrix
