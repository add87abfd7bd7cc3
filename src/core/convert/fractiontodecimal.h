#pragma once

#include <string>
#include <string_view>

#include "steps/step.h"

namespace plandrix {

// A fraction or mixed-number text such as 3 1/2 or 7/8 as its decimal value;
// the empty text when there is no "/". Adds to steps how the decimal came
// about as it goes, so that a failure leaves the steps before it.
std::string ConvertFractionToDecimal(std::string_view text, Steps& steps);

}  // namespace plandrix
