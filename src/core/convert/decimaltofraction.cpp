#include "convert/decimaltofraction.h"

#include <optional>
#include <utility>

#include "controls/controls.h"
#include "numtext/exact.h"
#include "numtext/numtext.h"
#include "numtext/recurring.h"
#include "numtext/runerror.h"
#include "numtext/wide.h"
#include "steps/step.h"

namespace plandrix {
namespace {

constexpr Box kBox = Box::txtTop;

// The reduced fraction, "numerator/denominator"; steps learn the divisor.
std::string Reduce(Wide numerator, Wide denominator, Steps& steps) {
  const Reduced r = ReduceToLCD(numerator, denominator);
  std::string text = FractionText(r.numerator, r.denominator);
  steps.Add(StepKind::Reduce,
            {FullText(numerator), FullText(denominator), FullText(r.divisor), text});
  return text;
}

std::string ExactFraction(std::string_view digits, Steps& steps) {
  // Trailing zeros go first, which keeps the power of ten small: 50 becomes 5 over 10, then 1/2.
  // Digits that are all zeros leave an empty view, shown as 0.
  const std::size_t end = digits.find_last_not_of('0');
  digits = end == std::string_view::npos ? std::string_view() : digits.substr(0, end + 1);
  // The denominator first: past kMaxDigits digits it is the overflow.
  const Wide denominator = TimesTen(1, digits.size());
  const Wide numerator = DigitsValue(digits);
  steps.Add(StepKind::ExactFraction,
            {digits.empty() ? std::string("0") : "0." + std::string(digits),
             FractionText(numerator, denominator)});
  return Reduce(numerator, denominator, steps);
}

std::string FractionOf(const Decimal& d, Steps& steps) {
  const std::string_view digits = d.digits;
  // One search serves both readings: a group of zeros ends an exact decimal.
  const std::optional<Recurrence> r = FindRecurrence(d);
  if (!r || IsZeroGroup(d, *r)) {
    steps.Add(StepKind::ExactDecimal, {std::string(digits)});
    // A group of zeros adds nothing to the value, so only the digits before it count.
    return ExactFraction(r ? digits.substr(0, r->prefix) : digits, steps);
  }
  const auto [numerator, denominator] = RecurringFraction(digits, *r);
  const std::string prefix(digits.substr(0, r->prefix));
  const std::string group(digits.substr(r->prefix, r->group));
  steps.Add(StepKind::RecurringGroup, {std::string(digits), prefix, group});
  // Moving the point past the group and past the prefix lines the groups up,
  // so that subtracting removes them.
  const std::string shifted = std::string("1").append(r->prefix + r->group, '0').append("x");
  const std::string unshifted =
      r->prefix == 0 ? "x" : std::string("1").append(r->prefix, '0').append("x");
  // With prefix 1 and group 6, 100x − 10x = 16 − 1, so 90x = 15, which reduces to 1/6. Without a
  // prefix nothing is subtracted: group 3 gives 10x − x = 3.
  const std::string difference = r->prefix == 0 ? FullText(DigitsValue(group))
                                                : FullText(DigitsValue(prefix + group)) + " − " +
                                                      FullText(DigitsValue(prefix));
  steps.Add(
      StepKind::RemoveGroup,
      {BarNotation("0", digits, *r), shifted + " − " + unshifted + " = " + difference,
       FullText(denominator) + "x = " + FullText(numerator), FractionText(numerator, denominator)});
  return Reduce(numerator, denominator, steps);
}

// The whole part and the fraction as a pupil writes them: no whole part of
// 0 ("-3/4", not "-0    3/4"), and a fraction that is whole (0/1, or 1/1
// from 0.(9)) added to the whole part: 20.99… gives 21.
std::string MixedNumber(const Decimal& d, const std::string& fraction) {
  const std::string_view magnitude = d.Magnitude();
  const std::string sign = d.whole.substr(0, d.whole.size() - magnitude.size());
  const std::size_t slash = fraction.find('/');
  const std::size_t first = magnitude.find_first_not_of('0');
  // cpp_int reads a leading 0 as octal.
  Integer whole =
      first == std::string_view::npos ? Integer(0) : Integer(std::string(magnitude.substr(first)));
  if (fraction.substr(slash + 1) == "1") {
    whole += Integer(fraction.substr(0, slash));
    return whole == 0 ? "0" : sign + whole.str();
  }
  if (whole == 0) return sign + fraction;
  return d.whole + "    " + fraction;
}

std::string Convert(std::string_view text, Steps& steps) {
  const std::optional<Decimal> decimal = ReadDecimal(text);
  std::string scratch;
  const std::string typed(TrimBlanks(AsciiNumberText(text, scratch)));
  if (!decimal) {
    steps.Add(StepKind::NothingToConvert, {typed}, Verdict::None, 0);
    return {};
  }
  const std::string result = MixedNumber(*decimal, FractionOf(*decimal, steps));
  steps.Add(StepKind::Converted, {typed, result});
  return result;
}

// Every failure is the text's in txtTop.
std::string ConvertFromBox(std::string_view text, Steps& steps) {
  try {
    return Convert(text, steps);
  } catch (RunError& e) {
    // The exception is caught by reference, so the bare throw passes on the same object with its
    // box set.
    e.AtBox(kBox);
    throw;
  }
}

}  // namespace

std::string ConvertDecimalToFraction(std::string_view text, Steps& steps) {
  // Set before the conversion, so that it holds even when that throws.
  steps.eastern_digits = HasEasternDigits(text);
  return ConvertFromBox(text, steps);
}

}  // namespace plandrix
