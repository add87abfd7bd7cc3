#pragma once

#include <string>
#include <string_view>

#include "numtext/runerror.h"
#include "support/solved.h"
#include "support/tables/gather.h"

// The exponential solver's tables: what its tests check, and the texts and numbers
// that the typing and Normalize tests reuse.
namespace plandrix::tables {

// p^(q·x + r) × s = t^(u·x + v) × w
struct ExponentialSolves {
  const char* name;
  Typed boxes;  // p, q, r, s, t, u, v, w
  const char* text28;
  const char* exact;  // the exact form beside it
};

inline const ExponentialSolves kExponentialSolves[] = {
    // 8 = 2^3: the equal bases give 3, not the 3.00000000000001 of rounded
    // logarithms
    {"equal bases", {"2", "1", "0", "1", "8", "0", "1", "1"}, "3", "3"},
    // ln 30 / ln 2 = 4.906890595608518529...: rounded logarithms give ...853
    {"2^x = 3·10", {"2", "1", "0", "1", "3", "0", "1", "10"}, "4.90689059560852", "ln(30)/ln(2)"},
    {"3^x = 9", {"3", "1", "0", "1", "9", "0", "1", "1"}, "2", "2"},
    {"2^x = 3", {"2", "1", "0", "1", "3", "0", "1", "1"}, "1.58496250072116", "ln(3)/ln(2)"},
    {"x on both sides", {"2", "3", "-1", "5", "4", "1", "2", "10"}, "6", "6"},
    {"root below zero", {"10", "1", "0", "1", "10", "0", "-3", "1"}, "-3", "-3"},
    // log ratios reduced: ln(5) / ln(25) = 1/2, ln(9) / ln(3) = 2
    {"5^x = 25^0.5", {"5", "1", "0", "1", "25", "0", "0.5", "1"}, "1", "1"},
    {"25^x = 5", {"25", "1", "0", "1", "5", "0", "1", "1"}, "0.5", "1/2"},
    {"3^x = 9^1", {"3", "1", "0", "1", "9", "0", "1", "1"}, "2", "2"},
    {"8^x = 4: a fraction", {"8", "1", "0", "1", "4", "0", "1", "1"}, "0.666666666666667", "2/3"},
    {"2^(0.5x) = 5: a coefficient out of the ratio",
     {"2", "0.5", "0", "1", "5", "0", "1", "1"},
     "4.64385618977472",
     "2*ln(5)/ln(2)"},
    {"4^x = 3: a coefficient below",
     {"4", "1", "0", "1", "3", "0", "1", "1"},
     "0.792481250360578",
     "ln(3)/(2*ln(2))"},
    {"2^x = 1/3 as 3^-1: a minus sign",
     {"2", "1", "0", "1", "3", "0", "-1", "1"},
     "-1.58496250072116",
     "-ln(3)/ln(2)"},
    // A zero root is 0, not a logarithm's residue of 1E-16.
    {"zero root", {"1.5", "-1", "-1", "3", "2", "0", "2", "0.5"}, "0", "0"},
    {"zero root, both sides move", {"3", "1", "0", "1", "7", "2", "0", "1"}, "0", "0"},
    // Sizes beyond a double's range are no obstacle to the exact logarithms.
    {"p^r beyond a double",
     {"10", "1", "400", "1", "2", "0", "1", "1"},
     "-399.698970004336",
     "(-399*ln(2) - 400*ln(5))/ln(10)"},
    {"w / s beyond a double",
     {"2", "1", "0", "1E-300", "8", "0", "1", "1E+300"},
     "1996.15685693242",
     "(603*ln(2) + 600*ln(5))/ln(2)"},
    // (-2)^(2x + 1)·(-1) = 2^x: whole powers of a negative base are defined
    {"negative base, whole exponents", {"-2", "2", "1", "-1", "2", "1", "0", "1"}, "-1", "-1"},
    // (-2)^(2x) = 2^(x + 1): at x = 1 the power of -2 is (-2)^2
    {"negative base, even exponent at the root",
     {"-2", "2", "0", "1", "2", "1", "1", "1"},
     "1",
     "1"},
    {"both factors negative", {"2", "1", "0", "-2", "2", "0", "0", "-8"}, "2", "2"},
    {"exponent-form boxes", {"2", "1E0", "0", "1", "8", "0", "1", "1.0"}, "3", "3"},
    {"Eastern Arabic digits", {"٢", "١", "٠", "١", "٨", "٠", "١", "١"}, "3", "3"},
    {"Persian digits and U+2212", {"۱۰", "۱", "۰", "۱", "۱۰", "۰", "−۳", "۱"}, "-3", "-3"},
    {"blanks around numbers", {" 3 ", "1", "0", "1", "9 ", "0", "1", "1"}, "2", "2"},
    // 6^(3x + 1) = 6^(2.999999x + 2): 0.000001·x = 1 exactly, where rounded
    // logarithms gave 999999.999025941
    {"near-cancelling x terms",
     {"6", "3", "1", "5", "6", "2.999999", "2", "5"},
     "1000000",
     "1000000"},
    // A negative base: the logarithms of the sizes, then the signs at the root.
    {"(-2)^x = 4^(x - 1)", {"-2", "1", "0", "1", "4", "1", "-1", "1"}, "2", "2"},
    {"4^(-3x + 1) = (-2)^(2x - 2)·(-1)",
     {"4", "-3", "1", "1", "-2", "2", "-2", "-1"},
     "0.5",
     "1/2"},
    {"(-8)^(-3x - 2)·2 = (-8)^(-2x + 1)·2: both sides negative",
     {"-8", "-3", "-2", "2", "-8", "-2", "1", "2"},
     "-3",
     "-3"},
    {"(-2)^x = 8·(-1): factors of opposite signs",
     {"-2", "1", "0", "1", "8", "0", "1", "-1"},
     "3",
     "3"},
    // Coefficients that are not whole: the power is real where the exponent is.
    {"(-2)^(0.5x) = 2·(-1)", {"-2", "0.5", "0", "1", "2", "0", "1", "-1"}, "2", "2"},
    {"(-8)^(1.5x + 0.5)·(-1) = (-2)·0.5",
     {"-8", "1.5", "0.5", "-1", "-2", "0", "1", "0.5"},
     "-0.333333333333333",
     "-1/3"},
    {"(-2)^(1.5x) = 8^x", {"-2", "1.5", "0", "1", "8", "1", "0", "1"}, "0", "0"},
    {"5^(-3x + 1)·(-2) = (-1)^(1.5x + 3)·10",
     {"5", "-3", "1", "-2", "-1", "1.5", "3", "10"},
     "0",
     "0"},
};

struct ExponentialFails {
  const char* name;
  Typed boxes;
  ErrorKind kind;
  const char* box;    // the box the error names, "" for none
  const char* words;  // part of the English message
};

inline const ExponentialFails kExponentialFails[] = {
    {"empty p", {"", "1", "0", "1", "8", "0", "1", "1"}, ErrorKind::NotANumber, "Text20", ""},
    {"letters in q",
     {"2", "2x", "0", "1", "8", "0", "1", "1"},
     ErrorKind::NotANumber,
     "Text21",
     ""},
    {"blank w", {"2", "1", "0", "1", "8", "0", "1", "  "}, ErrorKind::NotANumber, "Text27", ""},
    {"comma as point in v",
     {"2", "1", "0", "1", "8", "0", "1,5", "1"},
     ErrorKind::NotANumber,
     "Text26",
     ""},
    {"s = 0", {"2", "1", "0", "0", "8", "0", "1", "1"}, ErrorKind::DivisionByZero, "Text23", "s"},
    // 3^(2x + 1) = 9^x·3 holds for every x
    {"x terms cancel, every x",
     {"3", "2", "1", "1", "9", "1", "0", "3"},
     ErrorKind::DivisionByZero,
     "",
     "every x"},
    {"x terms cancel, no x",
     {"2", "1", "0", "1", "2", "1", "0", "3"},
     ErrorKind::DivisionByZero,
     "",
     "no x"},
    // (-2)^(0.5x) = 8: the sizes meet at x = 6, where (-2)^3 is -8
    {"negative p, half coefficient, odd exponent at the root",
     {"-2", "0.5", "0", "1", "8", "0", "1", "1"},
     ErrorKind::InvalidArgument,
     "",
     "at x = 6, the only candidate, the two sides have opposite signs"},
    {"negative t, half exponent for every x",
     {"2", "1", "0", "1", "-8", "0", "0.5", "1"},
     ErrorKind::InvalidArgument,
     "Text24",
     "is 0.5 for every x, not a whole number, so t^(u·x + v) is undefined for every x"},
    // Identities that rounded logarithms said no x solves.
    {"1^x = 3^(0x - 3)·27: every x",
     {"1", "1", "0", "1", "3", "0", "-3", "27"},
     ErrorKind::DivisionByZero,
     "",
     "every x solves the equation"},
    {"7^(3x - 1)·0.5 = 343^(x - 3)·2882400.5: every x",
     {"7", "3", "-1", "0.5", "343", "1", "-3", "2882400.5"},
     ErrorKind::DivisionByZero,
     "",
     "every x solves the equation"},
    {"s = w = 0: every x where the sides are defined",
     {"2", "1", "0", "0", "3", "1", "0", "0"},
     ErrorKind::DivisionByZero,
     "Text23",
     "both sides are 0 at every x where they are defined: every such x solves the equation"},
    // (-2)^(0.5x) = 2^(0.5x): real at every even x, equal where 0.5x is even
    {"negative p, half coefficient, equal sizes: many roots",
     {"-2", "0.5", "0", "1", "2", "0.5", "0", "1"},
     ErrorKind::InvalidArgument,
     "",
     "at x = …, -4, 0, 4, 8, …, so the equation has many roots"},
    // (-8)^(1.5x) = (-2)^(4.5x): both exponents whole at x = 2k/3, and the
    // signs agree at every such x
    {"two negative bases, rational coefficients: many roots",
     {"-8", "1.5", "0", "1", "-2", "4.5", "0", "1"},
     ErrorKind::InvalidArgument,
     "",
     "at x = …, -2/3, 0, 2/3, 4/3, …"},
    // (-2)^x = (-4)^(0.5x): both real at even x = 2j, where (-4)^j agrees
    // with (-2)^(2j) only for even j
    {"two negative bases, every fourth x",
     {"-2", "1", "0", "1", "-4", "0.5", "0", "1"},
     ErrorKind::InvalidArgument,
     "",
     "at x = …, -4, 0, 4, 8, …"},
    {"two negative bases, a negative factor moves the lattice",
     {"-2", "1", "0", "-1", "-4", "0.5", "0", "1"},
     ErrorKind::InvalidArgument,
     "",
     "at x = …, -2, 2, 6, 10, …"},
    // (-4)^x = (-16)^(0.5x + 0.25)·0.5: equal sizes, but x and 0.5x + 0.25
    // are never both whole
    {"two negative bases, never both whole",
     {"-4", "1", "0", "1", "-16", "0.5", "0.25", "0.5"},
     ErrorKind::DivisionByZero,
     "",
     "opposite signs wherever both are defined"},
    {"0 to a negative power",
     {"2", "1", "0", "1", "0", "0", "-1", "1"},
     ErrorKind::DivisionByZero,
     "Text24",
     "t^v"},
    {"t^u = 0",
     {"2", "1", "0", "1", "0", "1", "0", "1"},
     ErrorKind::DivisionByZero,
     "Text24",
     "t^u is 0"},
    {"p^r = 0",
     {"0", "0", "1", "1", "2", "1", "0", "1"},
     ErrorKind::DivisionByZero,
     "Text20",
     "p^r is 0"},
    {"p^q = 0",
     {"0", "1", "0", "1", "2", "0", "1", "1"},
     ErrorKind::InvalidArgument,
     "Text20",
     "p^q is 0"},
    {"factors of opposite signs",
     {"2", "1", "0", "1", "8", "0", "1", "-1"},
     ErrorKind::InvalidArgument,
     "",
     "opposite signs"},
    {"w = 0",
     {"2", "1", "0", "1", "8", "0", "1", "0"},
     ErrorKind::InvalidArgument,
     "Text27",
     "w is 0"},
    {"t^v = 0",
     {"2", "1", "0", "1", "0", "0", "1", "1"},
     ErrorKind::InvalidArgument,
     "Text24",
     "t^v is 0"},
    // (-2)^(-2x - 2)·(-1) = -5: the sizes meet at x = -2.16..., where the
    // exponent of -2 is not whole
    {"negative t, no whole exponent at the root",
     {"1", "4", "-1", "-5", "-2", "-2", "-2", "-1"},
     ErrorKind::InvalidArgument,
     "Text24",
     "not a whole number"},
    // (-2)^(2x) = 2: the sizes meet at x = 0.5, where (-2)^1 is -2
    {"negative p, odd exponent at the root",
     {"-2", "2", "0", "1", "2", "0", "1", "1"},
     ErrorKind::InvalidArgument,
     "",
     "the only candidate"},
    // (-2)^x = 2^x at every even x
    {"negative p, equal sizes: many roots",
     {"-2", "1", "0", "1", "2", "1", "0", "1"},
     ErrorKind::InvalidArgument,
     "",
     "at x = …, -2, 0, 2, 4, …, so the equation has many roots"},
    // (-2)^(2x)·(-1) = (-2)^(2x): real at every half x, always of opposite signs
    {"two negative bases, equal sizes, opposite signs",
     {"-2", "2", "0", "-1", "-2", "2", "0", "1"},
     ErrorKind::DivisionByZero,
     "",
     "opposite signs wherever both are defined"},
    // (-2)^2 = 4: the negative base's exponent has no x
    {"negative p, equal sizes, every x",
     {"-2", "0", "2", "1", "4", "0", "1", "1"},
     ErrorKind::DivisionByZero,
     "",
     "every x solves the equation"},
    {"negative p, sizes never equal",
     {"-2", "1", "0", "1", "2", "1", "0", "3"},
     ErrorKind::DivisionByZero,
     "",
     "no x solves it"},
    // 10^(x·1E+300) = 10: a root below the least double
    {"root beyond a double",
     {"10", "1E+300", "0", "1", "10", "0", "1E-300", "1"},
     ErrorKind::Overflow,
     "",
     "x is too close to 0 for a number"},
};

struct ExponentialTold {
  const char* name;
  Typed boxes;
  const char* english;
  const char* arabic;
};
inline const ExponentialTold kExponentialMessages[] = {
    {"p^q = 0",
     {"0", "1", "0", "1", "2", "0", "1", "1"},
     "p^q is 0 (the base p is 0), so p^(q·x + r)·s is 0 wherever q·x + r is above 0, and p^q / "
     "t^u has no logarithm",
     "p^q تساوي 0 (الأساس p صفر)، فيكون p^(q·س + r)·s صفرًا حيثما كان q·س + r أكبر من 0، ولا "
     "لوغاريتم للقسمة p^q ÷ t^u"},
    {"w = 0",
     {"2", "1", "0", "1", "8", "0", "1", "0"},
     "the factor w is 0, so t^(u·x + v)·w is 0 for every x and has no logarithm",
     "المعامل w يساوي 0، فيكون t^(u·س + v)·w صفرًا لكل س ولا لوغاريتم له"},
    {"factors of opposite signs",
     {"2", "1", "0", "1", "8", "0", "1", "-1"},
     "t^v·w / (s·p^r) is -8, not above 0, so its logarithm is undefined (the two sides have "
     "opposite signs for every x)",
     "t^v·w ÷ (s·p^r) تساوي -8، وليست أكبر من 0، فلا لوغاريتم لها (إشارتا الطرفين مختلفتان لكل "
     "س)"},
};

// Every text of the tables above.
inline Gathered ExponentialTables() {
  Gathered g;
  for (const ExponentialSolves& c : kExponentialSolves) {
    g.Typed(c.boxes);
    for (const char* text : {c.name, c.text28, c.exact}) g.Text(text);
  }
  for (const ExponentialFails& c : kExponentialFails) {
    g.Typed(c.boxes);
    for (const char* text : {c.name, c.box, c.words}) g.Text(text);
  }
  for (const ExponentialTold& c : kExponentialMessages) {
    g.Typed(c.boxes);
    for (const char* text : {c.name, c.english, c.arabic}) g.Text(text);
  }
  return g;
}

}  // namespace plandrix::tables
