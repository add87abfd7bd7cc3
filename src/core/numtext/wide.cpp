#include "numtext/wide.h"

#include <algorithm>

#include "numtext/runerror.h"

namespace plandrix {
namespace {

[[noreturn]] void TooManyDigits() {
  throw RunError(ErrorKind::Overflow,
                 "the numerator or the denominator of this fraction would have more than 38 digits",
                 "بسط هذا الكسر أو مقامه يزيد على 38 رقمًا");
}

}  // namespace

std::optional<Wide> TryDigitsValue(std::string_view digits) {
  Wide value = 0;
  for (char c : digits) {
    if (__builtin_mul_overflow(value, Wide{10}, &value) ||
        __builtin_add_overflow(value, Wide(static_cast<unsigned>(c - '0')), &value)) {
      return std::nullopt;
    }
  }
  return value;
}

Wide DigitsValue(std::string_view digits) {
  const std::optional<Wide> value = TryDigitsValue(digits);
  if (!value) TooManyDigits();
  return *value;
}

Wide TimesTen(Wide value, std::size_t times) {
  for (std::size_t i = 0; i < times; ++i) {
    if (__builtin_mul_overflow(value, Wide{10}, &value)) TooManyDigits();
  }
  return value;
}

std::string FullText(Wide value) {
  std::string text;
  do {
    text += static_cast<char>('0' + static_cast<int>(value % 10));
    value /= 10;
  } while (value != 0);
  std::reverse(text.begin(), text.end());
  return text;
}

std::string FractionText(Wide numerator, Wide denominator) {
  return FullText(numerator) + "/" + FullText(denominator);
}

Reduced ReduceToLCD(Wide numerator, Wide denominator) {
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
