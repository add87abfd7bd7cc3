#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace plandrix {

// Formulas for the steps, written left to right from number texts as the boxes
// show them (ToText's form: "-3", "0.5"). The unknown is the letter x; a
// number text in its place gives the formula at that value ("2·4 − 3").
// Ones and zeros are left out the way they are in writing: 1·x + 0 is x.

// A number as an operand of a product or a power: in parentheses when negative.
std::string Operand(std::string_view number);

// c1·u1 + c2·u2 + ...: each pair is a coefficient and the unknown it multiplies
// ("x", "x²", a number at which x is taken, or "" for a constant term).
std::string Polynomial(std::initializer_list<std::pair<std::string_view, std::string_view>> terms);

// coefficient·at + constant.
std::string Linear(std::string_view coefficient, std::string_view constant,
                   std::string_view at = "x");

// factor·term for a term in bars or parentheses.
std::string Times(std::string_view factor, std::string_view term);

// base^exponent, then ·factor unless the factor is 1.
std::string Power(std::string_view base, std::string_view exponent, std::string_view factor = "1");

// log_base(argument), the base as a subscript when it is written in digits.
std::string LogOf(std::string_view base, std::string_view argument);

// "2·0.5 − 2 = -1": a formula and its value, or the value alone when the
// formula is just that.
std::string Evaluated(std::string_view formula, std::string_view value);

// A solution set: the roots in one set, then each of the last half_lines
// pieces (half-lines such as "x > 1.5") in its own, joined by ∪:
// "{4, -1}", "{4} ∪ {x > 1.5}".
std::string SolutionUnion(const std::vector<std::string>& pieces, std::size_t half_lines);

// An answer's exact form in ASCII ("(-1 + sqrt(13))/2", "3*sqrt(2)/4",
// "ln(5)/ln(2)") as the sheet shows it: √ for the root (√13, √(…) around
// more than a number), · for a product, and a ratio of two logarithms of
// numbers as the Arabic textbooks write it, "لو 5 ÷ لو 2".
std::string ShownExactForm(std::string_view exact);

}  // namespace plandrix
