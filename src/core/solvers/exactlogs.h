#pragma once

#include <boost/multiprecision/cpp_int.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "numtext/exact.h"

// Exact numbers for the exponential solver: typed decimals as rationals, and
// logarithms of rationals as rational combinations of the logarithms of a few
// pairwise coprime whole numbers, so that equal bases are found exactly and a
// ratio of logarithms is either a rational or evaluated until its 15 digits
// are certain.
namespace plandrix::exact {

bool IsWhole(const Rational& r);

// r correctly rounded to 15 significant digits (ties to even, as printf
// rounds) in ToText's form; nothing when that lies beyond the double range.
std::optional<std::string> TryRoundedText(const Rational& r);
// As TryRoundedText, raising overflow that names what.
std::string RoundedText(const Rational& r, std::string_view what);
// r as the steps write it: its decimal when 15 digits hold it exactly, else
// "n/d" when both terms are short, else its rounded text.
std::string ExactText(const Rational& r);
// r as a maths library reads it: "3", "-2/3".
std::string AsciiText(const Rational& r);

// base^exponent exactly, for a whole exponent and a result of sane size (a
// few thousand bits); nothing otherwise, or for 0 to a negative power.
std::optional<Rational> WholePower(const Rational& base, const Rational& exponent);

// Σ c_i·ln(b_i) over a basis: the coefficients, one for each base.
using LogForm = std::vector<Rational>;

// Pairwise coprime whole numbers above 1 whose powers make every value added;
// since they are coprime their logarithms are independent over the
// rationals, so two forms are equal only coefficient by coefficient.
class LogBasis {
 public:
  explicit LogBasis(const std::vector<Rational>& positives);
  // ln(value) for a value among those given (or a product of their powers).
  LogForm Of(const Rational& positive) const;
  LogForm Zero() const { return LogForm(bases_.size()); }
  const std::vector<Integer>& bases() const { return bases_; }

 private:
  std::vector<Integer> bases_;
};

bool IsZero(const LogForm& f);
LogForm Scaled(const LogForm& f, const Rational& by);
LogForm Sum(const LogForm& a, const LogForm& b);
// c with a = c·b, when there is one (b not zero).
std::optional<Rational> RatioOf(const LogForm& a, const LogForm& b);
// exp(f) when every coefficient is whole and the value of sane size.
std::optional<Rational> ExactExp(const LogBasis& basis, const LogForm& f);

// The form as the steps write it ("ln(8)", "(1/2)·ln(3)", "-ln(5/2)") and
// as a maths library reads it ("ln(8)", "1/2*ln(3)").
std::string ShownLog(const LogBasis& basis, const LogForm& f);
// n ÷ d for forms that are not proportional: "ln(3) ÷ ln(2)",
// "ln(5) ÷ (2·ln(2))", and in ASCII "ln(3)/ln(2)", "ln(5)/(2*ln(2))".
std::string ShownRatio(const LogBasis& basis, const LogForm& n, const LogForm& d);
std::string AsciiRatio(const LogBasis& basis, const LogForm& n, const LogForm& d);

// The 15-digit text of n ÷ d (d not zero), raising overflow that names what.
std::string RatioDigits(const LogBasis& basis, const LogForm& n, const LogForm& d,
                        std::string_view what);
// The 15-digit text of sign·exp(a + b·(n ÷ d)) (b may be zero, and then n
// and d are not read); nothing beyond the double range.
std::optional<std::string> ExpDigits(const LogBasis& basis, const LogForm& a, const LogForm& b,
                                     const LogForm& n, const LogForm& d, bool negative);

}  // namespace plandrix::exact
