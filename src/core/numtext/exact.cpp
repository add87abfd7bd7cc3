#include "numtext/exact.h"

#include <algorithm>
#include <boost/multiprecision/cpp_bin_float.hpp>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "numtext/grammar.h"

namespace plandrix {
namespace {

namespace mp = boost::multiprecision;
// Only a first guess at a surd's digits, which exact comparisons then
// confirm; 50 digits leave the guess a unit or two off at the worst.
using Float = mp::cpp_bin_float_50;

constexpr int kDigits = 15;

Integer TenTo(unsigned power) { return mp::pow(Integer(10), power); }

Rational TenToPower(int power) {
  return power >= 0 ? Rational(TenTo(static_cast<unsigned>(power)))
                    : Rational(Integer(1), TenTo(static_cast<unsigned>(-power)));
}

// 15 significant digits (a whole number of exactly 15 digits) and the
// decimal exponent of the first, written as printf("%.15G") writes them.
std::string WriteDigits(bool negative, const Integer& digits, int exponent) {
  std::string d = digits.str();
  while (d.size() > 1 && d.back() == '0') d.pop_back();
  std::string out = negative ? "-" : "";
  if (exponent < -4 || exponent >= kDigits) {
    out += d[0];
    if (d.size() > 1) out += "." + d.substr(1);
    out += exponent < 0 ? "E-" : "E+";
    std::string e = std::to_string(exponent < 0 ? -exponent : exponent);
    if (e.size() < 2) e = "0" + e;
    return out + e;
  }
  if (exponent < 0)
    return out + "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + d;
  const auto whole = static_cast<std::size_t>(exponent) + 1;
  if (d.size() <= whole) return out + d + std::string(whole - d.size(), '0');
  return out + d.substr(0, whole) + "." + d.substr(whole);
}

// The decimal exponent of a positive value from its binary one, which may be
// one too small; the callers correct it.
int DecimalExponentGuess(std::int64_t binary_exponent) {
  return static_cast<int>(std::floor(static_cast<double>(binary_exponent) * 0.30102999566398120));
}

Integer RoundHalfEven(const Integer& n, const Integer& d) {
  Integer q, r;
  mp::divide_qr(n, d, q, r);
  const Integer twice = 2 * r;
  if (twice > d || (twice == d && mp::bit_test(q, 0))) ++q;
  return q;
}

// The sign of u + v·√r, r > 0, decided exactly.
int SignOf(const Rational& u, const Rational& v, const Integer& r) {
  const int su = u.sign();
  const int sv = v.sign();
  if (sv == 0) return su;
  if (su == 0 || su == sv) return sv;
  // Opposite signs: the larger square wins.
  const Rational diff = u * u - v * v * Rational(r);
  return su * diff.sign();
}

// The square part f² of n > 0 that small primes and a square cofactor show:
// n = f²·rest. The radicands come from typed decimals, whose denominators
// are powers of 2 and 5, so their square factors are small ones.
void TakeSquares(Integer& n, Integer& f) {
  f = 1;
  for (unsigned p = 2; p < 1000; p += (p == 2 ? 1 : 2)) {
    bool prime = true;
    for (unsigned k = 3; k * k <= p; k += 2) {
      if (p % k == 0) {
        prime = false;
        break;
      }
    }
    if (!prime) continue;
    const Integer pp = p * p;
    if (pp > n) break;
    while (n % pp == 0) {
      n /= pp;
      f *= p;
    }
  }
  const Integer root = mp::sqrt(n);
  if (root * root == n) {
    f *= root;
    n = 1;
  }
}

Float ToFloat(const Rational& x) { return Float(mp::numerator(x)) / Float(mp::denominator(x)); }

// p + q√r to 50 digits, free of cancellation: when p and q√r pull apart,
// through the conjugate, p + q√r = (p² − q²r)/(p − q√r).
Float Guess(const Rational& p, const Rational& q, const Integer& r) {
  const Float root = mp::sqrt(Float(r));
  if (p.sign() * q.sign() >= 0) return ToFloat(p) + ToFloat(q) * root;
  return ToFloat(p * p - q * q * Rational(r)) / (ToFloat(p) - ToFloat(q) * root);
}

// Assembles the exact forms: root(r) writes √r, times the sign between a
// coefficient and its root.
std::string Form(const Surd& x, std::string_view root_open, std::string_view root_close,
                 std::string_view times) {
  if (x.IsRational()) return ExactForm(x.p());
  // (A + B·√r)/D with A, B, D whole and D the least common denominator.
  const Integer d = mp::lcm(mp::denominator(x.p()), mp::denominator(x.q()));
  const Integer a = mp::numerator(x.p()) * (d / mp::denominator(x.p()));
  const Integer b = mp::numerator(x.q()) * (d / mp::denominator(x.q()));
  const std::string root = std::string(root_open) + x.r().str() + std::string(root_close);
  const Integer size = mp::abs(b);
  const std::string term = (size == 1 ? "" : size.str() + std::string(times)) + root;
  std::string out;
  if (a == 0) {
    out = (b < 0 ? "-" : "") + term;
    return d == 1 ? out : out + "/" + d.str();
  }
  out = a.str() + (b < 0 ? " - " : " + ") + term;
  return d == 1 ? out : "(" + out + ")/" + d.str();
}

}  // namespace

Rational PowerOfTen(int power) { return TenToPower(power); }

Rational ToRational(std::string_view text) {
  // ToNumber raises the errors and says which numbers read as 0.
  if (ToNumber(text) == 0) return 0;
  std::string scratch;
  const std::string_view s = TrimBlanks(AsciiNumberText(text, scratch));
  NumberParts parts;
  ScanNumber(s, "Ee", parts);
  std::string digits(parts.integer);
  digits += parts.fraction;
  // cpp_int reads a leading 0 as octal.
  const std::size_t first = std::min(digits.find_first_not_of('0'), digits.size());
  const Integer mantissa(first == digits.size() ? std::string("0") : digits.substr(first));
  // A number in the double range has an exponent that the digits can move
  // only as far as their count.
  const std::int64_t exponent =
      parts.Exponent(1000000) - static_cast<std::int64_t>(parts.fraction.size());
  Rational value = Rational(mantissa) * TenToPower(static_cast<int>(exponent));
  return parts.negative() ? Rational(-value) : value;
}

Rational ReadExact(const BoxText& typed) {
  // What the box readers refuse (a number too small to compute with) this
  // one refuses too, with the same words, so that every box reads alike.
  ReadNumber(typed);
  try {
    return ToRational(typed.text);
  } catch (RunError& e) {
    e.AtBox(typed.box);
    throw;
  }
}

Rational ExactOf(double x) {
  if (!std::isfinite(x)) throw std::domain_error("no exact value for an infinite double");
  return Rational(x);
}

std::string RoundedText(const Rational& x) {
  if (x == 0) return "0";
  const Integer n = mp::abs(mp::numerator(x));
  const Integer& d = mp::denominator(x);
  int e = DecimalExponentGuess(static_cast<std::int64_t>(mp::msb(n)) -
                               static_cast<std::int64_t>(mp::msb(d)));
  const Integer low = TenTo(kDigits - 1);
  const Integer high = TenTo(kDigits);
  for (;;) {
    // digits = |x|·10^(14 − e), rounded.
    const int shift = kDigits - 1 - e;
    const Integer m = shift >= 0 ? RoundHalfEven(n * TenTo(static_cast<unsigned>(shift)), d)
                                 : RoundHalfEven(n, d * TenTo(static_cast<unsigned>(-shift)));
    if (m >= high) {
      ++e;
    } else if (m < low) {
      --e;
    } else {
      return WriteDigits(x < 0, m, e);
    }
  }
}

double ToDouble(const Rational& x) {
  if (x == 0) return 0;
  // 55 bits of |x| and a sticky bit for the rest: the hardware's rounding of
  // that to 53 bits is the rounding of x itself.
  const Integer n = mp::abs(mp::numerator(x));
  const Integer& d = mp::denominator(x);
  std::int64_t e = static_cast<std::int64_t>(mp::msb(n)) - static_cast<std::int64_t>(mp::msb(d));
  for (;;) {
    // A subnormal result has fewer bits of its own.
    const int bits = static_cast<int>(std::clamp<std::int64_t>(1077 + e, 2, 55));
    const std::int64_t shift = bits - 1 - e;
    Integer q, r;
    if (shift >= 0) {
      mp::divide_qr(Integer(n << static_cast<unsigned>(shift)), d, q, r);
    } else {
      mp::divide_qr(n, Integer(d << static_cast<unsigned>(-shift)), q, r);
    }
    if ((q >> bits) != 0) {
      ++e;
      continue;
    }
    if ((q >> (bits - 1)) == 0) {
      --e;
      continue;
    }
    if (r != 0) q |= 1;
    const double value =
        std::ldexp(static_cast<double>(q.convert_to<std::uint64_t>()), static_cast<int>(-shift));
    return x < 0 ? -value : value;
  }
}

Surd::Surd(Rational p) : p_(std::move(p)) {}

Surd Surd::Of(const Rational& p, const Rational& q, const Rational& radicand) {
  if (radicand < 0) throw std::domain_error("no real square root of a negative number");
  Surd s(p);
  if (q == 0 || radicand == 0) return s;
  // √(a/b) = √(a·b)/b, then the square factors come out of the root.
  Integer n = mp::numerator(radicand) * mp::denominator(radicand);
  Integer f;
  TakeSquares(n, f);
  const Rational outside = q * Rational(f, mp::denominator(radicand));
  if (n == 1) {
    s.p_ += outside;
    return s;
  }
  s.q_ = outside;
  s.r_ = n;
  return s;
}

int Surd::Sign() const { return SignOf(p_, q_, r_); }

Surd operator-(const Surd& a) {
  Surd s = a;
  s.p_ = -s.p_;
  s.q_ = -s.q_;
  return s;
}

Surd operator+(const Surd& a, const Surd& b) {
  if (!a.IsRational() && !b.IsRational() && a.r_ != b.r_) {
    throw std::invalid_argument("surds with different roots do not add");
  }
  Surd s;
  s.p_ = a.p_ + b.p_;
  s.q_ = a.q_ + b.q_;
  s.r_ = a.IsRational() ? b.r_ : a.r_;
  if (s.q_ == 0) s.r_ = 1;
  return s;
}

Surd operator*(const Surd& a, const Surd& b) {
  if (!a.IsRational() && !b.IsRational() && a.r_ != b.r_) {
    throw std::invalid_argument("surds with different roots do not multiply");
  }
  const Integer& r = a.IsRational() ? b.r_ : a.r_;
  Surd s;
  s.p_ = a.p_ * b.p_ + a.q_ * b.q_ * Rational(r);
  s.q_ = a.p_ * b.q_ + a.q_ * b.p_;
  s.r_ = s.q_ == 0 ? Integer(1) : r;
  return s;
}

Surd operator*(const Surd& a, const Rational& b) { return a * Surd(b); }

std::string RoundedText(const Surd& x) {
  if (x.IsRational()) return RoundedText(x.p());
  const int sign = x.Sign();
  // |x|, and |x| compared with t > 0, exactly.
  const Rational p = sign * x.p();
  const Rational q = sign * x.q();
  const auto compare = [&](const Rational& t) { return SignOf(p - t, q, x.r()); };
  const Float guess = Guess(p, q, x.r());
  int binary = 0;
  mp::frexp(guess, &binary);
  int e = DecimalExponentGuess(binary - 1);
  const Integer low = TenTo(kDigits - 1);
  const Integer high = TenTo(kDigits);
  for (;;) {
    const int shift = kDigits - 1 - e;
    const Rational unit = TenToPower(-shift);
    Integer m = mp::round(guess * ToFloat(TenToPower(shift))).convert_to<Integer>();
    // An irrational |x| is never a tie: move m until |x| lies within half a
    // unit of it.
    const Rational half = unit / 2;
    const auto bound = [&](int side) {
      Rational b = unit * Rational(m);
      if (side < 0)
        b -= half;
      else
        b += half;
      return b;
    };
    while (m > 0 && compare(bound(-1)) < 0) --m;
    while (compare(bound(1)) > 0) ++m;
    if (m >= high) {
      ++e;
    } else if (m < low) {
      --e;
    } else {
      return WriteDigits(sign < 0, m, e);
    }
  }
}

double ToDouble(const Surd& x) {
  if (x.IsRational()) return ToDouble(x.p());
  // Within a unit of the last place, which is all a double's use asks of it.
  return Guess(x.p(), x.q(), x.r()).convert_to<double>();
}

std::string ExactForm(const Rational& x) {
  const Integer& d = mp::denominator(x);
  return d == 1 ? mp::numerator(x).str() : mp::numerator(x).str() + "/" + d.str();
}

std::string ExactForm(const Surd& x) { return Form(x, "sqrt(", ")", "*"); }

std::string ShownForm(const Rational& x) { return ExactForm(x); }

std::string ShownForm(const Surd& x) { return Form(x, "√", "", ""); }

}  // namespace plandrix
