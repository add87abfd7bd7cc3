#pragma once

#include <string>
#include <string_view>

namespace plandrix {

// Which digits the program writes its numbers in. Reading takes both always.
enum class DigitStyle : unsigned char {
  Western,  // 0-9 and "." as the boxes have always written them
  AsTyped,  // Eastern Arabic where the press's boxes were typed in them
  Eastern,  // Eastern Arabic always (٠-٩ with ٫)
};

// A left-to-right isolate (LRI ... PDI): a number inside one keeps its sign,
// digits and point in their order whatever the text around it reads; Eastern
// Arabic digits need it even in a left-to-right line, where the neutrals
// between two of them would otherwise run right to left.
inline constexpr std::string_view kLeftToRight = "\u2066";
inline constexpr std::string_view kEndIsolate = "\u2069";

// Whether a press writes Eastern Arabic digits, given whether its boxes were
// typed in them.
constexpr bool WritesEastern(DigitStyle style, bool typed_eastern) {
  return style == DigitStyle::Eastern || (style == DigitStyle::AsTyped && typed_eastern);
}

// Appends the Eastern Arabic form of c when it is a digit or the decimal
// point; returns false, appending nothing, for any other character.
inline bool AppendEastern(char c, std::string& out) {
  if (c >= '0' && c <= '9') {
    out += '\xD9';  // U+0660 + digit is D9 A0 + digit in UTF-8
    out += static_cast<char>(0xA0 + (c - '0'));
    return true;
  }
  if (c == '.') {
    out += "٫";
    return true;
  }
  return false;
}

// text as the program writes it: its Western digits and decimal points as
// Eastern Arabic ones when eastern, unchanged otherwise.
std::string WriteDigits(std::string_view text, bool eastern);

}  // namespace plandrix
