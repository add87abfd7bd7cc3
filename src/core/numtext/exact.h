#pragma once

#include <boost/multiprecision/cpp_int.hpp>
#include <string>
#include <string_view>

#include "numtext/boxread.h"

namespace plandrix {

// Exact numbers: a typed decimal is the rational it writes, and the answers
// built from them are rationals or quadratic surds, so that every digit shown
// is decided by the true value and not by a double's rounding.
using Integer = boost::multiprecision::cpp_int;
using Rational = boost::multiprecision::cpp_rational;

// The rational that text writes, in the grammar and with the errors of
// ToNumber (not a number, overflow). A number too small for a double reads as
// 0, as ToNumber reads it, so that both readers agree on which boxes are 0.
Rational ToRational(std::string_view text);

// ToRational of a box's text; a failure names the box.
Rational ReadExact(const BoxText& typed);

// The double's own value, exactly (x finite).
Rational ExactOf(double x);

// 10^power, exactly.
Rational PowerOfTen(int power);

// x correctly rounded to 15 significant digits (a tie to the even digit, as
// printf rounds a double), written in ToText's form: 2/3 as
// 0.666666666666667, 1E+20, 1.5E-07, 0 without a sign.
std::string RoundedText(const Rational& x);

// The value correctly rounded to a double (the nearest, ties to even).
double ToDouble(const Rational& x);

// p + q·√r with r a square-free whole number above 1, or q = 0 (r is then 1):
// a root of a quadratic with rational coefficients.
class Surd {
 public:
  Surd() = default;
  // Rational values convert: a surd with no root part.
  Surd(Rational p);  // NOLINT: a rational is a surd
  // p + q·√radicand for any radicand ≥ 0, its square factors taken out of
  // the root: 1 + √12 becomes 1 + 2√3, and √(9/4) becomes 3/2.
  static Surd Of(const Rational& p, const Rational& q, const Rational& radicand);

  const Rational& p() const { return p_; }
  const Rational& q() const { return q_; }
  const Integer& r() const { return r_; }
  bool IsRational() const { return q_ == 0; }

  // -1, 0 or 1, decided exactly.
  int Sign() const;

  friend Surd operator-(const Surd& a);
  // a and b share their root r, or either is rational.
  friend Surd operator+(const Surd& a, const Surd& b);
  friend Surd operator-(const Surd& a, const Surd& b) { return a + -b; }
  friend Surd operator*(const Surd& a, const Surd& b);
  friend Surd operator*(const Surd& a, const Rational& b);
  friend bool operator==(const Surd& a, const Surd& b) { return (a - b).Sign() == 0; }
  friend bool operator<(const Surd& a, const Surd& b) { return (a - b).Sign() < 0; }

 private:
  Rational p_ = 0;
  Rational q_ = 0;
  Integer r_ = 1;
};

// Correctly rounded to 15 significant digits in ToText's form (a surd with a
// root part is never a tie).
std::string RoundedText(const Surd& x);
double ToDouble(const Surd& x);

// The exact forms in ASCII that a maths library evaluates: 3, -2/3,
// (-1 + sqrt(13))/2, -3*sqrt(2)/4.
std::string ExactForm(const Rational& x);
std::string ExactForm(const Surd& x);

// The same forms as the steps and the boxes show them: √ for the root and no
// product sign before it, (-1 + √13)/2, -3√2/4. Digits are ASCII; a caller
// that shows Eastern digits translates them.
std::string ShownForm(const Rational& x);
std::string ShownForm(const Surd& x);

}  // namespace plandrix
