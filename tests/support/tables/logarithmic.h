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
    // (-1 + 3.60555127546399) / 2 shows with 15 digits
    {"root rounded by the text form",
     {"1", "0", "1", "1", "10", "", "10", "3"},
     "1.302775637732",
     ""},
    // x(x + 1) = 1E-20: the roots show as 0 and -1, where an argument is 0
    {"roots on the zeros of the arguments", {"1", "0", "1", "1", "10", "", "10", "1E-20"}, "", ""},
    // (x + 1)·x = 1E-20: the first argument is 1 at the root 0, the second 0
    {"root on the zero of the second argument",
     {"1", "1", "1", "0", "10", "", "10", "1E-20"},
     "",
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
    {"a1 = 0", {"0", "3", "1", "2", "2", "", "2", "8"}, ErrorKind::DivisionByZero, "Text29", "a1"},
    {"a2 = 0", {"1", "0", "0", "2", "2", "", "2", "8"}, ErrorKind::DivisionByZero, "Text31", "a2"},
    {"4·A·C too large",
     {"1E200", "0", "1E200", "0", "10", "", "10", "4"},
     ErrorKind::Overflow,
     "",
     "D"},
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
