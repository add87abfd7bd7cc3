/*
 * Copies a sentence in one pass, judging each run of blanks by the characters on its two sides and
 * by whether a set's braces are open. Neighbours are read as whole UTF-8 characters, since
 * operators such as "≤" take several bytes.
 */
#include "steps/wrapping.h"

#include <array>

#include "numtext/grammar.h"

namespace plandrix {
namespace {

constexpr std::string_view kNoBreak = "\u00A0";
constexpr std::string_view kJoiner = "\u2060";  // WORD JOINER

constexpr std::array<std::string_view, 13> kOperators = {"=", "+", "−", "÷", "·", "×", "±",
                                                         "<", ">", "≤", "≥", "^", "∪"};

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The character (in UTF-8) that ends at end, or that starts at start.
std::string_view Before(std::string_view s, std::size_t end) {
  // Steps back over continuation bytes to the lead byte; an end of 0 gives an empty view.
  std::size_t start = end;
  while (start > 0 && IsContinuation(s[start - 1])) --start;
  if (start > 0) --start;
  return s.substr(start, end - start);
}
std::string_view After(std::string_view s, std::size_t start) {
  std::size_t end = start < s.size() ? start + 1 : start;
  while (end < s.size() && IsContinuation(s[end])) ++end;
  return s.substr(start, end - start);
}

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Whether the word "ln" ends at end.
bool AfterLn(std::string_view s, std::size_t end) {
  // The letter test keeps a word such as "kiln" from counting as a logarithm.
  return end >= 2 && s.substr(end - 2, 2) == "ln" && (end == 2 || !IsLetter(s[end - 3]));
}

bool IsOperator(std::string_view c) {
  for (std::string_view op : kOperators) {
    if (c == op) return true;
  }
  return false;
}

}  // namespace

std::string KeepFormulasWhole(std::string_view s) {
  std::string out;
  // Depth of open braces; a stray closing one leaves it at 0.
  int braces = 0;
  for (std::size_t i = 0; i < s.size();) {
    const char c = s[i];
    if (c != ' ') {
      out += c;
      if (c == '{') ++braces;
      if (c == '}' && braces > 0) --braces;
      const char next = i + 1 < s.size() ? s[i + 1] : '\0';
      const bool joins = c == '|' || (c == '/' && next != '"') ||
                         (c == '-' && (next == '(' || next == '|' || next == 'x'));
      if (joins) out += kJoiner;
      ++i;
      continue;
    }
    // The whole run is judged once and each blank replaced singly, so their number is kept.
    std::size_t end = i;
    while (end < s.size() && s[end] == ' ') ++end;
    const std::string_view before = Before(s, i);
    const std::string_view after = After(s, end);
    // In "2 1/3" the blank stands between the digits 2 and 1, so it becomes a no-break space. The
    // empty checks guard front() at either end of the sentence.
    const bool formula =
        IsOperator(before) || IsOperator(after) ||
        (!before.empty() && !after.empty() && IsDigit(before.front()) && IsDigit(after.front())) ||
        ((before == "," || before == ";" || after == ";") && braces > 0) || AfterLn(s, i);
    for (; i < end; ++i) out += formula ? kNoBreak : " ";
  }
  return out;
}

}  // namespace plandrix
