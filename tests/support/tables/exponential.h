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
};

inline const ExponentialSolves kExponentialSolves[] = {
    // ln 8 / ln 2 after the pass through text is 2.07944154167984 / 0.693147180559945
    {"quotient of rounded logarithms",
     {"2", "1", "0", "1", "8", "0", "1", "1"},
     "3.00000000000001"},
    // 3.40119738166216 / 0.693147180559945; unrounded logarithms give ...852
    {"2^x = 3·10", {"2", "1", "0", "1", "3", "0", "1", "10"}, "4.90689059560853"},
    {"3^x = 9", {"3", "1", "0", "1", "9", "0", "1", "1"}, "2"},
    {"2^x = 3", {"2", "1", "0", "1", "3", "0", "1", "1"}, "1.58496250072116"},
    {"x on both sides", {"2", "3", "-1", "5", "4", "1", "2", "10"}, "6"},
    {"root below zero", {"10", "1", "0", "1", "10", "0", "-3", "1"}, "-3"},
    // (-2)^(2x + 1)·(-1) = 2^x: whole powers of a negative base are defined
    {"negative base, whole exponents", {"-2", "2", "1", "-1", "2", "1", "0", "1"}, "-1"},
    // (-2)^(2x) = 2^(x + 1): at x = 1 the power of -2 is (-2)^2
    {"negative base, even exponent at the root", {"-2", "2", "0", "1", "2", "1", "1", "1"}, "1"},
    {"both factors negative", {"2", "1", "0", "-2", "2", "0", "0", "-8"}, "2"},
    {"exponent-form boxes", {"2", "1E0", "0", "1", "8", "0", "1", "1.0"}, "3.00000000000001"},
    {"Eastern Arabic digits", {"٢", "١", "٠", "١", "٨", "٠", "١", "١"}, "3.00000000000001"},
    {"Persian digits and U+2212", {"۱۰", "۱", "۰", "۱", "۱۰", "۰", "−۳", "۱"}, "-3"},
    {"blanks around numbers", {" 3 ", "1", "0", "1", "9 ", "0", "1", "1"}, "2"},
    // ln(216 / 215.999612980301...) of the quotient as computed, not rounded
    // first; the root is 1000000
    {"near-cancelling x terms",
     {"6", "3", "1", "5", "6", "2.999999", "2", "5"},
     "999999.999025941"},
    // A negative base: the logarithms of the sizes, then the signs at the root.
    {"(-2)^x = 4^(x - 1)", {"-2", "1", "0", "1", "4", "1", "-1", "1"}, "2"},
    {"4^(-3x + 1) = (-2)^(2x - 2)·(-1)", {"4", "-3", "1", "1", "-2", "2", "-2", "-1"}, "0.5"},
    {"(-8)^(-3x - 2)·2 = (-8)^(-2x + 1)·2: both sides negative",
     {"-8", "-3", "-2", "2", "-8", "-2", "1", "2"},
     "-3"},
    {"(-2)^x = 8·(-1): factors of opposite signs",
     {"-2", "1", "0", "1", "8", "0", "1", "-1"},
     "3.00000000000001"},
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
    {"negative p, half exponent",
     {"-2", "0.5", "0", "1", "8", "0", "1", "1"},
     ErrorKind::InvalidArgument,
     "Text20",
     "p^q"},
    {"negative t, half exponent",
     {"2", "1", "0", "1", "-8", "0", "0.5", "1"},
     ErrorKind::InvalidArgument,
     "Text24",
     "t^v"},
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
    {"p^r too large", {"10", "1", "400", "1", "2", "0", "1", "1"}, ErrorKind::Overflow, "", "p^r"},
    {"w / s too large",
     {"2", "1", "0", "1E-300", "8", "0", "1", "1E+300"},
     ErrorKind::Overflow,
     "",
     "w / s"},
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
    for (const char* text : {c.name, c.text28}) g.Text(text);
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
