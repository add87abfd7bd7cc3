#include "plot/exactvalue.h"

#include <boost/multiprecision/cpp_bin_float.hpp>
#include <cmath>
#include <cstdint>
#include <limits>

#include "numtext/grammar.h"
#include "numtext/numtext.h"

namespace plandrix::exactvalue {
namespace {

namespace mp = boost::multiprecision;
using Integer = mp::cpp_int;

// Past these sizes an exact power would take longer to build than a person
// waits, and its value is computed to a chosen precision instead.
constexpr std::int64_t kMostExactBits = 1 << 14;
constexpr unsigned kMostRootDegree = 64;

std::int64_t Bits(const Integer& v) {
  return v == 0 ? 0 : static_cast<std::int64_t>(mp::msb(mp::abs(v))) + 1;
}

Integer PowerOfTen(std::int64_t power) {
  return mp::pow(Integer(10), static_cast<unsigned>(power));
}

// The rational of the number that ScanNumber found.
Rational OfParts(const NumberParts& parts) {
  std::string digits(parts.integer);
  digits.append(parts.fraction);
  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) return 0;
  Integer mantissa(digits.substr(first));
  if (parts.negative()) mantissa = -mantissa;
  // The reader has read the number into the double range, so a long
  // exponent comes with as many digits to balance it.
  const std::int64_t power =
      parts.Exponent(100000) - static_cast<std::int64_t>(parts.fraction.size());
  if (power >= 0) return Rational(mantissa * PowerOfTen(power));
  return Rational(mantissa, PowerOfTen(-power));
}

// The rational of a whole text in the strict grammar, or none.
std::optional<Rational> Strict(std::string_view text) {
  std::string scratch;
  const std::string_view s = TrimBlanks(AsciiNumberText(text, scratch));
  NumberParts parts;
  const std::size_t used = ScanNumber(s, "Ee", parts);
  if (used == 0 || used != s.size()) return std::nullopt;
  return OfParts(parts);
}

// The rational of the leading number of a text, its blanks taken out, or none.
std::optional<Rational> Lenient(std::string_view text) {
  std::string scratch;
  std::string packed;
  for (char c : AsciiNumberText(text, scratch)) {
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n') packed += c;
  }
  NumberParts parts;
  if (ScanNumber(packed, "EeDd", parts) == 0) return std::nullopt;
  return OfParts(parts);
}

// x rounded to 15 significant digits: ±digits·10^(exponent − 14), digits
// within [10^14, 10^15).
struct Digits15 {
  bool negative = false;
  Integer digits = 0;
  std::int64_t exponent = 0;  // of the first digit
};

Digits15 RoundTo15(const Rational& x) {
  Digits15 r;
  if (x == 0) return r;
  r.negative = x < 0;
  const Integer num = mp::abs(mp::numerator(x));
  const Integer den = mp::denominator(x);
  // A first guess of the decimal exponent from the bit lengths, then mended
  // so that 10^exponent <= |x| < 10^(exponent + 1).
  std::int64_t k = static_cast<std::int64_t>(
      std::floor(static_cast<double>(Bits(num) - Bits(den)) * 0.30102999566398120));
  const auto at_least = [&](std::int64_t power) {  // |x| >= 10^power
    return power >= 0 ? num >= den * PowerOfTen(power) : num * PowerOfTen(-power) >= den;
  };
  while (!at_least(k)) --k;
  while (at_least(k + 1)) ++k;
  Integer scaled_num = num, scaled_den = den;
  if (14 - k >= 0) {
    scaled_num *= PowerOfTen(14 - k);
  } else {
    scaled_den *= PowerOfTen(k - 14);
  }
  Integer q, rest;
  mp::divide_qr(scaled_num, scaled_den, q, rest);
  const Integer twice = rest * 2;
  if (twice > scaled_den || (twice == scaled_den && mp::bit_test(q, 0))) ++q;
  if (q == PowerOfTen(15)) {
    q = PowerOfTen(14);
    ++k;
  }
  r.digits = q;
  r.exponent = k;
  return r;
}

// v's 15 digits lie past 1.79769313486231E+308, beyond the double range: |v|
// from 1.797693134862315E+308 on, where the tie already rounds up to the even 2.
bool BeyondDoubles(const Rational& v) {
  static const Rational kLeast = Rational(Integer("1797693134862315") * PowerOfTen(293));
  return mp::abs(v) >= kLeast;
}

TrueValue Finish(const Rational& v) {
  if (BeyondDoubles(v)) return {{}, ErrorKind::Overflow};
  return {RoundedText(v), std::nullopt};
}

bool IsWhole(const Rational& v) { return mp::denominator(v) == 1; }

// base^power exactly, when its parts stay small enough to build.
std::optional<Rational> WholePower(const Rational& base, const Integer& power) {
  const Integer num = mp::numerator(base), den = mp::denominator(base);
  if (den == 1 && mp::abs(num) == 1)
    return Rational(num < 0 && mp::bit_test(mp::abs(power), 0) ? -1 : 1);
  if (mp::abs(power) * std::max(Bits(num), Bits(den)) > kMostExactBits) return std::nullopt;
  const auto magnitude = mp::abs(power).convert_to<unsigned>();
  const Rational raised(mp::pow(num, magnitude), mp::pow(den, magnitude));
  return power < 0 ? Rational(1 / raised) : raised;
}

// The degree-th root of v when it is a whole number, found near its
// floating-point root and confirmed exactly, so that the estimate's last
// bit, which may differ between maths libraries, decides nothing.
std::optional<Integer> WholeRoot(const Integer& v, unsigned degree) {
  if (v <= 1) return v;
  Integer near;
  if (degree == 2) {
    near = mp::sqrt(v);
  } else if (Bits(v) <= 1000 && Bits(v) / degree <= 50) {
    near = Integer(std::llround(std::pow(v.convert_to<double>(), 1.0 / degree)));
  } else {
    using Float = mp::number<mp::cpp_bin_float<400>, mp::et_off>;
    if (Bits(v) / degree > 1200) return std::nullopt;
    near = Float(mp::exp(mp::log(Float(v)) / degree) + Float(0.5)).convert_to<Integer>();
  }
  for (const Integer& root : {near, Integer(near + 1), Integer(near - 1)}) {
    if (root > 0 && mp::pow(root, degree) == v) return root;
  }
  return std::nullopt;
}

// base^power for a positive base and a power that is not whole, when that is
// rational: the base's numerator and denominator are both whole powers of
// the power's denominator.
std::optional<Rational> RationalPower(const Rational& base, const Rational& power) {
  if (base == 1) return Rational(1);
  const Integer degree = mp::denominator(power);
  if (degree > kMostRootDegree) return std::nullopt;
  const auto q = degree.convert_to<unsigned>();
  const std::optional<Integer> num = WholeRoot(mp::numerator(base), q);
  const std::optional<Integer> den = num ? WholeRoot(mp::denominator(base), q) : std::nullopt;
  if (!den) return std::nullopt;
  return WholePower(Rational(*num, *den), mp::numerator(power));
}

template <class Float>
Rational ExactOfFloat(const Float& v) {
  if (v == 0) return 0;
  int exponent = 0;
  constexpr int kDigits = std::numeric_limits<Float>::digits;
  const Integer mantissa =
      mp::ldexp(mp::frexp(v, &exponent), kDigits).template convert_to<Integer>();
  exponent -= kDigits;
  if (exponent >= 0) return Rational(mantissa << exponent);
  return Rational(mantissa, Integer(1) << -exponent);
}

template <class Float>
Float ToFloat(const Rational& v) {
  return Float(mp::numerator(v)) / Float(mp::denominator(v));
}

// scale·|base|^power·sign + shift to the precision of Float, with a bound on
// its error: none when that bound leaves its 15-digit rounding in doubt.
// The bound allows the elementary functions 2^20 units in their last place,
// far more than they err by, so that a rounding it certifies is certain.
template <class Float>
std::optional<TrueValue> Approximate(const Rational& scale, const Rational& base,
                                     const Rational& power, int sign, const Rational& shift) {
  const Float exponent = ToFloat<Float>(power) * mp::log(ToFloat<Float>(mp::abs(base)));
  // Past e^(10^9) the term is beyond any double, or below anything the shift
  // can show.
  if (mp::abs(exponent) > 1e9) {
    if (exponent > 0) return TrueValue{{}, ErrorKind::Overflow};
    return Finish(shift);
  }
  const Float term = ToFloat<Float>(scale) * mp::exp(exponent) * sign;
  const Float s = ToFloat<Float>(shift);
  const Float v = term + s;
  // Far past the double range, or below 2^-16000 (about 1E-4816, where only
  // the term is left, the shift being 0), the value's digits would take
  // longer to write than a person waits.
  int binary = 0;
  mp::frexp(v, &binary);
  if (binary > 1100) return TrueValue{{}, ErrorKind::Overflow};
  if (binary < -16000) return Finish(shift);
  const Float ulp = mp::ldexp(Float(1), 20 - std::numeric_limits<Float>::digits);
  const Float error = (mp::abs(term) * (mp::abs(exponent) + 2) + mp::abs(s) + mp::abs(v)) * ulp;
  const Rational low_value = ExactOfFloat(Float(v - error));
  const Digits15 low = RoundTo15(low_value);
  const Digits15 high = RoundTo15(ExactOfFloat(Float(v + error)));
  if (low.negative != high.negative || low.digits != high.digits || low.exponent != high.exponent) {
    return std::nullopt;
  }
  return Finish(low_value);
}

template <unsigned... Digits>
TrueValue Ziv(const Rational& scale, const Rational& base, const Rational& power, int sign,
              const Rational& shift) {
  std::optional<TrueValue> value;
  // The precision rises until the rounding is certain; a value whose
  // rounding no precision here decides takes the last one's.
  ((value = value ? value
                  : Approximate<mp::number<mp::cpp_bin_float<Digits>, mp::et_off>>(
                        scale, base, power, sign, shift)),
   ...);
  if (value) return *value;
  using Last = mp::number<mp::cpp_bin_float<1000>, mp::et_off>;
  return Finish(ExactOfFloat(Last(
      ToFloat<Last>(scale) * mp::pow(ToFloat<Last>(mp::abs(base)), ToFloat<Last>(power)) * sign +
      ToFloat<Last>(shift))));
}

// scale·base^power + shift, or scale·|base^power| + shift when absolute.
TrueValue PowerTerm(const Rational& scale, const Rational& base, const Rational& power,
                    bool absolute, const Rational& shift) {
  const bool whole = IsWhole(power);
  if (base < 0 && !whole) return {{}, ErrorKind::InvalidArgument};
  if (base == 0) {
    if (power < 0) return {{}, ErrorKind::DivisionByZero};
    return Finish(power == 0 ? scale + shift : shift);
  }
  if (scale == 0) return Finish(shift);
  const std::optional<Rational> raised =
      whole ? WholePower(base, mp::numerator(power)) : RationalPower(base, power);
  if (raised) return Finish(scale * (absolute ? mp::abs(*raised) : *raised) + shift);
  const bool odd = whole && mp::bit_test(mp::abs(mp::numerator(power)), 0);
  const int sign = base < 0 && odd && !absolute ? -1 : 1;
  return Ziv<40, 80, 160, 320>(scale, base, power, sign, shift);
}

}  // namespace

Rational& ExactCoefficients::Of(double Coefficients::*part) {
  if (part == &Coefficients::a) return a;
  if (part == &Coefficients::b) return b;
  if (part == &Coefficients::c) return c;
  if (part == &Coefficients::d) return d;
  if (part == &Coefficients::e) return e;
  return n;
}

Rational ReadExact(std::string_view text, bool lenient, double read) {
  if (read == 0) return 0;
  if (std::optional<Rational> exact = lenient ? Lenient(text) : Strict(text)) return *exact;
  return Strict(ToText(read)).value_or(ExactOf(read));
}

Rational Rounded(const Rational& x) {
  const Digits15 r = RoundTo15(x);
  const Rational value = Rational(r.negative ? -r.digits : r.digits) * UnitOf(x);
  return value;
}

Rational UnitOf(const Rational& x) {
  const Digits15 r = RoundTo15(x);
  if (r.digits == 0) return 0;
  const std::int64_t power = r.exponent - 14;
  return power >= 0 ? Rational(PowerOfTen(power)) : Rational(Integer(1), PowerOfTen(-power));
}

int SignOf(const TrueValue& value) {
  if (value.fault || value.text == "0") return 0;
  return value.text.front() == '-' ? -1 : 1;
}

TrueValue TrueHeight(CurveKind kind, const ExactCoefficients& k, const Rational& x) {
  switch (kind) {
    case CurveKind::PowerOfLinear:
      return PowerTerm(k.a, k.b * x + k.c, k.n, false, k.d * x + k.e);
    case CurveKind::AbsolutePower:
      return PowerTerm(k.a, k.b * x + k.c, k.n, true, k.d * x + k.e);
    case CurveKind::AbsoluteEquation:
      return Finish(k.a * mp::abs(k.b * x + k.c) - (k.d * x + k.e));
    case CurveKind::Unset:
    case CurveKind::Inert:
      break;
  }
  return {{}, ErrorKind::NotANumber};
}

}  // namespace plandrix::exactvalue
