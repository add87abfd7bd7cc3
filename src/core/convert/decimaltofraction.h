#pragma once

#include <string>
#include <string_view>

#include "steps/step.h"

namespace plandrix {

// A decimal text such as 3.5 as a mixed number: the whole part as typed, four
// blanks, the reduced fraction ("3    1/2"); recurring digits become a
// fraction over nines. The empty text when there is no point. Adds to steps
// how the fraction came about as it goes, so that a failure leaves the steps
// before it.
std::string ConvertDecimalToFraction(std::string_view text, Steps& steps);

}  // namespace plandrix
