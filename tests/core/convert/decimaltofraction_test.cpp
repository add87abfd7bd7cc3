/*
 * Runs the decimal-to-fraction conversion over tables of typed texts and over texts of about 5,000
 * digits. Each result is compared as one string, either the fraction shown or "raised" with the
 * kind of error, so successes and refusals share the same checks.
 */
#include "convert/decimaltofraction.h"

#include <gtest/gtest.h>

#include <string>

#include "support/conversion.h"
#include "support/tables/convert.h"

namespace plandrix {
namespace {

using tables::Converted;

std::string Convert(const std::string& typed) {
  return ShownOrRaised(ConvertDecimalToFraction, typed);
}

// Takes a pointer range so that tables of different lengths can share it. EXPECT_EQ lets the loop
// go on, so one run reports every row that fails.
void ExpectAll(const Converted* begin, const Converted* end) {
  for (const Converted* c = begin; c != end; ++c) {
    EXPECT_EQ(Convert(c->typed), c->shown) << c->name << ": " << c->typed;
  }
}

TEST(ConvertDecimalToFraction, TheTableThatMustHold) {
  ExpectAll(std::begin(tables::kDecimalsThatMustHold), std::end(tables::kDecimalsThatMustHold));
}

TEST(ConvertDecimalToFraction, RecognisesRootsThatTheSolversShow) {
  ExpectAll(std::begin(tables::kRootsTheSolversShow), std::end(tables::kRootsTheSolversShow));
}

TEST(ConvertDecimalToFraction, RoundingIsOnlyEverTheLastDigit) {
  ExpectAll(std::begin(tables::kRoundingIsOnlyTheLastDigit),
            std::end(tables::kRoundingIsOnlyTheLastDigit));
}

TEST(ConvertDecimalToFraction, ReadsWhatTheBoxMayHold) {
  ExpectAll(std::begin(tables::kWhatTheBoxMayHold), std::end(tables::kWhatTheBoxMayHold));
}

TEST(ConvertDecimalToFraction, RefusesWhatIsNoDecimalOrDoesNotFit) {
  ExpectEachRefused(ConvertDecimalToFraction, tables::kNoDecimalOrTooLong);
}

TEST(ConvertDecimalToFraction, SaysWhichTextIsNotADecimal) {
  ExpectRefusalSays(ConvertDecimalToFraction, "3.5abc", "\"3.5abc\" is not a decimal");
}

TEST(ConvertDecimalToFraction, LongTextsGiveTheFractionOrAnOverflow) {
  std::string thirds = "0." + std::string(5000, '3');
  EXPECT_EQ(Convert(thirds), "1/3");

  std::string sevenths = "2.";
  while (sevenths.size() < 5002) sevenths += "142857";
  sevenths.resize(5002);  // ends in ...14, a beginning of the group
  EXPECT_EQ(Convert(sevenths), "2    1/7");

  // Two digits come before the recurring 3: 58/100 + 1/300 = 175/300 = 7/12.
  std::string twelfths = "0.58" + std::string(4998, '3');
  EXPECT_EQ(Convert(twelfths), "7/12");

  std::string half = "0.5" + std::string(4999, '0');
  EXPECT_EQ(Convert(half), "1/2");

  // Digits that never recur: 0123456789 shifted by one digit in each round.
  std::string mixed = "0.";
  // Each round adds eleven digits, 01234567890 and then 12345678901, so the start of the group
  // moves on and no short group repeats.
  for (int i = 0; mixed.size() < 5002; ++i) {
    for (int d = 0; d < 10; ++d) mixed += static_cast<char>('0' + (d + i) % 10);
    mixed += static_cast<char>('0' + i % 7);
  }
  mixed.resize(5002);
  EXPECT_EQ(Convert(mixed).substr(0, 15), "raised overflow");

  // The 1 stands in the 5,000th place, so the fraction would need 10^5000 below the line, far
  // beyond a double.
  std::string tiny = "0." + std::string(4999, '0') + "1";
  EXPECT_EQ(Convert(tiny).substr(0, 15), "raised overflow");

  std::string junk_at_the_end = "0." + std::string(5000, '3') + "x";
  const std::string refused = Convert(junk_at_the_end);
  EXPECT_EQ(refused.substr(0, 19), "raised not-a-number");
  EXPECT_LT(refused.size(), 100u) << "the message quotes all 5,000 digits";
}

}  // namespace
}  // namespace plandrix
