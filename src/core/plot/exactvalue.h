#pragma once

#include <boost/multiprecision/cpp_int.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "numtext/exact.h"
#include "numtext/runerror.h"
#include "plot/plotter.h"

// The true values of a plotted family, for what the graph writes about its
// curve (the values table, the marks' and the trace's labels): the curve is
// sampled in doubles, but a number written is its formula's true value
// correctly rounded, never what the doubles' rounding left.
namespace plandrix::exactvalue {

using Rational = boost::multiprecision::cpp_rational;

// A family's coefficients as the rationals their boxes' texts write.
struct ExactCoefficients {
  Rational a, b, c, d, e, n;
  // The part that matches a part of Coefficients.
  Rational& Of(double Coefficients::*part);
};

// Not numtext's ReadExact: the box reader may have read the text leniently.
// The rational that a box's text writes, read as the box reader read it
// (leniently or strictly) into read. A text too small for a double reads as
// 0, as the box reader reads it, so that the curve and its values agree on
// which coefficients are 0; a text the grammar here does not follow (the box
// reader took it by rules of its own) is the decimal that read's text writes.
Rational ReadExact(std::string_view text, bool lenient, double read);

// A double's exact value and a value's 15-digit text are numtext's.
using plandrix::ExactOf;
using plandrix::RoundedText;

// x rounded to 15 significant digits, and the unit of its 15th digit (0 for 0),
// as rationals to step between neighbours, which numtext's text does not give.
Rational Rounded(const Rational& x);
Rational UnitOf(const Rational& x);

// The family's true value at x, as RoundedText writes it, or why there is
// none: a negative base to a power that is not whole, 0 to a negative power,
// or a value whose 15 digits lie beyond the double range.
struct TrueValue {
  std::string text;
  std::optional<ErrorKind> fault;
};
TrueValue TrueHeight(CurveKind kind, const ExactCoefficients& k, const Rational& x);

// -1, 0 or 1 as the true value is negative, 0 or positive; 0 where there is none.
int SignOf(const TrueValue& value);

}  // namespace plandrix::exactvalue
