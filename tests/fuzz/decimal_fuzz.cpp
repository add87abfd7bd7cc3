// ConvertDecimalToFraction on any text: it returns nothing, a reduced fraction
// or a mixed number, or raises RunError; and on a plain decimal the fraction
// agrees with the digits typed.

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "controls/controls.h"
#include "convert/decimaltofraction.h"
#include "fuzz/fuzzcheck.h"
#include "numtext/numtext.h"

namespace {

using namespace plandrix;

// 128 bits reach about 3.4 × 10^38, enough for a denominator of 10^38, which has 39 digits.
__extension__ typedef unsigned __int128 Wide;

// Empty text is refused, so a missing numerator or denominator fails the check too.
bool AllDigits(std::string_view s) {
  for (char c : s) {
    if (c < '0' || c > '9') return false;
  }
  return !s.empty();
}

// Does not look at the characters, so the caller must have passed digits through AllDigits first.
Wide WideOf(std::string_view digits) {
  Wide v = 0;
  for (char c : digits) v = v * 10 + static_cast<unsigned>(c - '0');
  return v;
}

// Euclid's method. Gcd(0, d) is d, so a zero fraction counts as reduced only when written 0/1.
Wide Gcd(Wide a, Wide b) {
  while (b != 0) {
    const Wide r = a % b;
    a = b;
    b = r;
  }
  return a;
}

long double LongOf(std::string_view digits) {
  long double v = 0;
  for (char c : digits) v = v * 10 + (c - '0');
  return v;
}

// "123.4567" with an optional sign and nothing else: its whole part and digits.
bool PlainDecimal(std::string_view s, std::string_view& whole, std::string_view& digits) {
  // whole keeps its sign, because it is later compared with the text shown: "-12.5" gives "-12"
  // and "5". The digits may not be empty, and a second point among them fails AllDigits. Both
  // outputs may be set even when the result is false.
  const std::size_t point = s.find('.');
  if (point == std::string_view::npos) return false;
  whole = s.substr(0, point);
  digits = s.substr(point + 1);
  std::string_view whole_digits = whole;
  if (!whole_digits.empty() && (whole_digits[0] == '-' || whole_digits[0] == '+')) {
    whole_digits.remove_prefix(1);
  }
  return (whole_digits.empty() || AllDigits(whole_digits)) && AllDigits(digits) &&
         digits.size() <= 38;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::TimeBudget budget;
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string shown;
  try {
    Steps steps;
    shown = ConvertDecimalToFraction(text, steps);
  } catch (const RunError& e) {
    PLANDRIX_FUZZ_CHECK(e.kind() == ErrorKind::NotANumber || e.kind() == ErrorKind::Overflow, text);
    PLANDRIX_FUZZ_CHECK(e.box() == Box::txtTop, text);
    return 0;
  }
  if (shown.empty()) return 0;

  // A whole number alone, where the digits make one (7. is 7, 20.99 is 21).
  std::string_view unsigned_shown = shown;
  if (!unsigned_shown.empty() && (unsigned_shown[0] == '-' || unsigned_shown[0] == '+')) {
    unsigned_shown.remove_prefix(1);
  }
  if (AllDigits(unsigned_shown)) return 0;

  // [whole, four blanks] numerator/denominator, reduced; with no whole part
  // the sign stands before the fraction (-3/4).
  std::string_view fraction = shown;
  std::string_view whole;
  const std::size_t gap = shown.find("    ");
  if (gap != std::string::npos) {
    whole = std::string_view(shown).substr(0, gap);
    fraction = std::string_view(shown).substr(gap + 4);
    PLANDRIX_FUZZ_CHECK(!whole.empty() && whole != "0", shown);
  }
  char fraction_sign = 0;
  if (!fraction.empty() && (fraction[0] == '-' || fraction[0] == '+')) {
    PLANDRIX_FUZZ_CHECK(whole.empty(), shown);
    fraction_sign = fraction[0];
    fraction.remove_prefix(1);
  }
  const std::size_t slash = fraction.find('/');
  PLANDRIX_FUZZ_CHECK(slash != std::string_view::npos, shown);
  const std::string_view num = fraction.substr(0, slash);
  const std::string_view den = fraction.substr(slash + 1);
  PLANDRIX_FUZZ_CHECK(AllDigits(num) && AllDigits(den) && num.size() <= 39 && den.size() <= 39,
                      shown);
  const Wide n = WideOf(num);
  const Wide d = WideOf(den);
  PLANDRIX_FUZZ_CHECK(d != 0 && n <= d && Gcd(n, d) == 1, shown);

  // The recurring reading of the digits typed differs from them by less than
  // one in their last place.
  std::string_view typed_whole;
  std::string_view typed_digits;
  if (PlainDecimal(TrimBlanks(text), typed_whole, typed_digits)) {
    // The whole part as typed, unless it is 0; a sign then goes to the fraction.
    const char sign = !typed_whole.empty() && (typed_whole[0] == '-' || typed_whole[0] == '+')
                          ? typed_whole[0]
                          : 0;
    const std::string_view magnitude = sign != 0 ? typed_whole.substr(1) : typed_whole;
    const bool whole_shown = magnitude.find_first_not_of('0') != std::string_view::npos;
    PLANDRIX_FUZZ_CHECK(whole == (whole_shown ? typed_whole : std::string_view()),
                        text + " gave " + shown);
    PLANDRIX_FUZZ_CHECK(fraction_sign == (whole_shown ? 0 : sign), text + " gave " + shown);
    const long double typed =
        LongOf(typed_digits) / std::pow(10.0L, static_cast<long double>(typed_digits.size()));
    const long double value = static_cast<long double>(n) / static_cast<long double>(d);
    const long double place = std::pow(10.0L, -static_cast<long double>(typed_digits.size()));
    PLANDRIX_FUZZ_CHECK(std::fabs(value - typed) <= place * 1.0001L + 1e-18L,
                        text + " gave " + shown);
  }
  return 0;
}
