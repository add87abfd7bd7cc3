/*
 * Pairs texts typed for the decimal and fraction conversions with the text expected back or the
 * kind of error expected. Decimal rows pin down when trailing digits count as a recurring group,
 * when the last digit counts as rounded, and how long a decimal may get; fraction rows do the same
 * for signs, blanks and the double range. Two further lists hold texts meant to survive a
 * conversion there and back. ConvertTables runs over the tables and lists and pours their strings
 * into one Gathered, whose sets drop duplicates and pick the numbers out of the texts.
 */
#pragma once

#include <span>
#include <string>

#include "controls/controls.h"
#include "numtext/runerror.h"
#include "support/tables/gather.h"

// The conversions' tables: what their tests check, and the texts and numbers
// that the typing, Normalize and fuzz tests reuse.
namespace plandrix::tables {

// Serves both directions: typed is a decimal and shown a fraction in the decimal tables, and the
// other way round in kFractions. A mixed number is shown with four blanks between its parts, and
// its sign covers both of them: -2    3/4 stands for -(2 + 3/4) = -2.75. The two texts are
// std::string because some rows are put together from runs of zeros.
struct Converted {
  const char* name;
  std::string typed;  // txtTop's text
  std::string shown;  // txtBottom's text
};

// A row that must end in an error, so it has a kind in place of a shown text. The kind matters as
// much as the refusal: 1/0 and 1E999/2 both fail, but with different kinds.
struct Refused {
  const char* name;
  std::string typed;
  ErrorKind kind;
};

// Writes a group two times, the least that lets it count as recurring: 0.33 is 1/3, while
// 0.1428571428, with 142857 only once in full, stays an exact decimal.
inline std::string Twice(const std::string& group) { return group + group; }

// Decimal to fraction.
inline const Converted kDecimalsThatMustHold[] = {
    {"a half", "0.5", "1/2"},
    {"no whole part", ".5", "1/2"},
    {"whole part, four blanks, fraction", "3.5", "3    1/2"},
    {"reduced twice by 5", "0.25", "1/4"},
    {"group 3 three times", "0.333", "1/3"},
    {"group 3 twice", "0.33", "1/3"},
    {"group 12 four times", "0.12121212", "4/33"},
    {"6 after a prefix of one digit is too short to recur", "0.1666", "833/5000"},
    {"a 1 again later is no group", "0.12341", "12341/100000"},
    {"pi to five places", "3.14159", "3    14159/100000"},
    {"group 142857 twice", "0.142857142857", "1/7"},
    {"142857 once is exact", "0.1428571428", "357142857/2500000000"},
    {"zeros then 1 is exact", "0.00001", "1/100000"},
    {"a last digit one higher, but not from rounding", "0.33334", "16667/50000"},
    {"rounded 2/3", "0.666666666666667", "2/3"},
    {"prefix 8, group 3", "0.833333333333333", "5/6"},
    {"group 9 is the whole number 1", "0.99", "1"},
    {"a whole number and a group 9", "20.99", "21"},
    {"a negative whole number and a group 9", "-3.99", "-4"},
    {"a single 9 does not recur", "0.9", "9/10"},
    {"zeros", "0.00", "0"},
    {"negative zeros", "-0.00", "0"},
    {"no point", "3", ""},
    {"nothing after the point", "3.", "3"},
};

// Recurring values cut to about 15 significant digits, so the last digit may be rounded. In
// 0.142857142857143 two full groups are followed by 142, and the 8 that comes next in 1/7 makes it
// 143. With a prefix, the fraction follows from a subtraction: 0.58333... is (583 - 58)/900 =
// 525/900 = 7/12.
inline const Converted kRootsTheSolversShow[] = {
    {"prefix 58, group 3", "0.583333333333333", "7/12"},
    {"1/7 rounded up in its third group", "0.142857142857143", "1/7"},
    {"3/7 rounded up", "0.428571428571429", "3/7"},
    {"5/7 cut where no rounding happens", "0.714285714285714", "5/7"},
    {"2/11 rounded up after a partial group", "0.181818181818182", "2/11"},
    {"1/12: prefix 08", "0.0833333333333333", "1/12"},
    {"1/13 with a leading zero in its group", "0.0769230769230769", "1/13"},
    {"prefix 1, group 9", "0.1999999", "1/5"},
    {"a whole part before a recurring group", "12.454545", "12    5/11"},
    {"a negative root with no whole part is a negative fraction", "-0.5", "-1/2"},
    {"-0.75", "-0.75", "-3/4"},
    {"-0.34", "-0.34", "-17/50"},
    {"a negative mixed number", "-2.75", "-2    3/4"},
    {"93/11: its double rounds the last 5 up against the 4 after it", "8.45454545454546",
     "8    5/11"},
    {"29/28: the second group ends in the rounded digit", "1.03571428571429", "1    1/28"},
    {"the same digits with one more 4 before the last are exact", "8.454545454545446",
     "8    227272727272723/500000000000000"},
};

// The last digit may be one higher than the group predicts only if the digit due after it is 5 or
// more. In 0.45455 the third group starts with 4 and a 5 is due next, so the final 5 is a rounded
// 4 and the value is 5/11. In 0.7333334 a 3 is due next, so the 4 is exact and the decimal is
// taken as written.
inline const Converted kRoundingIsOnlyTheLastDigit[] = {
    {"two full groups then a rounded one", "0.667", "2/3"},
    {"one full group then a rounded one is exact", "0.67", "67/100"},
    {"a following 4 never rounds up", "0.4445", "889/2000"},
    {"a digit one higher before the last is no rounding", "0.3433", "3433/10000"},
    {"9 has no digit one higher", "0.990", "99/100"},
    {"a prefix needs six digits after it", "0.733333", "733333/1000000"},
    {"six digits after the prefix, the rounded one included", "0.7333334", "3666667/5000000"},
    {"six digits after the prefix, rounded up from a 6", "0.1666667", "1/6"},
    // A rounding digit of 5: 0.5555... and 0.4545... and 0.1515... rounded up by hand.
    {"5/9 rounded up to a 6", "0.556", "5/9"},
    {"5/11 rounded up to a 5", "0.45455", "5/11"},
    {"5/33 rounded up to a 2", "0.1515151515152", "5/33"},
    {"zeros after a prefix are the exact decimal", "0.5000000", "1/2"},
};

// An exponent moves the point before the digits are judged: 3.33333333333333E-02 is 0.0333...,
// prefix 0 and group 3, so 3/90 = 1/30. The last two rows sit at the upper size limit: prefix 18
// with a group of 20 has the unreduced denominator 10^18·(10^20 - 1), just under 10^38.
inline const Converted kWhatTheBoxMayHold[] = {
    {"blanks around", "  3.5  ", "3    1/2"},
    {"Eastern Arabic digits and separator", "٣٫٥", "3    1/2"},
    {"Eastern Arabic recurring", "٠٫٣٣٣", "1/3"},
    {"Persian digits", "۰.۲۵", "1/4"},
    {"Arabic separator with ASCII digits", "0٫125", "1/8"},
    {"a plus sign stays as typed", "+1.5", "+1    1/2"},
    {"a right-to-left mark before", "\u200F0.25", "1/4"},
    {"an isolate around a negative", "\u2066-0.5\u2069", "-1/2"},
    {"an Arabic letter mark inside", "3\u061C.5", "3    1/2"},
    {"a sign with no whole digits", "-.5", "-1/2"},
    {"a sign and no whole digits before a fraction", "-.34", "-17/50"},
    {"a plus sign and no whole digits", "+.5", "+1/2"},
    {"exponent form", "1.25E-05", "1/80000"},
    {"exponent form without a point", "1E-05", "1/100000"},
    {"exponent form of a whole number", "1E+20", ""},
    {"exponent form of a negative root", "-1.25E-05", "-1/80000"},
    {"exponent form with a whole part left", "12.5E-1", "1    1/4"},
    {"exponent form shifted to a whole number", "1.5e1", ""},
    {"exponent form of a recurring root", "3.33333333333333E-02", "1/30"},
    {"a huge exponent of zero", "0E-999999999999999", "0"},
    {"a huge exponent to the left", "5E+999999999999999", ""},
    {"a fraction beyond 64 bits", "0.00000000000000000001", "1/100000000000000000000"},
    {"38 digits after the point still fit", "0." + std::string(37, '0') + "1",
     "1/1" + std::string(38, '0')},
    {"a group of 20 after a prefix of 18 still fits",
     "0." + std::string(18, '0') +
         Twice("1111111111111111111"
               "2"),
     "462962962962962963/4166666666666666666625000000000000000"},
};

// The Overflow rows lie just past the sizes that kWhatTheBoxMayHold accepts, so a change to the
// limit has to move both tables. One more prefix digit, 19 with a group of 20, takes the
// denominator from about 10^38 to about 10^39.
inline const Refused kNoDecimalOrTooLong[] = {
    {"letters after the digits", "3.5abc", ErrorKind::NotANumber},
    {"a second point", "1.2.3", ErrorKind::NotANumber},
    {"a blank after the point", "3. 5", ErrorKind::NotANumber},
    {"a letter before the point", "x.5", ErrorKind::NotANumber},
    {"an exponent letter without digits", "1.5E", ErrorKind::NotANumber},
    {"a comma", "0.5,2", ErrorKind::NotANumber},
    {"Arabic digits then a letter", "٣٫٥س", ErrorKind::NotANumber},
    {"39 digits after the point", "0." + std::string(38, '0') + "1", ErrorKind::Overflow},
    {"39 digits that never recur", "0.314159265358979323846264338327950288419",
     ErrorKind::Overflow},
    {"a tiny exponent form", "1E-200", ErrorKind::Overflow},
    {"a group of 20 after a prefix of 19",
     "0.1234567890123456789" + Twice("1111111111111111111"
                                     "2"),
     ErrorKind::Overflow},
    {"a group of 40", "0." + Twice(std::string("1").append(38, '0').append("2")),
     ErrorKind::Overflow},
};

// Fraction to decimal.
inline const Converted kFractions[] = {
    {"mixed number", "3 1/2", "3.5"},
    {"a half", "1/2", "0.5"},
    {"sevenths of eight", "7/8", "0.875"},
    {"mixed number with quarters", "2 3/4", "2.75"},
    {"a third at 15 digits", "1/3", "0.333333333333333"},
    {"a whole part of 0", "0 1/2", "0.5"},
    {"no slash", "3.5", ""},
    {"a negative mixed number is negative throughout", "-3 1/2", "-3.5"},
    {"-0 makes the fraction negative", "-0 1/2", "-0.5"},
    {"a negative fraction alone", "-1/2", "-0.5"},
    {"a whole part of 00 is not 0 as text", "00 1/2", "0.5"},
    {"blanks between the parts", "3   1 / 4", "3.25"},
    {"an improper fraction", "7/2", "3.5"},
    {"a whole number as a fraction", "4/2", "2"},
    {"Eastern Arabic digits", "٣ ١/٢", "3.5"},
    {"Eastern Arabic minus sign", "−٢ ١/٤", "-2.25"},
    {"the numerator read leniently", "1abc/4", "0.25"},
    {"a tiny value in exponent form", "1/80000", "1.25E-05"},
    {"a right-to-left mark before a mixed number", "\u200F3 1/2", "3.5"},
    {"marks in every part", "\u2066-3\u2069 \u200E1/\u200F2", "-3.5"},
    {"a byte order mark before a fraction", "\uFEFF1/4", "0.25"},
    {"a zero-width space in the numerator", "1\u200B0/4", "2.5"},
};

// A missing or unreadable denominator counts as 0 and so gives DivisionByZero, whereas 1/1e-400 is
// not zero as written and must give Overflow. In 1E300 1/1E300 each number fits a double, but
// whole part times denominator is 10^600.
inline const Refused kNoFraction[] = {
    {"two fractions", "1/2 3/4", ErrorKind::NotANumber},
    {"a fraction then a whole number", "1/2 3", ErrorKind::NotANumber},
    {"a blank after the slash", "1/ 2", ErrorKind::NotANumber},
    {"a zero denominator", "1/0", ErrorKind::DivisionByZero},
    {"no denominator", "1/", ErrorKind::DivisionByZero},
    {"a denominator that is no number", "1/x", ErrorKind::DivisionByZero},
    {"a zero denominator in a mixed number", "3 1/0", ErrorKind::DivisionByZero},
    {"0 over 0", "0/0", ErrorKind::DivisionByZero},
    {"a numerator beyond the double range", "1E999/2", ErrorKind::Overflow},
    {"a product beyond the double range", "1E300 1/1E300", ErrorKind::Overflow},
    {"a numerator too small to compute with", "1e-320/4", ErrorKind::Overflow},
    {"a denominator too small to compute with", "1/1e-400", ErrorKind::Overflow},
};

// Both ways: a decimal comes back as its 15-digit value, a fraction as itself.
inline constexpr const char* kDecimalsBothWays[] = {
    "3.5",
    "-3.5",
    "-0.5",
    "-.5",
    "0.25",
    "12.125",
    "0.1666",
    "-2.75",
    "3.14159",
    "0.00001",
    "-0.0625",
    "0.1428571428",
    "٣٫٥",
    "7.",
    "1.25E-05",
    "-0.142857142857143",
    "0.833333333333333",
    "-12.0833333333333",
};

// These must be spelled just as the conversion writes them, in lowest terms and with four blanks
// in a mixed number, or they can't come back as themselves. The group must also show up twice
// within 15 digits: 1/17, whose group has 16 digits, would not return.
inline constexpr const char* kFractionsBothWays[] = {
    "1/2",  "2/3",  "5/6",     "7/12",     "1/7",       "3/7",  "4/33",      "1/12",
    "2/11", "1/13", "1/80000", "3    1/2", "-3    1/2", "-1/2", "-2    5/6", "-1/80000"};

// Every text and number of the tables above.
inline Gathered ConvertTables() {
  Gathered g;
  // The tables differ in length, so they are wrapped in spans; bare arrays in this list would
  // decay to pointers and lose their sizes. A new Converted table has to be added here by hand, or
  // the tests that reuse the texts won't see it.
  for (const auto& table :
       {std::span<const Converted>(kDecimalsThatMustHold),
        std::span<const Converted>(kRootsTheSolversShow),
        std::span<const Converted>(kRoundingIsOnlyTheLastDigit),
        std::span<const Converted>(kWhatTheBoxMayHold), std::span<const Converted>(kFractions)}) {
    for (const Converted& c : table) {
      // Names are gathered too, and digits in them count: "prefix 58, group 3" adds 58 and 3 to
      // the numbers.
      g.Text(c.name);
      // Numbers are taken piece by piece and without signs: "-3 1/2" adds 3, 1 and 2, not -3.5.
      // Eastern Arabic and Persian digits add a text but no number.
      g.Text(c.typed);
      g.Text(c.shown);
    }
  }
  // Refused texts yield whatever numbers can be read in them: 1.2.3 gives 1.2 and 3, and 1E999/2
  // gives only 2, since 1E999 is not finite as a double. The error kinds are not gathered.
  for (const auto& table :
       {std::span<const Refused>(kNoDecimalOrTooLong), std::span<const Refused>(kNoFraction)}) {
    for (const Refused& c : table) {
      g.Text(c.name);
      g.Text(c.typed);
    }
  }
  // The lists that go both ways hold bare texts without names, so they are added directly.
  for (const char* text : kDecimalsBothWays) g.Text(text);
  for (const char* text : kFractionsBothWays) g.Text(text);
  return g;
}

}  // namespace plandrix::tables
