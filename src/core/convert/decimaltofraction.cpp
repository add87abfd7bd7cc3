#include "convert/decimaltofraction.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>

#include "numtext/boxread.h"
#include "numtext/numtext.h"
#include "steps/step.h"

namespace plandrix {
namespace {

constexpr Box kBox = Box::txtTop;

__extension__ typedef unsigned __int128 Wide;

// Every integer of 38 decimal digits fits in Wide (its top is 3.4E+38). A
// fraction is built from at most this many digits, or it is an overflow.
constexpr std::size_t kMaxDigits = 38;

// A recurring group that ends further than this into the digits gives a
// denominator of more than kMaxDigits digits, so the search stops there.
constexpr std::size_t kSearchEnd = kMaxDigits + 1;

// The digits after the p case's prefix, the rounded last one included.
constexpr std::size_t kMinTailAfterPrefix = 6;

// A text read as a decimal: the whole part and the digits after the point.
struct Decimal {
  std::string whole;
  std::string digits;
};

// A recurring reading of the digits: prefix digits that do not recur, then a
// group of group digits.
struct Recurrence {
  std::size_t prefix = 0;
  std::size_t group = 0;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsSign(char c) { return c == '+' || c == '-'; }

bool AllDigits(std::string_view s) { return std::all_of(s.begin(), s.end(), IsDigit); }

// The start of a long text, cut on a character boundary, for messages.
std::string Shown(std::string_view text) {
  constexpr std::size_t kShown = 40;
  if (text.size() <= kShown) return std::string(text);
  std::size_t cut = kShown;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return std::string(text.substr(0, cut)) + "…";
}

[[noreturn]] void NotADecimal(std::string_view typed) {
  const std::string shown = Shown(TrimBlanks(typed));
  Fail(ErrorKind::NotANumber,
       {"\"" + shown + "\" ليس عددًا عشريًا", "\"" + shown + "\" is not a decimal"}, kBox);
}

[[noreturn]] void TooManyDigits() {
  Fail(ErrorKind::Overflow,
       {"بسط هذا الكسر أو مقامه يزيد على 38 رقمًا",
        "the numerator or the denominator of this fraction would have more than 38 digits"},
       kBox);
}

// A number in exponent form (1.25E-05) written out as plain digits
// (0.0000125). Returns false when s is not in exponent form; sets decimal to
// nullopt when the number written out is whole.
bool WriteOutExponent(std::string_view s, std::optional<Decimal>& decimal) {
  std::size_t i = 0;
  std::string_view sign;
  if (i < s.size() && IsSign(s[i])) sign = s.substr(i++, 1);
  const std::size_t int_start = i;
  while (i < s.size() && IsDigit(s[i])) ++i;
  const std::string_view int_digits = s.substr(int_start, i - int_start);
  std::string_view frac_digits;
  if (i < s.size() && s[i] == '.') {
    const std::size_t frac_start = ++i;
    while (i < s.size() && IsDigit(s[i])) ++i;
    frac_digits = s.substr(frac_start, i - frac_start);
  }
  if (int_digits.empty() && frac_digits.empty()) return false;
  if (i == s.size() || (s[i] != 'E' && s[i] != 'e')) return false;
  ++i;
  bool negative = false;
  if (i < s.size() && IsSign(s[i])) negative = s[i++] == '-';
  const std::string_view exponent_digits = s.substr(i);
  if (exponent_digits.empty() || !AllDigits(exponent_digits)) return false;

  // Past this the point lies beyond every digit either way; the cap keeps the
  // arithmetic far from the int64 range.
  constexpr std::int64_t kExponentCap = 1'000'000'000'000;
  std::int64_t exponent = 0;
  for (char c : exponent_digits) {
    if (exponent < kExponentCap) exponent = exponent * 10 + (c - '0');
  }
  const std::string digits = std::string(int_digits) + std::string(frac_digits);
  const std::int64_t point =
      static_cast<std::int64_t>(int_digits.size()) + (negative ? -exponent : exponent);
  if (point >= static_cast<std::int64_t>(digits.size())) {
    decimal.reset();
    return true;
  }
  Decimal d;
  d.whole = std::string(sign);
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

// The whole part and the digits after the point; nullopt for a whole number.
std::optional<Decimal> ReadDecimal(std::string_view typed) {
  std::string scratch;
  const std::string_view s = TrimBlanks(AsciiNumberText(typed, scratch));
  std::optional<Decimal> decimal;
  if (WriteOutExponent(s, decimal)) return decimal;
  const std::size_t point = s.find('.');
  if (point == std::string_view::npos) return std::nullopt;
  const std::string_view whole = s.substr(0, point);
  const std::string_view digits = s.substr(point + 1);
  const std::string_view whole_digits =
      !whole.empty() && IsSign(whole.front()) ? whole.substr(1) : whole;
  if (!AllDigits(whole_digits) || !AllDigits(digits)) NotADecimal(typed);
  return Decimal{std::string(whole), std::string(digits)};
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

// The shortest prefix, then the shortest group, that make the digits
// recurring; nullopt when they are an exact decimal. Only readings whose
// group ends within kSearchEnd digits are searched: one that ends further in
// would not fit, and by the periodicity lemma (Fine and Wilf) none of those
// comes before a reading found here.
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

Wide TimesTen(Wide value, std::size_t times) {
  for (std::size_t i = 0; i < times; ++i) {
    if (__builtin_mul_overflow(value, Wide{10}, &value)) TooManyDigits();
  }
  return value;
}

Wide DigitsValue(std::string_view digits) {
  Wide value = 0;
  for (char c : digits) {
    if (__builtin_mul_overflow(value, Wide{10}, &value) ||
        __builtin_add_overflow(value, Wide(static_cast<unsigned>(c - '0')), &value)) {
      TooManyDigits();
    }
  }
  return value;
}

std::string FullText(Wide value) {
  std::string text;
  do {
    text += static_cast<char>('0' + static_cast<int>(value % 10));
    value /= 10;
  } while (value != 0);
  std::reverse(text.begin(), text.end());
  return text;
}

// The pair divided by its greatest common divisor.
struct Reduced {
  Wide numerator;
  Wide denominator;
  Wide divisor;
};

Reduced ReduceToLCD(Wide numerator, Wide denominator) {
  Wide a = numerator;
  Wide b = denominator;
  while (b != 0) {
    const Wide r = a % b;
    a = b;
    b = r;
  }
  return {numerator / a, denominator / a, a};
}

std::string FractionText(Wide numerator, Wide denominator) {
  return FullText(numerator) + "/" + FullText(denominator);
}

// The reduced fraction, "numerator/denominator"; steps, when given, learn the
// divisor.
std::string Reduce(Wide numerator, Wide denominator, Steps* steps) {
  const Reduced r = ReduceToLCD(numerator, denominator);
  std::string text = FractionText(r.numerator, r.denominator);
  if (steps) {
    steps->Add(StepKind::Reduce,
               {FullText(numerator), FullText(denominator), FullText(r.divisor), text});
  }
  return text;
}

std::string ExactFraction(std::string_view digits, Steps* steps) {
  const std::size_t end = digits.find_last_not_of('0');
  digits = end == std::string_view::npos ? std::string_view() : digits.substr(0, end + 1);
  if (digits.size() > kMaxDigits) TooManyDigits();
  const Wide numerator = DigitsValue(digits);
  const Wide denominator = TimesTen(1, digits.size());
  if (steps) {
    steps->Add(StepKind::ExactFraction,
               {digits.empty() ? std::string("0") : "0." + std::string(digits),
                FractionText(numerator, denominator)});
  }
  return Reduce(numerator, denominator, steps);
}

// 0.prefix(group), the group in parentheses.
std::string BarNotation(std::string_view whole, std::string_view digits, const Recurrence& r) {
  return (whole.empty() ? std::string("0") : std::string(whole)) + "." +
         std::string(digits.substr(0, r.prefix)) + "(" +
         std::string(digits.substr(r.prefix, r.group)) + ")";
}

// The fraction of 0.prefix(group), before it is reduced.
std::pair<Wide, Wide> RecurringFraction(std::string_view digits, const Recurrence& r) {
  const Wide with_group = DigitsValue(digits.substr(0, r.prefix + r.group));
  const Wide prefix = DigitsValue(digits.substr(0, r.prefix));
  const Wide nines = TimesTen(1, r.group) - 1;
  return {with_group - prefix, TimesTen(nines, r.prefix)};
}

// Whether the whole part plus the recurring reading r of the digits, as a
// double, has exactly the digits typed as its text.
bool ShownAs(const Decimal& d, Recurrence r) {
  if (r.prefix + r.group > kMaxDigits) return false;  // the reading would not fit
  std::string_view whole = d.whole;
  if (!whole.empty() && IsSign(whole.front())) whole.remove_prefix(1);
  whole.remove_prefix(std::min(whole.find_first_not_of('0'), whole.size()));
  Wide w = 0;
  for (char c : whole) {
    if (__builtin_mul_overflow(w, Wide{10}, &w) ||
        __builtin_add_overflow(w, Wide(static_cast<unsigned>(c - '0')), &w)) {
      return false;
    }
  }
  const auto [top, bottom] = RecurringFraction(d.digits, r);
  const Reduced f = ReduceToLCD(top, bottom);
  Wide numerator = 0;
  if (__builtin_mul_overflow(w, f.denominator, &numerator) ||
      __builtin_add_overflow(numerator, f.numerator, &numerator)) {
    return false;
  }
  const std::string shown =
      ToText(static_cast<double>(numerator) / static_cast<double>(f.denominator));
  const std::string_view lead = whole.empty() ? std::string_view("0") : whole;
  return shown.size() == lead.size() + 1 + d.digits.size() && shown.starts_with(lead) &&
         shown[lead.size()] == '.' && shown.ends_with(d.digits);
}

// The first recurring reading of the digits, the group only zeros included.
std::optional<Recurrence> Recurring(const Decimal& d) {
  return CheckForRepeatingDecimal(d.digits, [&d](Recurrence c) { return ShownAs(d, c); });
}

// A group of zeros only ends the digits: they are the exact decimal before it.
bool ZeroGroup(const Decimal& d, const Recurrence& r) {
  return d.digits.find_first_not_of('0', r.prefix) >= r.prefix + r.group;
}

// The digits' recurring reading with a group that is not only zeros.
std::optional<Recurrence> RecurringGroup(const Decimal& d) {
  const std::optional<Recurrence> r = Recurring(d);
  if (r && ZeroGroup(d, *r)) return std::nullopt;
  return r;
}

std::string FractionOf(const Decimal& d, Steps* steps) {
  const std::string_view digits = d.digits;
  // One search serves both readings: a group of zeros ends an exact decimal.
  const std::optional<Recurrence> r = Recurring(d);
  if (!r || ZeroGroup(d, *r)) {
    if (steps) steps->Add(StepKind::ExactDecimal, {std::string(digits)});
    return ExactFraction(r ? digits.substr(0, r->prefix) : digits, steps);
  }
  const auto [numerator, denominator] = RecurringFraction(digits, *r);
  if (steps) {
    const std::string prefix(digits.substr(0, r->prefix));
    const std::string group(digits.substr(r->prefix, r->group));
    steps->Add(StepKind::RecurringGroup, {std::string(digits), prefix, group});
    // Moving the point past the group and past the prefix lines the groups up,
    // so that subtracting removes them.
    const std::string shifted = std::string("1").append(r->prefix + r->group, '0').append("x");
    const std::string unshifted =
        r->prefix == 0 ? "x" : std::string("1").append(r->prefix, '0').append("x");
    const std::string difference = r->prefix == 0 ? FullText(DigitsValue(group))
                                                  : FullText(DigitsValue(prefix + group)) + " − " +
                                                        FullText(DigitsValue(prefix));
    steps->Add(StepKind::RemoveGroup,
               {BarNotation("0", digits, *r), shifted + " − " + unshifted + " = " + difference,
                FullText(denominator) + "x = " + FullText(numerator),
                FractionText(numerator, denominator)});
  }
  return Reduce(numerator, denominator, steps);
}

std::string Convert(std::string_view text, Steps* steps) {
  const std::optional<Decimal> decimal = ReadDecimal(text);
  std::string scratch;
  const std::string typed(TrimBlanks(AsciiNumberText(text, scratch)));
  if (!decimal) {
    if (steps) steps->Add(StepKind::NothingToConvert, {typed}, Verdict::None, 0);
    return {};
  }
  std::string fraction = FractionOf(*decimal, steps);
  std::string result = decimal->whole.empty() || decimal->whole == "0"
                           ? std::move(fraction)
                           : decimal->whole + "    " + fraction;
  if (steps) steps->Add(StepKind::Converted, {typed, result});
  return result;
}

}  // namespace

std::string ConvertDecimalToFraction(std::string_view text) { return Convert(text, nullptr); }

std::string ConvertDecimalToFraction(std::string_view text, Steps& steps) {
  steps.eastern_digits = HasEasternDigits(text);
  return Convert(text, &steps);
}

std::optional<RecurringForm> RecurringFormOf(std::string_view decimal) {
  try {
    const std::optional<Decimal> d = ReadDecimal(decimal);
    if (!d) return std::nullopt;
    const std::optional<Recurrence> r = RecurringGroup(*d);
    if (!r) return std::nullopt;
    const auto [numerator, denominator] = RecurringFraction(d->digits, *r);
    const Reduced part = ReduceToLCD(numerator, denominator);
    std::string_view whole = d->whole;
    const bool negative = !whole.empty() && whole.front() == '-';
    if (!whole.empty() && IsSign(whole.front())) whole.remove_prefix(1);
    Wide top = 0;
    if (__builtin_mul_overflow(DigitsValue(whole), part.denominator, &top) ||
        __builtin_add_overflow(top, part.numerator, &top)) {
      return std::nullopt;
    }
    return RecurringForm{
        BarNotation(d->whole, d->digits, *r),
        std::string(negative ? "-" : "").append(FractionText(top, part.denominator))};
  } catch (const RunError&) {
    return std::nullopt;
  }
}

}  // namespace plandrix
