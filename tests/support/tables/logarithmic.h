#pragma once

#include <string>
#include <string_view>

#include "numtext/runerror.h"
#include "support/solved.h"
#include "support/tables/gather.h"

// The logarithmic solver's tables: what its tests check, and the texts and numbers
// that the typing and Normalize tests reuse.
namespace plandrix::tables {

// log_m(a1·x + b1) + log_n(a2·x + b2) = log_k(z)
struct LogarithmicSolves {
  const char* name;
  Typed boxes;  // a1, b1, a2, b2, m, n, k, z
  const char* text28;
  const char* text37;
};

inline const LogarithmicSolves kLogarithmicSolves[] = {
    {"log2(x) + log2(x + 2) = log2(8)", {"1", "0", "1", "2", "2", "", "2", "8"}, "2", ""},
    {"log2(x) + log2(2x) = log2(8)", {"1", "0", "2", "0", "2", "", "2", "8"}, "2", ""},
    // the zeros of the arguments lie at 5 and 0; both roots are between them
    {"log10(-x + 5) + log10(x) = log10(4)", {"-1", "5", "1", "0", "10", "", "10", "4"}, "1", "4"},
    // roots 2 and -1: the arguments -x and 1 - x are positive only at -1
    {"both coefficients negative", {"-1", "0", "-1", "1", "2", "", "2", "2"}, "", "-1"},
    {"right side to another base", {"1", "0", "1", "0", "2", "", "4", "16"}, "2", ""},
    {"base below 1", {"1", "0", "1", "0", "0.5", "", "2", "4"}, "0.5", ""},
    // x(-x + 4) = 4 has the double root 2
    {"double root", {"1", "0", "-1", "4", "2", "", "2", "4"}, "2", "2"},
    // (-1 + √13) / 2 = 1.30277563773199|46…, correctly rounded
    {"a surd root rounded from its exact value",
     {"1", "0", "1", "1", "10", "", "10", "3"},
     "1.30277563773199",
     ""},
    // x(x + 1) = 1E-20: the roots lie just beside 0 and -1, the arguments'
    // zeros, on the sides the exact signs decide
    {"roots beside the zeros of the arguments",
     {"1", "0", "1", "1", "10", "", "10", "1E-20"},
     "1E-20",
     ""},
    {"roots beside the zeros, the arguments swapped",
     {"1", "1", "1", "0", "10", "", "10", "1E-20"},
     "1E-20",
     ""},
    // (x + 3)(5 − x) = 16 has D = 0 exactly: the double root 1
    {"log3(x + 3) + log3(5 - x) = log3(16): a double root",
     {"1", "3", "-1", "5", "3", "", "3", "16"},
     "1",
     "1"},
    // (x + 1.5)² = 0.1^(log_1.5 1000), about 9.2E-18: the root 3E-9 below
    // -1.5 is kept, the one above has both arguments below 0
    {"a transcendental right side, roots 3E-9 from the arguments' zero",
     {"-1", "-1.5", "-1", "-1.5", "0.1", "", "1.5", "1000"},
     "",
     "-1.50000000303172"},
    // With one argument constant its logarithm moves across.
    {"log1.5(1) + log1.5(2x - 1.5) = log1.5(0.5)",
     {"0", "1", "2", "-1.5", "1.5", "", "1.5", "0.5"},
     "1",
     ""},
    {"a1 = 0: log2(3) + log2(x + 2) = log2(8)",
     {"0", "3", "1", "2", "2", "", "2", "8"},
     "0.666666666666667",
     ""},
    {"a2 = 0: log2(x) + log2(2) = log2(8)", {"1", "0", "0", "2", "2", "", "2", "8"}, "4", ""},
    {"a2 = 0 with a transcendental right side: log2(x) + log2(4) = log3(5)",
     {"1", "0", "0", "4", "2", "", "3", "5"},
     "0.690146009614801",
     ""},
    // 1E400·x² = 4: products beyond the doubles' range are exact
    {"A = 1E+400", {"1E200", "0", "1E200", "0", "10", "", "10", "4"}, "2E-200", ""},
    // log_16(4) = 1/2 and 4^(1/2) = 2: x² = 2
    {"a rational exponent and power",
     {"1", "0", "1", "0", "4", "", "16", "4"},
     "1.4142135623731",
     ""},
    {"Eastern Arabic digits", {"١", "٠", "١", "٢", "٢", "", "٢", "٨"}, "2", ""},
    {"U+2212 minus and Arabic point", {"−١", "٥", "١", "٠", "١٠", "", "١٠", "٤٫٠"}, "1", "4"},
};

// Texts of the second base n that read as m = 2.
inline constexpr const char* kSecondBasesLikeM[] = {
    "", "   ", "\t", " \t ", "\u200F", " \u2066\u2069 ", "2", "2.0", "2E0", " 2 ", "\t2\t", "٢"};

struct LogarithmicFails {
  const char* name;
  Typed boxes;
  ErrorKind kind;
  const char* box;    // the box the error names, "" for none
  const char* words;  // part of the English message
};

inline const LogarithmicFails kLogarithmicFails[] = {
    {"empty a1", {"", "0", "1", "2", "2", "", "2", "8"}, ErrorKind::NotANumber, "Text29", ""},
    {"comma in b2", {"1", "0", "1", "2,5", "2", "", "2", "8"}, ErrorKind::NotANumber, "Text32", ""},
    {"letters in z",
     {"1", "0", "1", "2", "2", "", "2", "abc"},
     ErrorKind::NotANumber,
     "Text36",
     ""},
    {"empty k", {"1", "0", "1", "2", "2", "", "", "8"}, ErrorKind::NotANumber, "Text35", ""},
    {"m = 1",
     {"1", "0", "1", "2", "1", "", "2", "8"},
     ErrorKind::InvalidArgument,
     "Text33",
     "greater than 0 and not 1"},
    {"m = 0",
     {"1", "0", "1", "2", "0", "", "2", "8"},
     ErrorKind::InvalidArgument,
     "Text33",
     "greater than 0 and not 1"},
    {"negative m",
     {"1", "0", "1", "2", "-2", "", "2", "8"},
     ErrorKind::InvalidArgument,
     "Text33",
     "greater than 0 and not 1"},
    {"k = 1",
     {"1", "0", "1", "2", "2", "", "1", "8"},
     ErrorKind::InvalidArgument,
     "Text35",
     "greater than 0 and not 1"},
    {"k = 0",
     {"1", "0", "1", "2", "2", "", "0", "8"},
     ErrorKind::InvalidArgument,
     "Text35",
     "greater than 0 and not 1"},
    {"negative k",
     {"1", "0", "1", "2", "2", "", "-10", "8"},
     ErrorKind::InvalidArgument,
     "Text35",
     "greater than 0 and not 1"},
    {"n another number",
     {"1", "0", "1", "2", "2", "3", "2", "8"},
     ErrorKind::InvalidArgument,
     "Text34",
     "the two left logarithms to one base"},
    {"n another number in Arabic digits",
     {"1", "0", "1", "2", "2", "١٠", "2", "8"},
     ErrorKind::InvalidArgument,
     "Text34",
     "one base"},
    {"n not a number",
     {"1", "0", "1", "2", "2", "two", "2", "8"},
     ErrorKind::NotANumber,
     "Text34",
     ""},
    {"z = 0",
     {"1", "0", "1", "2", "2", "", "2", "0"},
     ErrorKind::InvalidArgument,
     "Text36",
     "not above 0"},
    {"negative z",
     {"1", "0", "1", "2", "2", "", "2", "-8"},
     ErrorKind::InvalidArgument,
     "Text36",
     "not above 0"},
    // -x·x = 4 has no real root
    {"D below 0",
     {"1", "0", "-1", "0", "2", "", "2", "4"},
     ErrorKind::InvalidArgument,
     "",
     "no real roots"},
    {"a1 = a2 = 0",
     {"0", "3", "0", "2", "2", "", "2", "8"},
     ErrorKind::DivisionByZero,
     "Text29",
     "neither argument"},
    {"a1 = 0 with b1 not above 0",
     {"0", "-3", "1", "2", "2", "", "2", "8"},
     ErrorKind::InvalidArgument,
     "Text30",
     "log_m(b1) is undefined"},
    {"a2 = 0 with b2 = 0",
     {"1", "3", "0", "0", "2", "", "2", "8"},
     ErrorKind::InvalidArgument,
     "Text32",
     "log_m(b2) is undefined"},
    {"m^E too small to compute",
     {"1", "0", "1", "0", "1E300", "", "1.0000000001", "1E-300"},
     ErrorKind::Overflow,
     "",
     "too small"},
    {"m^E too large",
     {"1", "0", "1", "0", "10", "", "1.0001", "1E100"},
     ErrorKind::Overflow,
     "",
     "m^(ln z / ln k)"},
};

// Every text of the tables above.
inline Gathered LogarithmicTables() {
  Gathered g;
  for (const LogarithmicSolves& c : kLogarithmicSolves) {
    g.Typed(c.boxes);
    for (const char* text : {c.name, c.text28, c.text37}) g.Text(text);
  }
  for (const char* text : kSecondBasesLikeM) g.Text(text);
  for (const LogarithmicFails& c : kLogarithmicFails) {
    g.Typed(c.boxes);
    for (const char* text : {c.name, c.box, c.words}) g.Text(text);
  }
  return g;
}

}  // namespace plandrix::tables
