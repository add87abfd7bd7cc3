#include "numtext/digits.h"

#include <gtest/gtest.h>

#include <string>

#include "numtext/numtext.h"

namespace plandrix {
namespace {

TEST(Digits, WhichAPressWrites) {
  EXPECT_FALSE(WritesEastern(DigitStyle::Western, true));
  EXPECT_FALSE(WritesEastern(DigitStyle::AsTyped, false));
  EXPECT_TRUE(WritesEastern(DigitStyle::AsTyped, true));
  EXPECT_TRUE(WritesEastern(DigitStyle::Eastern, false));
}

// Signs, blanks and the exponent's E stay as they are; digits and the decimal point change. With
// false the text comes back unchanged.
TEST(Digits, EasternTextsReadBackAsTheirNumbers) {
  struct Case {
    const char* western;
    const char* eastern;
  };
  const Case cases[] = {
      {"0.25", "٠٫٢٥"},         {"-1331", "-١٣٣١"},           {"1.5E+20", "١٫٥E+٢٠"},
      {"3    1/2", "٣    ١/٢"}, {"كل الأعداد", "كل الأعداد"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WriteDigits(c.western, true), c.eastern) << c.western;
    EXPECT_EQ(WriteDigits(c.western, false), c.western);
  }
  // Rewritten text must still read back as exactly the same number.
  EXPECT_EQ(ToNumber(WriteDigits("-0.0909090909090909", true)), -0.0909090909090909);
  EXPECT_EQ(ToNumber(WriteDigits("1.5E+20", true)), 1.5e20);
}

TEST(Digits, AHalfLinesBoundaryGoesIntoAnIsolate) {
  // The mark keeps a Western minus before its digits in the right-to-left
  // box; Eastern digits need the isolate.
  EXPECT_EQ(WriteDigits("س > \u200E-1.5", true), "س > \u2066-١٫٥\u2069");
  EXPECT_EQ(WriteDigits("س ≥ \u200E1", true), "س ≥ \u2066١\u2069");
  EXPECT_EQ(WriteDigits("س > \u200E-1.5", false), "س > \u200E-1.5");
  // An exponent's letter, sign and digits are the number's too: outside the
  // isolate they would run right to left after it.
  EXPECT_EQ(WriteDigits("س > \u200E-1.5E-05", true), "س > \u2066-١٫٥E-٠٥\u2069");
  EXPECT_EQ(WriteDigits("س < \u200E2E+20", true), "س < \u2066٢E+٢٠\u2069");
  // Every digit is the number's; the isolate ends where the number does.
  EXPECT_EQ(WriteDigits("س ≥ \u200E-90.9", true), "س ≥ \u2066-٩٠٫٩\u2069");
  EXPECT_EQ(WriteDigits("س > \u200E-1.5 أو س < 2", true), "س > \u2066-١٫٥\u2069 أو س < ٢");
  const std::string_view cut("س > \u200E-1.5", std::string_view("س > \u200E-1").size());
  EXPECT_EQ(WriteDigits(cut, true), "س > \u2066-١\u2069");
}

// Rounding can reach digits before the point: 1234567.8 keeps 123457 and fills up with a zero,
// giving 1234570.
TEST(Digits, ShortTexts) {
  EXPECT_EQ(ToShortText(1.4142135623730951, 6), "1.41421");
  EXPECT_EQ(ToShortText(-27, 6), "-27");
  EXPECT_EQ(ToShortText(0.3333333333333333, 6), "0.333333");
  EXPECT_EQ(ToShortText(1234567.8, 6), "1234570");
  EXPECT_EQ(ToShortText(2.5e-7, 6), "2.5E-07");
  EXPECT_EQ(ToShortText(0, 6), "0");
  EXPECT_EQ(ToShortText(1.7976931348623157e308, 6), "1.79769E+308");
}

}  // namespace
}  // namespace plandrix
