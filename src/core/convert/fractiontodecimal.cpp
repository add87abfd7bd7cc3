#include "convert/fractiontodecimal.h"

#include "controls/controls.h"
#include "numtext/arith.h"
#include "numtext/boxread.h"
#include "numtext/checked.h"
#include "numtext/numtext.h"
#include "numtext/quote.h"
#include "steps/recurring.h"

namespace plandrix {
namespace {

constexpr Box kBox = Box::txtTop;

[[noreturn]] void NotAFraction(std::string_view text) {
  Fail(ErrorKind::NotANumber, {MessageId::NotAFraction, {QuotedText(text)}}, kBox);
}

// Whether the whole part is typed with a minus sign; -0 counts, though its
// value has no sign that arithmetic keeps.
bool IsNegative(std::string_view whole) {
  std::string scratch;
  const std::string_view ascii = AsciiNumberText(whole, scratch);
  return !ascii.empty() && ascii.front() == '-';
}

[[noreturn]] void TooLarge() { Fail(ErrorKind::Overflow, MessageId::ValueTooLarge, kBox); }

// A part as the boxes read it: beyond the range at either end is refused.
double Read(std::string_view part) { return ReadLenient({kBox, part}); }

// Past the zero denominator, the arithmetic can only overflow.
double Sure(Checked step) {
  if (!step.ok()) TooLarge();
  return step.value();
}

double Value(std::string_view whole, std::string_view num, std::string_view den, Steps& steps) {
  const double w = Read(whole);
  const double n = Read(num);
  const double d = Read(den);
  // The sign of a negative whole part is the sign of the whole mixed number.
  const bool negative = IsNegative(whole);
  const double size = negative ? -w : w;
  const std::string shown_size = ToText(size);
  const std::string shown_num = ToText(n);
  const std::string shown_den = ToText(d);
  const std::string shown_whole = negative ? "-" + shown_size : shown_size;
  steps.Add(StepKind::WholePart, {shown_whole});
  if (negative) steps.Add(StepKind::SignRule, {shown_whole, shown_size, shown_num, shown_den});
  if (d == 0) Fail(ErrorKind::DivisionByZero, MessageId::ZeroDenominator, kBox);
  const double numerator = Sure(TryAdd(Sure(TryMul(size, d)), n));
  if (size != 0) {
    steps.Add(StepKind::Improper, {shown_size, shown_num, shown_den, ToText(numerator)});
  }
  const double magnitude = Sure(TryDiv(numerator, d));
  steps.Add(StepKind::Division, {ToText(numerator), shown_den, ToText(magnitude)});
  return negative ? -magnitude : magnitude;
}

std::string Convert(std::string_view text, Steps& steps) {
  std::string_view s = TrimBlanks(text);
  std::string scratch;
  const std::string typed(TrimBlanks(AsciiNumberText(s, scratch)));
  if (s.find('/') == std::string_view::npos) {
    steps.Add(StepKind::NothingToConvert, {typed}, Verdict::None, 1);
    return {};
  }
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
  std::string result =
      ToText(Sure(TryNormalize(Value(whole, s.substr(0, slash), s.substr(slash + 1), steps))));
  steps.Add(StepKind::Converted, {typed, result});
  AddRecurring(steps, result);
  return result;
}

}  // namespace

std::string ConvertFractionToDecimal(std::string_view text, Steps& steps) {
  steps.eastern_digits = HasEasternDigits(text);
  return Convert(text, steps);
}

}  // namespace plandrix
