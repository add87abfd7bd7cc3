#pragma once

#include <string>
#include <string_view>

namespace plandrix {

// A decimal text such as 3.5 as a mixed number: the whole part as typed, four
// blanks, the reduced fraction ("3    1/2"); recurring digits become a
// fraction over nines. The empty text when there is no point.
std::string ConvertDecimalToFraction(std::string_view text);

}  // namespace plandrix
