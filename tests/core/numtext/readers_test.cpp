#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>

#include "numtext/numtext.h"

namespace plandrix {
namespace {

struct Reading {
  const char* name;
  const char* text;
  double value;
};

const Reading kNumbers[] = {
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

TEST(ToNumber, ReadsExactlyOneNumber) {
  for (const Reading& r : kNumbers) {
    try {
      EXPECT_EQ(ToNumber(r.text), r.value) << r.name << ": \"" << r.text << '"';
    } catch (const RunError& e) {
      ADD_FAILURE() << r.name << ": \"" << r.text << "\" raised " << KindName(e.kind());
    }
  }
}

TEST(ToNumber, RefusesWhatIsNotOneNumber) {
  const char* const refused[] = {
      "",   "   ", "abc", "3.5abc", "2.5.7", "1 2",  "1,5", ".",   "-", "+",
      "E5", "1E",  "1E+", "--1",    "1e5.5", "0x10", "١٢a", "1D2", "٫",
  };
  for (const char* text : refused) {
    try {
      double v = ToNumber(text);
      ADD_FAILURE() << '"' << text << "\" read as " << v;
    } catch (const RunError& e) {
      EXPECT_EQ(e.kind(), ErrorKind::NotANumber) << '"' << text << '"';
    }
  }
}

TEST(ToNumber, BeyondTheDoubleRangeIsAnOverflow) {
  for (const char* text : {"1E309", "-2e400",
                           "179769313486232000000000000000000000000000000"
                           "000000000000000000000000000000000000000000000"
                           "000000000000000000000000000000000000000000000"
                           "000000000000000000000000000000000000000000000"
                           "000000000000000000000000000000000000000000000"
                           "000000000000000000000000000000000000000000000"
                           "000000000000000000000000000000000000000000000"}) {
    try {
      ToNumber(text);
      ADD_FAILURE() << "no error for " << text;
    } catch (const RunError& e) {
      EXPECT_EQ(e.kind(), ErrorKind::Overflow) << text;
    }
  }
}

TEST(ValOf, ReadsTheLeadingNumberLeniently) {
  const Reading cases[] = {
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
  for (const Reading& r : cases) {
    EXPECT_EQ(ValOf(r.text), r.value) << r.name << ": \"" << r.text << '"';
  }
}

TEST(ValOf, RaisesOnlyBeyondTheDoubleRange) {
  for (const char* text : {"2E308", "-1E99999999999999999999", "1e400abc"}) {
    try {
      double v = ValOf(text);
      ADD_FAILURE() << text << " read as " << v;
    } catch (const RunError& e) {
      EXPECT_EQ(e.kind(), ErrorKind::Overflow) << text;
    }
  }
  EXPECT_EQ(ValOf("1E-99999999999999999999"), 0);
  EXPECT_EQ(ValOf("1.79769313486231E+308"), 1.79769313486231e308);
}

TEST(ValOf, ReadsBackEveryTextOfToText) {
  for (double x : {0.1, -2.0 / 3, 1e-5, 123456789012345.0, 6.02214076e23, 5e-324}) {
    EXPECT_EQ(ToText(ValOf(ToText(x))), ToText(x)) << x;
  }
}

}  // namespace
}  // namespace plandrix
