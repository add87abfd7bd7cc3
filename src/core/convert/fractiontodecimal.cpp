#include "convert/fractiontodecimal.h"

#include "numtext/arith.h"
#include "numtext/boxread.h"
#include "numtext/checked.h"
#include "numtext/numtext.h"

namespace plandrix {
namespace {

constexpr std::string_view kBox = "txtTop";

[[noreturn]] void NotAFraction(std::string_view text) {
  const std::string shown(text);
  Fail(ErrorKind::NotANumber, "\"" + shown + "\" is not a fraction or a mixed number",
       "\"" + shown + "\" ليس كسرًا ولا عددًا كسريًا", kBox);
}

// Whether the whole part is typed with a minus sign; -0 counts, though its
// value has no sign that arithmetic keeps.
bool IsNegative(std::string_view whole) {
  std::string scratch;
  const std::string_view ascii = AsciiNumberText(whole, scratch);
  return !ascii.empty() && ascii.front() == '-';
}

[[noreturn]] void TooLarge() {
  Fail(ErrorKind::Overflow, "the value is too large for a number", "القيمة أكبر من حدود الأعداد",
       kBox);
}

double Read(std::string_view part) {
  try {
    return ValOf(part);
  } catch (const RunError&) {
    TooLarge();
  }
}

// Past the zero denominator, the arithmetic can only overflow.
double Sure(Checked step) {
  if (!step.ok()) TooLarge();
  return step.value();
}

double Value(std::string_view whole, std::string_view num, std::string_view den) {
  const double w = Read(whole);
  const double n = Read(num);
  const double d = Read(den);
  if (d == 0) Fail(ErrorKind::DivisionByZero, "the denominator is 0", "المقام يساوي صفرًا", kBox);
  // The sign of a negative whole part is the sign of the whole mixed number.
  const bool negative = IsNegative(whole);
  const double magnitude = Sure(TryDiv(Sure(TryAdd(Sure(TryMul(negative ? -w : w, d)), n)), d));
  return negative ? -magnitude : magnitude;
}

}  // namespace

std::string ConvertFractionToDecimal(std::string_view text) {
  std::string_view s = TrimBlanks(text);
  if (s.find('/') == std::string_view::npos) return {};
  std::string_view whole = "0";
  const std::size_t blank = s.find(' ');
  if (blank != std::string_view::npos) {
    whole = s.substr(0, blank);
    if (whole.find('/') != std::string_view::npos) NotAFraction(s);
    // A whole part of "0" stays with the fraction, whose numerator then reads
    // its digits with the blanks skipped: 0 1/2 is 01/2.
    if (whole != "0") s = TrimBlanks(s.substr(blank));
  }
  const std::size_t slash = s.find('/');
  return ToText(Sure(TryNormalize(Value(whole, s.substr(0, slash), s.substr(slash + 1)))));
}

}  // namespace plandrix
