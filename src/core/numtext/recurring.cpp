#include "numtext/recurring.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "numtext/grammar.h"
#include "numtext/numtext.h"
#include "numtext/quote.h"
#include "numtext/runerror.h"

namespace plandrix {
namespace {

// A recurring group that ends further than this into the digits gives a
// denominator of more than kMaxDigits digits, so the search stops there.
constexpr std::size_t kSearchEnd = kMaxDigits + 1;

// The digits after the p case's prefix, the rounded last one included.
constexpr std::size_t kMinTailAfterPrefix = 6;

bool AllDigits(std::string_view s) { return std::all_of(s.begin(), s.end(), IsDigit); }

[[noreturn]] void NotADecimal(std::string_view typed) {
  throw RunError(ErrorKind::NotANumber, {MessageId::NotADecimal, {QuotedText(TrimBlanks(typed))}});
}

// A number in exponent form (1.25E-05) written out as plain digits
// (0.0000125). Returns false when s is not in exponent form; sets decimal to
// nullopt when the number written out is whole.
bool WriteOutExponent(std::string_view s, std::optional<Decimal>& decimal) {
  NumberParts n;
  if (ScanNumber(s, "Ee", n) != s.size() || n.exponent.empty()) return false;
  // Past this the point lies beyond every digit either way; the cap keeps the
  // arithmetic far from the int64 range.
  constexpr std::int64_t kExponentCap = 1'000'000'000'000;
  const std::string digits = std::string(n.integer).append(n.fraction);
  const std::int64_t point = static_cast<std::int64_t>(n.integer.size()) + n.Exponent(kExponentCap);
  if (point >= static_cast<std::int64_t>(digits.size())) {
    decimal.reset();
    return true;
  }
  Decimal d;
  d.whole = std::string(n.sign);
  if (point <= 0) {
    d.whole += '0';
    // With more leading zeros than a fraction may have digits the answer no
    // longer depends on their count (an overflow, or 0/1 when all are 0).
    const auto zeros = static_cast<std::size_t>(
        std::min<std::int64_t>(-point, static_cast<std::int64_t>(kMaxDigits + 2)));
    d.digits.assign(zeros, '0');
    d.digits += digits;
  } else {
    const auto cut = static_cast<std::size_t>(point);
    const std::size_t first = std::min(digits.find_first_not_of('0'), cut);
    d.whole += first == cut ? std::string("0") : digits.substr(first, cut - first);
    d.digits = digits.substr(cut);
  }
  decimal = std::move(d);
  return true;
}

enum class Reading {
  No,
  Yes,
  // The last digit is one higher than the group's, where the recurring
  // expansion would not round it up: the digit after it would round it down
  // (93/11 shows as 8.45454545454546, its double lying above it), or the
  // rounded digit ends the second group (29/28 shows as 1.03571428571429).
  // The reading holds only if the fraction shows as exactly these digits.
  IfShownSo,
};

// Whether the digits from prefix on are group digits repeated at least twice
// in full, then a beginning of the group whose last digit may be rounded up.
// agree[L] is how many of the digits before the last one, counted back from
// it, equal the digit L places before them.
Reading RecursFrom(std::string_view s, std::size_t prefix, std::size_t group,
                   const std::array<std::size_t, kSearchEnd + 1>& agree) {
  const std::size_t n = s.size();
  const std::size_t tail = n - prefix;
  if (tail < 2 * group) return Reading::No;
  if (agree[group] < n - 1 - prefix - group) return Reading::No;
  const char last = s[n - 1];
  const char expected = s[n - 1 - group];
  if (last == expected) return Reading::Yes;
  if (expected == '9' || last != expected + 1) return Reading::No;
  // The digit after the last one in the recurring expansion, that rounding saw.
  const char next = group == 1 ? expected : s[n - group];
  return tail > 2 * group && next >= '5' ? Reading::Yes : Reading::IfShownSo;
}

// The first recurring reading of the digits (see FindRecurrence). Only
// readings whose group ends within kSearchEnd digits are searched: one that
// ends further in would not fit, and by the periodicity lemma (Fine and Wilf)
// none of those comes before a reading found here.
// shown(r) tells whether an IfShownSo reading r holds.
template <class Shown>
std::optional<Recurrence> CheckForRepeatingDecimal(std::string_view strDecimal,
                                                   const Shown& shown) {
  const std::size_t n = strDecimal.size();
  if (n < 2) return std::nullopt;
  // The digits before the last one, read backwards from it: agree[L] is the
  // Z-function of that reading at L. Computing only its first entries still
  // costs one pass over the digits, however many there are.
  const std::size_t body = n - 1;
  auto back = [&](std::size_t k) { return strDecimal[body - 1 - k]; };
  std::array<std::size_t, kSearchEnd + 1> agree{};
  std::size_t box_start = 0;
  std::size_t box_end = 0;
  for (std::size_t i = 1; i < body && i <= kSearchEnd; ++i) {
    std::size_t len = i < box_end ? std::min(box_end - i, agree[i - box_start]) : 0;
    while (i + len < body && back(len) == back(i + len)) ++len;
    agree[i] = len;
    if (i + len > box_end) {
      box_start = i;
      box_end = i + len;
    }
  }
  for (std::size_t prefix = 0; prefix < kSearchEnd && prefix < n; ++prefix) {
    if (prefix > 0 && n - prefix < kMinTailAfterPrefix) break;
    for (std::size_t group = 1; prefix + group <= kSearchEnd; ++group) {
      if (2 * group > n - prefix) break;
      const Reading reading = RecursFrom(strDecimal, prefix, group, agree);
      const Recurrence r{prefix, group};
      if (reading == Reading::Yes || (reading == Reading::IfShownSo && shown(r))) return r;
    }
  }
  return std::nullopt;
}

// The numerator of whole + f as one fraction over f's denominator; nullopt
// when it does not fit.
std::optional<Wide> OverOneDenominator(std::string_view whole, const Reduced& f) {
  const std::optional<Wide> w = TryDigitsValue(whole);
  Wide numerator = 0;
  if (!w || __builtin_mul_overflow(*w, f.denominator, &numerator) ||
      __builtin_add_overflow(numerator, f.numerator, &numerator)) {
    return std::nullopt;
  }
  return numerator;
}

// Whether the whole part plus the recurring reading r of the digits, as a
// double, has exactly the digits typed as its text.
bool ShownAs(const Decimal& d, Recurrence r) {
  if (r.prefix + r.group > kMaxDigits) return false;  // the reading would not fit
  std::string_view whole = d.Magnitude();
  whole.remove_prefix(std::min(whole.find_first_not_of('0'), whole.size()));
  const auto [top, bottom] = RecurringFraction(d.digits, r);
  const Reduced f = ReduceToLCD(top, bottom);
  const std::optional<Wide> numerator = OverOneDenominator(whole, f);
  if (!numerator) return false;
  const std::string shown =
      ToText(static_cast<double>(*numerator) / static_cast<double>(f.denominator));
  const std::string_view lead = whole.empty() ? std::string_view("0") : whole;
  return shown.size() == lead.size() + 1 + d.digits.size() && shown.starts_with(lead) &&
         shown[lead.size()] == '.' && shown.ends_with(d.digits);
}

}  // namespace

std::string_view Decimal::Magnitude() const {
  std::string_view magnitude = whole;
  if (!magnitude.empty() && IsSign(magnitude.front())) magnitude.remove_prefix(1);
  return magnitude;
}

std::optional<Decimal> ReadDecimal(std::string_view typed) {
  std::string scratch;
  const std::string_view s = TrimBlanks(AsciiNumberText(typed, scratch));
  std::optional<Decimal> decimal;
  if (WriteOutExponent(s, decimal)) return decimal;
  const std::size_t point = s.find('.');
  if (point == std::string_view::npos) return std::nullopt;
  Decimal d{std::string(s.substr(0, point)), std::string(s.substr(point + 1))};
  if (!AllDigits(d.Magnitude()) || !AllDigits(d.digits)) NotADecimal(typed);
  return d;
}

std::optional<Recurrence> FindRecurrence(const Decimal& d) {
  return CheckForRepeatingDecimal(d.digits, [&d](Recurrence c) { return ShownAs(d, c); });
}

bool IsZeroGroup(const Decimal& d, const Recurrence& r) {
  return d.digits.find_first_not_of('0', r.prefix) >= r.prefix + r.group;
}

std::pair<Wide, Wide> RecurringFraction(std::string_view digits, const Recurrence& r) {
  const Wide with_group = DigitsValue(digits.substr(0, r.prefix + r.group));
  const Wide prefix = DigitsValue(digits.substr(0, r.prefix));
  const Wide nines = TimesTen(1, r.group) - 1;
  return {with_group - prefix, TimesTen(nines, r.prefix)};
}

std::string BarNotation(std::string_view whole, std::string_view digits, const Recurrence& r) {
  return (whole.empty() ? std::string("0") : std::string(whole)) + "." +
         std::string(digits.substr(0, r.prefix)) + "(" +
         std::string(digits.substr(r.prefix, r.group)) + ")";
}

std::optional<RecurringForm> RecurringFormOf(std::string_view decimal) {
  try {
    const std::optional<Decimal> d = ReadDecimal(decimal);
    if (!d) return std::nullopt;
    const std::optional<Recurrence> r = FindRecurrence(*d);
    if (!r || IsZeroGroup(*d, *r)) return std::nullopt;
    const auto [numerator, denominator] = RecurringFraction(d->digits, *r);
    const Reduced part = ReduceToLCD(numerator, denominator);
    const std::optional<Wide> top = OverOneDenominator(d->Magnitude(), part);
    if (!top) return std::nullopt;
    const bool negative = d->whole.starts_with('-');
    return RecurringForm{
        BarNotation(d->whole, d->digits, *r),
        std::string(negative ? "-" : "").append(FractionText(*top, part.denominator))};
  } catch (const RunError&) {
    return std::nullopt;
  }
}

}  // namespace plandrix
