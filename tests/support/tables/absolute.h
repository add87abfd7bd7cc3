#pragma once

#include <string>
#include <string_view>

#include "numtext/runerror.h"
#include "support/solved.h"
#include "support/tables/gather.h"

// The absolute-value solver's tables: what its tests check, and the texts and numbers
// that the typing and Normalize tests reuse.
namespace plandrix::tables {

// The box texts of answers that are not one number, spelt out as the README
// gives them rather than taken from the solver.
inline const std::string kEvery = "كل الأعداد";
inline std::string HalfLine(const std::string& relation, const std::string& boundary) {
  return "س " + relation + " \u200E" + boundary;
}

// a·|b·x + c| = d·x + e
struct AbsoluteSolved {
  const char* name;
  Typed boxes;
  std::string text6;
  std::string text7;
};

inline const AbsoluteSolved kAbsoluteSolved[] = {
    {"|2x - 3| = 5", {"1", "2", "-3", "0", "5"}, "4", "-1"},
    {"|x| = -2 has no root", {"1", "1", "0", "0", "-2"}, "", ""},
    {"|x - 1| = 0: the root at the turn shows once", {"1", "1", "-1", "0", "0"}, "", "1"},
    {"|-x| = 2 keeps both roots", {"1", "-1", "0", "0", "2"}, "-2", "2"},
    {"|-x + 1| = 0 with b < 0: the root at the turn shows once",
     {"1", "-1", "1", "0", "0"},
     "",
     "1"},
    {"|-2x + 4| = 6 with b < 0", {"1", "-2", "4", "0", "6"}, "-1", "5"},
    {"|-x| = -1 with b < 0 has no root", {"1", "-1", "0", "0", "-1"}, "", ""},
    {"2|x - 1| = x + 1", {"2", "1", "-1", "1", "1"}, "3", "0.333333333333333"},
    {"-|x| = -3", {"-1", "1", "0", "0", "-3"}, "3", "-3"},
    {"|x| = 0 shows 0, never -0", {"1", "1", "0", "0", "0"}, "", "0"},
    {"|x + 1| = 2x rejects the second case's root", {"1", "1", "1", "2", "0"}, "1", ""},
    {"blanks and Eastern Arabic digits", {" ١ ", "٢", "-٣", "٠", "٥"}, "4", "-1"},
    {"decimals", {"0.5", "4", "-2", "0", "1.5"}, "1.25", "-0.25"},
    // A case whose x terms cancel: no x on its side, or all of them.
    {"|x - 2| = x: the first case leaves 0 = 2", {"1", "1", "-2", "1", "0"}, "", "1"},
    {"|x| = x + 1: the first case leaves 0 = 1", {"1", "1", "0", "1", "1"}, "", "-0.5"},
    {"|x| = -x + 2: the second case leaves 0 = 2", {"1", "1", "0", "-1", "2"}, "1", ""},
    {"|x - 2| = x - 2: the side x > 2, and 2 itself in the second case",
     {"1", "1", "-2", "1", "-2"},
     HalfLine(">", "2"),
     "2"},
    {"|x - 2| = 2 - x: the side x ≤ 2", {"1", "1", "-2", "-1", "2"}, "", HalfLine("≤", "2")},
    {"|2x + 3| = 2x + 3: a boundary below 0 keeps its sign",
     {"1", "2", "3", "2", "3"},
     HalfLine(">", "-1.5"),
     "-1.5"},
    {"|-2x + 3| = -2x + 3 with b < 0: the side x < 1.5",
     {"1", "-2", "3", "-2", "3"},
     HalfLine("<", "1.5"),
     "1.5"},
    {"|-x + 1| = x - 1 with b < 0: the side x ≥ 1",
     {"1", "-1", "1", "1", "-1"},
     "",
     HalfLine("≥", "1")},
    {"decimals: 0.5|4x - 1| = 2x - 0.5",
     {"0.5", "4", "-1", "2", "-0.5"},
     HalfLine(">", "0.25"),
     "0.25"},
    // Products that meet a number only to 15 digits: 0.1·3 is 0.30000000000000004.
    {"0.1|3x| = 0.3x: the x terms cancel, though not in doubles",
     {"0.1", "3", "0", "0.3", "0"},
     HalfLine(">", "0"),
     "0"},
    {"0.1|x + 3| = 0.3: the right side is 0, though not in doubles",
     {"0.1", "1", "3", "0", "0.3"},
     "0",
     "-6"},
    {"Eastern Arabic digits with a half-line",
     {"١", "١", "-٢", "١", "-٢"},
     HalfLine(">", "2"),
     "2"},
    // Exact arithmetic: the root at the bound is x0 itself, and products of
    // decimals are the decimals they make.
    {"0.9|-3.5x - 2| = -3.15x - 1.8: the root at the bound is kept",
     {"0.9", "-3.5", "-2", "-3.15", "-1.8"},
     HalfLine("<", "-0.571428571428571"),
     "-0.571428571428571"},
    {"|-5.02| = 4x + 5 gives 0.005", {"1", "0", "-5.02", "4", "5"}, "", "0.005"},
    {"-0.7|6x + 6| = 4x - 5 gives -46", {"-0.7", "6", "6", "4", "-5"}, "0.0975609756097561", "-46"},
    {"2|3x - 2| = 0: 2/3 rounded", {"2", "3", "-2", "0", "0"}, "", "0.666666666666667"},
    // a = 0: the bars drop out.
    {"0|2x - 3| = 0: both sides whole",
     {"0", "2", "-3", "0", "0"},
     HalfLine(">", "1.5"),
     HalfLine("≤", "1.5")},
    {"0|2x - 3| = x - 1: one root, in its own case", {"0", "2", "-3", "1", "-1"}, "", "1"},
    {"0|x| = 5: no x", {"0", "1", "0", "0", "5"}, "", ""},
    // b = 0: only the case that c's sign selects.
    {"|-3| = x + 5 answers in the second box", {"1", "0", "-3", "1", "5"}, "", "-2"},
    {"2|3| = x answers in the first box", {"2", "0", "3", "1", "0"}, "6", ""},
    {"|0| = x: c = 0 is the first case", {"1", "0", "0", "1", "0"}, "0", ""},
    {"|3| = 3: every x", {"1", "0", "3", "0", "3"}, kEvery, ""},
    {"|-3| = 3: every x, in the second box", {"1", "0", "-3", "0", "3"}, "", kEvery},
    {"|-3| = 5: no x", {"1", "0", "-3", "0", "5"}, "", ""},
};

struct AbsoluteRefused {
  const char* name;
  Typed boxes;
  ErrorKind kind;
  const char* box;  // the box the message must name, or "" for none
};

inline const AbsoluteRefused kAbsoluteRefused[] = {
    {"empty a", {"", "2", "-3", "0", "5"}, ErrorKind::NotANumber, "Text1"},
    {"empty b", {"1", "", "-3", "0", "5"}, ErrorKind::NotANumber, "Text2"},
    {"letters in c", {"1", "2", "x", "0", "5"}, ErrorKind::NotANumber, "Text3"},
    {"empty d", {"1", "2", "-3", " ", "5"}, ErrorKind::NotANumber, "Text4"},
    {"trailing text in e", {"1", "2", "-3", "0", "5cm"}, ErrorKind::NotANumber, "Text5"},
    {"a root too small", {"1E300", "1E300", "0", "0", "1"}, ErrorKind::Overflow, "Text1"},
    {"a root too large", {"1", "1E-300", "0", "0", "1E300"}, ErrorKind::Overflow, "Text1"},
    {"a bound too large", {"1", "1E-300", "1E300", "1", "0"}, ErrorKind::Overflow, "Text3"},
};

// Every text of the tables above.
inline Gathered AbsoluteTables() {
  Gathered g;
  for (const AbsoluteSolved& c : kAbsoluteSolved) {
    g.Typed(c.boxes);
    for (std::string_view text :
         {std::string_view(c.name), std::string_view(c.text6), std::string_view(c.text7)}) {
      g.Text(text);
    }
  }
  for (const AbsoluteRefused& c : kAbsoluteRefused) {
    g.Typed(c.boxes);
    for (const char* text : {c.name, c.box}) g.Text(text);
  }
  return g;
}

}  // namespace plandrix::tables
