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

// Raises RunError (overflow): a fraction would have more than kMaxDigits
// digits.
[[noreturn]] void TooManyDigits();

// The recurring search tries these on every reading it weighs, so they are
// inline.

// The value of a run of ASCII digits; nullopt when it does not fit.
inline std::optional<Wide> TryDigitsValue(std::string_view digits) {
  Wide value = 0;
  for (char c : digits) {
    if (__builtin_mul_overflow(value, Wide{10}, &value) ||
        __builtin_add_overflow(value, Wide(static_cast<unsigned>(c - '0')), &value)) {
      return std::nullopt;
    }
  }
  return value;
}

// The same, or TooManyDigits.
inline Wide DigitsValue(std::string_view digits) {
  const std::optional<Wide> value = TryDigitsValue(digits);
  if (!value) TooManyDigits();
  return *value;
}

// value·10^times, or TooManyDigits.
inline Wide TimesTen(Wide value, std::size_t times) {
  for (std::size_t i = 0; i < times; ++i) {
    if (__builtin_mul_overflow(value, Wide{10}, &value)) TooManyDigits();
  }
  return value;
}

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

inline Reduced ReduceToLCD(Wide numerator, Wide denominator) {
  Wide a = numerator;
  Wide b = denominator;
  while (b != 0) {
    const Wide r = a % b;
    a = b;
    b = r;
  }
  return {numerator / a, denominator / a, a};
}

}  // namespace plandrix
