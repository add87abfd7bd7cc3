#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "steps/step.h"

namespace plandrix {

// A decimal text such as 3.5 as a mixed number: the whole part as typed, four
// blanks, the reduced fraction ("3    1/2"); recurring digits become a
// fraction over nines. The empty text when there is no point.
std::string ConvertDecimalToFraction(std::string_view text);

// The same, adding to steps how the fraction came about as it goes, so that a
// failure leaves the steps before it.
std::string ConvertDecimalToFraction(std::string_view text, Steps& steps);

// A recurring decimal written two more ways, for a result that shows one.
struct RecurringForm {
  std::string bar;       // the group in parentheses: "0.8(3)"
  std::string fraction;  // the exact value as one fraction: "5/6", "-13/3"
};

// The recurring reading of a decimal text, as the conversion finds it; nullopt
// when the digits are exact or the text is no decimal.
std::optional<RecurringForm> RecurringFormOf(std::string_view decimal);

}  // namespace plandrix
