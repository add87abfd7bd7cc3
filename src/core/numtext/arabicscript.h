#pragma once

#include <cstddef>
#include <string_view>

namespace plandrix {

// The Arabic script's characters as their UTF-8 bytes, for every unit that
// looks for them: the readers translate its digits, the steps show them, the
// layout reads its captions right to left.

// The value of the Eastern Arabic (U+0660-U+0669, D9 A0-A9) or Persian
// (U+06F0-U+06F9, DB B0-B9) digit whose two bytes start at text[i]; -1 when
// none does.
constexpr int EasternDigitAt(std::string_view text, std::size_t i) {
  if (i + 1 >= text.size()) return -1;
  const auto lead = static_cast<unsigned char>(text[i]);
  const auto next = static_cast<unsigned char>(text[i + 1]);
  if (lead == 0xD9 && next >= 0xA0 && next <= 0xA9) return next - 0xA0;
  if (lead == 0xDB && next >= 0xB0 && next <= 0xB9) return next - 0xB0;
  return -1;
}

// Whether text holds an Eastern Arabic or Persian digit.
constexpr bool HasEasternDigits(std::string_view text) {
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (EasternDigitAt(text, i) >= 0) return true;
  }
  return false;
}

// Whether text holds a character of the Arabic block U+0600-U+06FF, whose
// UTF-8 forms start with D8-DB.
constexpr bool HasArabic(std::string_view text) {
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0xD8 && byte <= 0xDB) return true;
  }
  return false;
}

}  // namespace plandrix
