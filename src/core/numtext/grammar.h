#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace plandrix {

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool IsSign(char c) { return c == '+' || c == '-'; }

// A number's parts as ScanNumber found them, in plain ASCII.
struct NumberParts {
  std::string_view sign;      // "+", "-" or empty, as typed
  std::string_view integer;   // digits before the point
  std::string_view fraction;  // digits after it
  bool exponent_negative = false;
  std::string_view exponent;  // exponent digits, empty when absent

  constexpr bool negative() const { return sign == "-"; }

  // The exponent with its sign. Its digits stop counting once its size passes
  // cap, which the caller takes far beyond anything that the size can still
  // change, so that any number of digits fits.
  constexpr std::int64_t Exponent(std::int64_t cap) const {
    std::int64_t size = 0;
    for (char c : exponent) {
      if (size > cap) break;
      size = size * 10 + (c - '0');
    }
    return exponent_negative ? -size : size;
  }
};

// The number grammar that every reader of a number text shares: an optional
// sign, digits with at most one point, then an optional exponent: a letter of
// exponent_letters, an optional sign and digits (a letter without digits is
// not part of the number). Reads the number at the start of s into n and
// returns its length, 0 when s does not begin with one.
constexpr std::size_t ScanNumber(std::string_view s, std::string_view exponent_letters,
                                 NumberParts& n) {
  std::size_t i = 0;
  if (i < s.size() && IsSign(s[i])) n.sign = s.substr(i++, 1);
  const std::size_t start = i;
  while (i < s.size() && IsDigit(s[i])) ++i;
  n.integer = s.substr(start, i - start);
  if (i < s.size() && s[i] == '.') {
    const std::size_t fraction_start = ++i;
    while (i < s.size() && IsDigit(s[i])) ++i;
    n.fraction = s.substr(fraction_start, i - fraction_start);
  }
  if (n.integer.empty() && n.fraction.empty()) return 0;
  if (i < s.size() && exponent_letters.find(s[i]) != std::string_view::npos) {
    std::size_t j = i + 1;
    bool negative = false;
    if (j < s.size() && IsSign(s[j])) negative = s[j++] == '-';
    const std::size_t exponent_start = j;
    while (j < s.size() && IsDigit(s[j])) ++j;
    if (j > exponent_start) {
      n.exponent_negative = negative;
      n.exponent = s.substr(exponent_start, j - exponent_start);
      i = j;
    }
  }
  return i;
}

}  // namespace plandrix
