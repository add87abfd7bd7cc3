#pragma once

#include <string_view>

#include "controls/controls.h"

namespace plandrix {

// The button that Enter presses in a box: its panel's own button. The number
// box has two, so it follows what was typed: a fraction converts to a decimal,
// anything else to a fraction.
Control PanelButton(Box box, std::string_view text);

}  // namespace plandrix
