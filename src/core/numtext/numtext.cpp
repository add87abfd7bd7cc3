#include "numtext/numtext.h"

#include <cstdint>

#include "numtext/normalize.h"
#include "numtext/textpath.h"

namespace plandrix {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// A number's parts, already checked for shape, in plain ASCII.
struct NumberParts {
  bool negative = false;
  std::string_view integer;   // digits before the point
  std::string_view fraction;  // digits after it
  bool exponent_negative = false;
  std::string_view exponent;  // exponent digits, empty when absent
};

// ReadText reports a range error for both ends; only a large magnitude is an
// overflow here, a tiny one reads as zero.
bool MagnitudeIsLarge(const NumberParts& n) {
  std::int64_t lead = 0;  // decimal position of the first significant digit
  std::size_t i = 0;
  while (i < n.integer.size() && n.integer[i] == '0') ++i;
  if (i < n.integer.size()) {
    lead = static_cast<std::int64_t>(n.integer.size() - i);
  } else {
    std::size_t z = 0;
    while (z < n.fraction.size() && n.fraction[z] == '0') ++z;
    lead = -static_cast<std::int64_t>(z);
  }
  std::int64_t exp = 0;
  for (char c : n.exponent) {
    exp = exp * 10 + (c - '0');
    if (exp > 100000) break;  // far beyond either end of the range
  }
  if (n.exponent_negative) exp = -exp;
  return lead + exp > 0;
}

double Convert(const NumberParts& n) {
  std::string clean;
  clean.reserve(n.integer.size() + n.fraction.size() + n.exponent.size() + 4);
  if (n.negative) clean += '-';
  clean += n.integer.empty() ? std::string_view("0") : n.integer;
  if (!n.fraction.empty()) {
    clean += '.';
    clean += n.fraction;
  }
  if (!n.exponent.empty()) {
    clean += 'e';
    if (n.exponent_negative) clean += '-';
    clean += n.exponent;
  }
  double value = 0;
  if (!ReadText(clean, value)) {
    if (MagnitudeIsLarge(n)) {
      throw RunError(ErrorKind::Overflow,
                     {"العدد أكبر من أكبر عدد تتسع له الخانة (نحو 1.8E+308)",
                      "the number is beyond the largest one a box can hold (about 1.8E+308)"});
    }
    return n.negative ? -0.0 : 0.0;
  }
  return value;
}

// Reads a number at the start of s into parts; returns the length it took, 0
// when s does not begin with one. exponent_letters lists what may start an
// exponent.
std::size_t Scan(std::string_view s, std::string_view exponent_letters, NumberParts& n) {
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    n.negative = s[i] == '-';
    ++i;
  }
  std::size_t start = i;
  while (i < s.size() && IsDigit(s[i])) ++i;
  n.integer = s.substr(start, i - start);
  if (i < s.size() && s[i] == '.') {
    std::size_t fstart = ++i;
    while (i < s.size() && IsDigit(s[i])) ++i;
    n.fraction = s.substr(fstart, i - fstart);
  }
  if (n.integer.empty() && n.fraction.empty()) return 0;
  if (i < s.size() && exponent_letters.find(s[i]) != std::string_view::npos) {
    std::size_t j = i + 1;
    bool negative = false;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) {
      negative = s[j] == '-';
      ++j;
    }
    std::size_t estart = j;
    while (j < s.size() && IsDigit(s[j])) ++j;
    if (j > estart) {  // an exponent letter without digits is not part of the number
      n.exponent_negative = negative;
      n.exponent = s.substr(estart, j - estart);
      i = j;
    }
  }
  return i;
}

// The UTF-8 forms that the readers translate, as (lead byte, second byte
// range) for the two-byte digits and a fixed three-byte minus sign.
char TranslateTwoByte(unsigned char b0, unsigned char b1) {
  if (b0 == 0xD9 && b1 >= 0xA0 && b1 <= 0xA9) return static_cast<char>('0' + (b1 - 0xA0));
  if (b0 == 0xDB && b1 >= 0xB0 && b1 <= 0xB9) return static_cast<char>('0' + (b1 - 0xB0));
  if (b0 == 0xD9 && b1 == 0xAB) return '.';
  return 0;
}

}  // namespace

std::string_view AsciiNumberText(std::string_view text, std::string& scratch) {
  std::size_t first = 0;
  while (first < text.size() && static_cast<unsigned char>(text[first]) < 0x80) ++first;
  if (first == text.size()) return text;
  scratch.assign(text.substr(0, first));
  for (std::size_t i = first; i < text.size(); ++i) {
    auto b0 = static_cast<unsigned char>(text[i]);
    if (b0 >= 0x80 && i + 1 < text.size()) {
      auto b1 = static_cast<unsigned char>(text[i + 1]);
      if (char c = TranslateTwoByte(b0, b1)) {
        scratch += c;
        ++i;
        continue;
      }
      if (b0 == 0xE2 && i + 2 < text.size() && b1 == 0x88 &&
          static_cast<unsigned char>(text[i + 2]) == 0x92) {
        scratch += '-';
        i += 2;
        continue;
      }
    }
    scratch += text[i];
  }
  return scratch;
}

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

double ToNumber(std::string_view text) {
  std::string scratch;
  std::string_view s = TrimBlanks(AsciiNumberText(text, scratch));
  if (s.empty()) {
    throw RunError(ErrorKind::NotANumber, {"الخانة فارغة", "the box is empty"});
  }
  NumberParts parts;
  std::size_t used = Scan(s, "Ee", parts);
  if (used == 0 || used != s.size()) {
    throw RunError(ErrorKind::NotANumber, {"\"" + std::string(text) + "\" ليس عددًا",
                                           "\"" + std::string(text) + "\" is not a number"});
  }
  return Convert(parts);
}

double ValOf(std::string_view text) {
  std::string scratch;
  std::string_view s = AsciiNumberText(text, scratch);
  if (s.find_first_of(" \t\r\n") != std::string_view::npos) {
    std::string packed;
    packed.reserve(s.size());
    for (char c : s) {
      if (c != ' ' && c != '\t' && c != '\r' && c != '\n') packed += c;
    }
    scratch = std::move(packed);
    s = scratch;
  }
  NumberParts parts;
  if (Scan(s, "EeDd", parts) == 0) return 0;
  return Convert(parts);
}

std::string ToText(double x) {
  char buf[kTextRoom];
  return std::string(buf, WriteText(x, buf));
}

Checked NormalizeByText(double x) {
  // The text that ToText writes is plain ASCII with no blanks, so it can be
  // read back directly, as ValOf would read it.
  char buf[kTextRoom];
  char* end = WriteText(x, buf);
  double value = 0;
  if (!ReadText(std::string_view(buf, static_cast<std::size_t>(end - buf)), value)) {
    // A 15-digit text of a finite double is never below the smallest
    // subnormal's half, so only the top end can be out of range.
    return Checked::Failed(ErrorKind::Overflow);
  }
  return value;
}

}  // namespace plandrix
