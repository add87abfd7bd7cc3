#pragma once

#include <string>
#include <string_view>

namespace plandrix {

// A fraction or mixed-number text such as 3 1/2 or 7/8 as its decimal value;
// the empty text when there is no "/".
std::string ConvertFractionToDecimal(std::string_view text);

}  // namespace plandrix
