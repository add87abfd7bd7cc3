#pragma once

#include <string_view>

#include "steps/step.h"

namespace plandrix {

// After a shown root or converted decimal: when its text is a recurring decimal
// cut at 15 significant digits, a step that gives the bar notation and the
// exact fraction. A text with fewer digits is exactly what it shows.
void AddRecurring(Steps& steps, std::string_view shown);

}  // namespace plandrix
