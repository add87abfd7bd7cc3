#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace plandrix {

// Whole numbers and fractions of them, exactly, for the fractions that the
// decimals are written as.
__extension__ typedef unsigned __int128 Wide;

// Every whole number of 38 decimal digits fits in Wide (its top is 3.4E+38).
// A fraction is built from at most this many digits, or it is an overflow.
inline constexpr std::size_t kMaxDigits = 38;

// The value of a run of ASCII digits; nullopt when it does not fit.
std::optional<Wide> TryDigitsValue(std::string_view digits);

// The same; a value that does not fit raises RunError (overflow), a fraction
// that would have more than kMaxDigits digits.
Wide DigitsValue(std::string_view digits);

// value·10^times, or RunError (overflow) as DigitsValue.
Wide TimesTen(Wide value, std::size_t times);

// Every digit of value.
std::string FullText(Wide value);

// "numerator/denominator", every digit of each.
std::string FractionText(Wide numerator, Wide denominator);

// A fraction divided by the greatest common divisor of its two terms.
struct Reduced {
  Wide numerator;
  Wide denominator;
  Wide divisor;
};

Reduced ReduceToLCD(Wide numerator, Wide denominator);

}  // namespace plandrix
