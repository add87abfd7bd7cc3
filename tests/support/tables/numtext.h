#pragma once

#include <cfloat>
#include <cmath>
#include <optional>
#include <span>
#include <string>

#include "numtext/runerror.h"
#include "support/tables/gather.h"

// The number texts' tables: what their tests check, and the texts and
// numbers that the typing, Normalize and fuzz tests reuse.
namespace plandrix::tables {

struct Reading {
  const char* name;
  const char* text;
  double value;
};

// ToNumber reads exactly one number.
inline constexpr Reading kOneNumber[] = {
    {"whole", "5", 5},
    {"negative", "-3", -3},
    {"plus sign", "+2.5", 2.5},
    {"blanks around", "  7.25 ", 7.25},
    {"tab around", "\t1\t", 1},
    {"leading point", ".5", 0.5},
    {"trailing point", "5.", 5},
    {"exponent", "1.5E3", 1500},
    {"lower-case exponent", "2e-2", 0.02},
    {"signed exponent", "-4E+01", -40},
    {"tiny reads as zero", "1E-400", 0},
    {"Eastern Arabic digits", "١٢٣", 123},
    {"Eastern Arabic decimal separator", "٣٫٥", 3.5},
    {"Persian digits", "۴۵", 45},
    {"minus sign U+2212", "−٢", -2},
    {"mixed scripts", "1٫٥", 1.5},
};

// What is not exactly one number: ToNumber refuses it.
inline constexpr const char* kNotOneNumber[] = {
    "",   "   ", "abc", "3.5abc", "2.5.7", "1 2",  "1,5", ".",   "-", "+",
    "E5", "1E",  "1E+", "--1",    "1e5.5", "0x10", "١٢a", "1D2", "٫",
};

// One number beyond the double range: ToNumber's overflow.
inline constexpr const char* kStrictOverflows[] = {"1E309", "-2e400",
                                                   "179769313486232000000000000000000000000000000"
                                                   "000000000000000000000000000000000000000000000"
                                                   "000000000000000000000000000000000000000000000"
                                                   "000000000000000000000000000000000000000000000"
                                                   "000000000000000000000000000000000000000000000"
                                                   "000000000000000000000000000000000000000000000"
                                                   "000000000000000000000000000000000000000000000"};

// ValOf reads the number at the start, leniently.
inline constexpr Reading kLeadingNumber[] = {
    {"empty", "", 0},
    {"trailing letters", "3.5abc", 3.5},
    {"second point ends it", "2.5.7", 2.5},
    {"blank between digits", "1 2", 12},
    {"tabs and line breaks", "1\t2\n3\r", 123},
    {"leading letter", "x12", 0},
    {"comma ends it", "1,5", 1},
    {"exponent letter D", "1.5D2", 150},
    {"lower-case d", "2d1", 20},
    {"lower-case e", "2e1", 20},
    {"exponent letter without digits", "4E", 4},
    {"exponent sign without digits", "4E+x", 4},
    {"blanks inside the exponent", "1 E 2", 100},
    {"lone sign", "-", 0},
    {"lone point", ".", 0},
    {"negative fraction", "-.25", -0.25},
    {"number and a fraction", "0 1/2", 1},
    {"Eastern Arabic digits", "٤٫٢٥ متر", 4.25},
    {"Persian digits", "۷", 7},
    {"minus sign U+2212", "−1.5", -1.5},
    {"tiny reads as zero", "1E-999", 0},
};

// ValOf raises only beyond the double range.
inline constexpr const char* kLenientOverflows[] = {"2E308", "-1E99999999999999999999", "1e400abc"};

// And reads what lies at its ends.
inline constexpr Reading kLenientEnds[] = {
    {"an exponent far below the range", "1E-99999999999999999999", 0},
    {"the largest 15-digit text within the range", "1.79769313486231E+308", 1.79769313486231e308},
};

// Doubles whose ToText ValOf reads back.
inline constexpr double kReadBack[] = {0.1,           -2.0 / 3, 1e-5, 123456789012345.0,
                                       6.02214076e23, 5e-324};

struct Shown {
  const char* name;
  double x;
  const char* text;
};

// The forms of ToText that users see.
inline constexpr Shown kShownForms[] = {
    {"one third", 1.0 / 3, "0.333333333333333"},
    {"two thirds rounded up", 2.0 / 3, "0.666666666666667"},
    {"negative whole", -2, "-2"},
    {"negative zero", -0.0, "0"},
    {"zero", 0.0, "0"},
    {"15 digits stay plain", 123456789012345.0, "123456789012345"},
    {"16 digits take an exponent", 1234567890123456.0, "1.23456789012346E+15"},
    {"small keeps plain form", 0.0001, "0.0001"},
    {"smaller takes two exponent digits", 0.00001, "1E-05"},
    {"three exponent digits", 1e100, "1E+100"},
    {"largest double", DBL_MAX, "1.79769313486232E+308"},
    {"smallest subnormal", 4.9406564584124654e-324, "4.94065645841247E-324"},
    {"exact tie rounds half to even, down", 1234567890123425.0, "1.23456789012342E+15"},
    {"exact tie rounds half to even, up", 1234567890123435.0, "1.23456789012344E+15"},
    {"exact tie of a half, up to even", 123456789012345.5, "123456789012346"},
    {"exact tie of a half, down to even", 123456789012344.5, "123456789012344"},
    {"exact tie of an eighth", 1234567890123.125, "1234567890123.12"},
};

// Under a locale whose decimal separator is a comma the texts keep the point.
inline constexpr Shown kShownInAnyLocale[] = {
    {"a half", 0.5, "0.5"},
    {"an exact fraction", -1234.125, "-1234.125"},
    {"a third", 1.0 / 3, "0.333333333333333"},
};
inline constexpr Reading kStrictInAnyLocale[] = {{"a point", "2.75", 2.75}};
inline constexpr Reading kLenientInAnyLocale[] = {
    {"letters after the number", "3.5abc", 3.5},
    {"a comma ends it", "1,5", 1},
};
inline constexpr const char* kCommaIsNoPoint = "2,75";

// Texts at the ends of the double range, for both readers.
inline constexpr const char* kRangeEndTexts[] = {
    "0",
    "-0",
    "-0.0E+00",
    "4.9406564584124654E-324",  // the smallest subnormal
    "-4.9406564584124654E-324",
    "4.94065645841247E-324",    // as ToText shows it
    "2.4703282292062328E-324",  // just above half of it: rounds up to it
    "2.4703282292062327E-324",  // just below half: rounds to 0
    "1E-310",
    "-1.23456789012345E-315",
    "2.2250738585072009E-308",  // the largest subnormal
    "2.2250738585072014E-308",  // the smallest normal
    "2.2250738585072011E-308",
    "1.7976931348623157E+308",  // the largest finite
    "-1.7976931348623157E+308",
    "1.79769313486232E+308",    // its 15-digit text lies beyond it
    "1.7976931348623158E+308",  // still rounds down to it
    "1.797693134862315807E+308",
    "1.7976931348623159E+308",  // rounds up, beyond the range
    "1.79769313486231E+308",
    "8.98846567431158E+307",
    "1D308",
    "1D-320",
};

// Doubles at the ends of the range, for ToText.
inline const double kRangeEndValues[] = {
    0.0,
    -0.0,
    DBL_TRUE_MIN,
    -DBL_TRUE_MIN,
    3 * DBL_TRUE_MIN,
    DBL_MIN - DBL_TRUE_MIN,
    DBL_MIN,
    -DBL_MIN,
    std::nextafter(DBL_MIN, 1.0),
    1e-310,
    DBL_MAX,
    -DBL_MAX,
    std::nextafter(DBL_MAX, 0.0),
    DBL_MAX / 2,
    1e308,
};

// The ends of the range for the two ways of writing and reading a text.
inline const double kTextPathValues[] = {
    DBL_TRUE_MIN,
    -DBL_TRUE_MIN,
    3 * DBL_TRUE_MIN,
    DBL_MIN - DBL_TRUE_MIN,
    DBL_MIN,
    -DBL_MIN,
    DBL_MAX,
    -DBL_MAX,
    1e15,
    999999999999999.5,
    1e-5,
    0.0001,
    123456789012345678.0,
    std::nextafter(DBL_MAX, 0.0),
};
inline const std::string kTextPathTexts[] = {
    "0",
    "-0",
    "0e999999",
    "-0.000E-999999",
    "4.9406564584124654E-324",  // the smallest subnormal
    "2.4703282292062328E-324",  // just above half of it: rounds up to it
    "2.4703282292062327E-324",  // just below half: 0, beyond the range
    "-2.4703282292062327e-324",
    "1e-400",
    std::string("0.").append(400, '0').append("1"),
    "2.2250738585072011E-308",
    "1.7976931348623158E+308",  // rounds down to the largest finite
    "1.7976931348623159E+308",  // rounds up, beyond the range
    "-1.79769313486232E+308",
    "1e400",
    std::string("1").append(400, '0'),
    std::string("-").append(400, '0').append("1"),
};

enum class Operation : unsigned char { Div, Mul, Add, Sub, Log, Pow };

// One step of checked arithmetic, a op b (Log takes a alone), and what it
// gives: its fault, or its value.
struct ArithmeticStep {
  const char* name;
  Operation op;
  double a;
  double b;
  std::optional<ErrorKind> fault;  // nullopt: must succeed
  double value;
};

inline constexpr ArithmeticStep kArithmetic[] = {
    {"plain division", Operation::Div, 1, 4, std::nullopt, 0.25},
    {"division by zero", Operation::Div, 1, 0, ErrorKind::DivisionByZero, 0},
    {"zero by zero", Operation::Div, 0, 0, ErrorKind::DivisionByZero, 0},
    {"division by negative zero", Operation::Div, 1, -0.0, ErrorKind::DivisionByZero, 0},
    {"quotient too large", Operation::Div, DBL_MAX, 0.5, ErrorKind::Overflow, 0},
    {"product too large", Operation::Mul, DBL_MAX, 2, ErrorKind::Overflow, 0},
    {"sum too large", Operation::Add, DBL_MAX, DBL_MAX, ErrorKind::Overflow, 0},
    {"difference too large", Operation::Sub, -DBL_MAX, DBL_MAX, ErrorKind::Overflow, 0},
    {"log of one", Operation::Log, 1, 0, std::nullopt, 0},
    {"log of zero", Operation::Log, 0, 0, ErrorKind::InvalidArgument, 0},
    {"log of a negative", Operation::Log, -2, 0, ErrorKind::InvalidArgument, 0},
    {"negative base, whole power", Operation::Pow, -2, 3, std::nullopt, -8},
    {"negative base, fractional power", Operation::Pow, -8, 1.0 / 3, ErrorKind::InvalidArgument, 0},
    {"zero to a negative power", Operation::Pow, 0, -1, ErrorKind::DivisionByZero, 0},
    {"zero to the zeroth power", Operation::Pow, 0, 0, std::nullopt, 1},
    {"power too large", Operation::Pow, 10, 400, ErrorKind::Overflow, 0},
    {"square root", Operation::Pow, 2.25, 0.5, std::nullopt, 1.5},
};

struct ExactRoad {
  const char* name;
  double x;
  bool answers;  // whether Normalize's exact road gives x's value
};

inline const ExactRoad kExactRoad[] = {
    {"zero", 0.0, true},
    {"one", 1, true},
    {"the plot's step", 0.001, true},
    {"two thirds", 2.0 / 3, true},
    {"a whole number of 17 digits", 12345678901234567.0, true},
    {"10^22", 1e22, true},
    {"the lowest value of the range, 2^-26", 0x1p-26, true},
    {"just below it", std::nextafter(0x1p-26, 0.0), false},
    {"the highest value of the range, below 2^120", std::nextafter(0x1p120, 0.0), true},
    {"2^120", 0x1p120, false},
    {"1E-09", 1e-9, false},
    {"1E+300", 1e300, false},
    {"the largest double", DBL_MAX, false},
    {"the smallest normal", DBL_MIN, false},
    {"the smallest subnormal", DBL_TRUE_MIN, false},
    {"infinity", INFINITY, false},
    {"NaN", NAN, false},
};

// Every text and number of the tables above.
inline Gathered NumtextTables() {
  Gathered g;
  auto readings = [&g](const auto& table) {
    for (const Reading& r : table) {
      g.Text(r.name);
      g.Text(r.text);
      g.Number(r.value);
    }
  };
  auto shown = [&g](const auto& table) {
    for (const Shown& s : table) {
      g.Text(s.name);
      g.Number(s.x);
      g.Text(s.text);
    }
  };
  readings(kOneNumber);
  readings(kLeadingNumber);
  readings(kLenientEnds);
  readings(kStrictInAnyLocale);
  readings(kLenientInAnyLocale);
  shown(kShownForms);
  shown(kShownInAnyLocale);
  for (const auto& texts :
       {std::span<const char* const>(kNotOneNumber), std::span<const char* const>(kStrictOverflows),
        std::span<const char* const>(kLenientOverflows),
        std::span<const char* const>(kRangeEndTexts)}) {
    for (const char* text : texts) g.Text(text);
  }
  g.Text(kCommaIsNoPoint);
  for (const std::string& text : kTextPathTexts) g.Text(text);
  for (double x : kReadBack) g.Number(x);
  for (double x : kRangeEndValues) g.Number(x);
  for (double x : kTextPathValues) g.Number(x);
  for (const ArithmeticStep& s : kArithmetic) {
    g.Text(s.name);
    g.Number(s.a);
    g.Number(s.b);
    g.Number(s.value);
  }
  for (const ExactRoad& r : kExactRoad) {
    g.Text(r.name);
    g.Number(r.x);
  }
  return g;
}

}  // namespace plandrix::tables
