#include "convert/fractiontodecimal.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "convert/decimaltofraction.h"
#include "numtext/numtext.h"
#include "numtext/runerror.h"
#include "support/raised.h"

namespace plandrix {
namespace {

struct Converted {
  const char* name;
  std::string typed;
  std::string shown;  // txtBottom's text
};

// The conversion's text, or what it raised, so that a failing row prints both.
std::string Convert(const std::string& typed) {
  try {
    Steps steps;
    return ConvertFractionToDecimal(typed, steps);
  } catch (const RunError& e) {
    return "raised " + std::string(KindName(e.kind())) + ": " + e.english();
  }
}

TEST(ConvertFractionToDecimal, GivesTheDecimalValue) {
  const Converted cases[] = {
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
  };
  for (const Converted& c : cases) {
    EXPECT_EQ(Convert(c.typed), c.shown) << c.name << ": " << c.typed;
  }
}

struct Refused {
  const char* name;
  std::string typed;
  ErrorKind kind;
};

TEST(ConvertFractionToDecimal, RefusesWhatIsNoFraction) {
  const Refused cases[] = {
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
  };
  for (const Refused& c : cases) {
    SCOPED_TRACE(c.name);
    SCOPED_TRACE(c.typed + " gave \"" + Convert(c.typed) + "\"");
    ExpectRaised(RaisedBy([&] {
                   Steps steps;
                   ConvertFractionToDecimal(c.typed, steps);
                 }),
                 c.kind, "txtTop");
  }
}

TEST(ConvertFractionToDecimal, SaysTheTextIsNoFraction) {
  try {
    Steps steps;
    ConvertFractionToDecimal("1/2 3/4", steps);
    ADD_FAILURE() << "1/2 3/4 was taken as a mixed number";
  } catch (const RunError& e) {
    EXPECT_EQ(e.english(), "\"1/2 3/4\" is not a fraction or a mixed number");
  }
}

std::string ToFraction(const std::string& decimal) {
  try {
    Steps steps;
    return ConvertDecimalToFraction(decimal, steps);
  } catch (const RunError& e) {
    return "raised " + std::string(KindName(e.kind())) + ": " + e.english();
  }
}

// Pressing one button and then the other on its result keeps the number: exact
// decimals, and the 15-digit texts that the solvers show. (A recurring decimal
// typed short, such as 0.3333, comes back as the full recurring value.)
TEST(ConvertBothWays, ADecimalComesBackAsItsFifteenDigitValue) {
  const char* decimals[] = {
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
  for (const char* d : decimals) {
    const std::string fraction = ToFraction(d);
    SCOPED_TRACE(std::string(d) + " -> " + fraction);
    EXPECT_EQ(Convert(fraction), ToText(Normalize(ToNumber(d))));
  }
}

TEST(ConvertBothWays, AFractionComesBackFromItsDecimal) {
  const char* fractions[] = {"1/2",       "2/3",       "5/6",       "7/12",
                             "1/7",       "3/7",       "4/33",      "1/12",
                             "2/11",      "1/13",      "1/80000",   "3    1/2",
                             "-3    1/2", "-0    1/2", "-2    5/6", "-0    1/80000"};
  for (const char* f : fractions) {
    const std::string decimal = Convert(f);
    SCOPED_TRACE(std::string(f) + " -> " + decimal);
    EXPECT_EQ(ToFraction(decimal), f);
  }
}

}  // namespace
}  // namespace plandrix
