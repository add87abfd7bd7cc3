#include "numtext/digits.h"

namespace plandrix {

namespace {

// The left-to-right mark that keeps a Western number's minus sign before its
// digits in a right-to-left text (a half-line, "س > ‎-1.5").
constexpr std::string_view kLeftToRightMark = "\u200E";

bool InNumber(char c) {
  return (c >= '0' && c <= '9') || c == '.' || c == 'E' || c == '+' || c == '-';
}

}  // namespace

std::string WriteDigits(std::string_view text, bool eastern) {
  if (!eastern) return std::string(text);
  std::string out;
  out.reserve(text.size() * 2);
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Eastern Arabic digits after the mark would still let the sign run to
    // their right: the number goes into an isolate instead.
    if (text.substr(i).starts_with(kLeftToRightMark)) {
      i += kLeftToRightMark.size();
      out += kLeftToRight;
      for (; i < text.size() && InNumber(text[i]); ++i) {
        if (!AppendEastern(text[i], out)) out += text[i];
      }
      out += kEndIsolate;
      --i;
      continue;
    }
    if (!AppendEastern(text[i], out)) out += text[i];
  }
  return out;
}

}  // namespace plandrix
