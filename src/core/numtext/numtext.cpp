#include "numtext/numtext.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "numtext/arabicscript.h"
#include "numtext/grammar.h"
#include "numtext/normalize.h"
#include "numtext/quote.h"
#include "numtext/textpath.h"

#ifdef PLANDRIX_FLOAT_CHARCONV
#include <charconv>
#endif

namespace plandrix {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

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
  return lead + n.Exponent(100000) > 0;  // a cap far beyond either end of the range
}

// Whether a number that read as 0 or as a subnormal was typed as more than 0:
// some digit of it is not 0.
bool HasNonZeroDigit(const NumberParts& n) {
  return n.integer.find_first_not_of('0') != std::string_view::npos ||
         n.fraction.find_first_not_of('0') != std::string_view::npos;
}

// Whether a box's number is read as it is, or refused when its value lies
// below the doubles that arithmetic keeps every digit of.
enum class Tiny : bool { ReadAsIs, Refuse };

double Convert(const NumberParts& n, Tiny tiny) {
  std::string clean;
  clean.reserve(n.integer.size() + n.fraction.size() + n.exponent.size() + 4);
  if (n.negative()) clean += '-';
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
      throw RunError(ErrorKind::Overflow, MessageId::NumberTooLarge);
    }
    value = n.negative() ? -0.0 : 0.0;
  }
  if (tiny == Tiny::Refuse && !std::isnormal(value) && HasNonZeroDigit(n)) {
    throw RunError(ErrorKind::Overflow, MessageId::NumberTooSmall);
  }
  return value;
}

// The ASCII form of the two-byte character at text[i] that the readers
// translate: an Eastern Arabic or Persian digit, or the Arabic decimal
// separator U+066B (D9 AB); 0 for any other.
char TranslateTwoByte(std::string_view text, std::size_t i) {
  if (const int digit = EasternDigitAt(text, i); digit >= 0) return static_cast<char>('0' + digit);
  return text.substr(i, 2) == "٫" ? '.' : '\0';
}

// x finite, rounded to `significant` digits (1 to 15) as its text would be.
double RoundToDigits(double x, int significant) {
  if (x == 0 || significant >= 15) return x;
  char buf[kTextRoom];
  const int decimals = std::max(0, significant - 1);
#ifdef PLANDRIX_FLOAT_CHARCONV
  const auto written =
      std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, decimals);
  double rounded = x;
  std::from_chars(buf, written.ptr, rounded);
#else
  // The browser build's C library has the point in every locale.
  std::snprintf(buf, sizeof buf, "%.*e", decimals, x);
  const double rounded = std::strtod(buf, nullptr);
#endif
  // Only the largest doubles round beyond the range; they keep their value.
  return std::isfinite(rounded) ? rounded : x;
}

}  // namespace

std::size_t MarkLengthAt(std::string_view text, std::size_t i) {
  const auto byte = [&text](std::size_t at) { return static_cast<unsigned char>(text[at]); };
  if (i + 1 < text.size() && byte(i) == 0xD8 && byte(i + 1) == 0x9C) return 2;
  if (i + 2 >= text.size()) return 0;
  const unsigned char b1 = byte(i + 1);
  const unsigned char b2 = byte(i + 2);
  if (byte(i) == 0xE2) {
    if (b1 == 0x80 && b2 >= 0x8B && b2 <= 0x8F) return 3;
    if (b1 == 0x81 && b2 >= 0xA6 && b2 <= 0xA9) return 3;
  }
  return byte(i) == 0xEF && b1 == 0xBB && b2 == 0xBF ? 3 : 0;
}

std::string_view AsciiNumberText(std::string_view text, std::string& scratch) {
  std::size_t first = 0;
  while (first < text.size() && static_cast<unsigned char>(text[first]) < 0x80) ++first;
  if (first == text.size()) return text;
  scratch.assign(text.substr(0, first));
  for (std::size_t i = first; i < text.size(); ++i) {
    auto b0 = static_cast<unsigned char>(text[i]);
    if (const std::size_t mark = MarkLengthAt(text, i)) {
      i += mark - 1;
      continue;
    }
    if (b0 >= 0x80 && i + 1 < text.size()) {
      auto b1 = static_cast<unsigned char>(text[i + 1]);
      if (char c = TranslateTwoByte(text, i)) {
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

namespace {

double Strict(std::string_view text, Tiny tiny) {
  std::string scratch;
  std::string_view s = TrimBlanks(AsciiNumberText(text, scratch));
  if (s.empty()) {
    throw RunError(ErrorKind::NotANumber, MessageId::EmptyBox);
  }
  NumberParts parts;
  std::size_t used = ScanNumber(s, "Ee", parts);
  if (used == 0 || used != s.size()) {
    throw RunError(ErrorKind::NotANumber, {MessageId::NotANumber, {QuotedText(text)}});
  }
  return Convert(parts, tiny);
}

double Lenient(std::string_view text, Tiny tiny) {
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
  if (ScanNumber(s, "EeDd", parts) == 0) return 0;
  return Convert(parts, tiny);
}

}  // namespace

double ToNumber(std::string_view text) { return Strict(text, Tiny::ReadAsIs); }
double ValOf(std::string_view text) { return Lenient(text, Tiny::ReadAsIs); }
double ToOperand(std::string_view text) { return Strict(text, Tiny::Refuse); }
double ValOfOperand(std::string_view text) { return Lenient(text, Tiny::Refuse); }

std::string ToText(double x) {
  char buf[kTextRoom];
  return std::string(buf, WriteText(x, buf));
}

std::string ToShortText(double x, int significant) {
  char buf[kTextRoom];
  return std::string(buf, WriteText(RoundToDigits(x, significant), buf));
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
