#include "convert/fractiontodecimal.h"

#include <gtest/gtest.h>

#include <string>

#include "convert/decimaltofraction.h"
#include "numtext/numtext.h"
#include "support/conversion.h"
#include "support/tables/convert.h"

namespace plandrix {
namespace {

using tables::Converted;

std::string Convert(const std::string& typed) {
  return ShownOrRaised(ConvertFractionToDecimal, typed);
}

TEST(ConvertFractionToDecimal, GivesTheDecimalValue) {
  for (const Converted& c : tables::kFractions) {
    EXPECT_EQ(Convert(c.typed), c.shown) << c.name << ": " << c.typed;
  }
}

TEST(ConvertFractionToDecimal, RefusesWhatIsNoFraction) {
  ExpectEachRefused(ConvertFractionToDecimal, tables::kNoFraction);
}

TEST(ConvertFractionToDecimal, SaysTheTextIsNoFraction) {
  ExpectRefusalSays(ConvertFractionToDecimal, "1/2 3/4",
                    "\"1/2 3/4\" is not a fraction or a mixed number");
}

std::string ToFraction(const std::string& decimal) {
  return ShownOrRaised(ConvertDecimalToFraction, decimal);
}

// Pressing one button and then the other on its result keeps the number: exact
// decimals, and the 15-digit texts that the solvers show. (A recurring decimal
// typed short, such as 0.3333, comes back as the full recurring value.)
TEST(ConvertBothWays, ADecimalComesBackAsItsFifteenDigitValue) {
  for (const char* d : tables::kDecimalsBothWays) {
    const std::string fraction = ToFraction(d);
    SCOPED_TRACE(std::string(d) + " -> " + fraction);
    // A decimal whose fraction is whole (0.99…, 3.0) becomes that whole
    // number, which is its own value.
    const bool whole = fraction.find('/') == std::string::npos;
    EXPECT_EQ(whole ? fraction : Convert(fraction), ToText(Normalize(ToNumber(d))));
  }
}

TEST(ConvertBothWays, AFractionComesBackFromItsDecimal) {
  for (const char* f : tables::kFractionsBothWays) {
    const std::string decimal = Convert(f);
    SCOPED_TRACE(std::string(f) + " -> " + decimal);
    EXPECT_EQ(ToFraction(decimal), f);
  }
}

}  // namespace
}  // namespace plandrix
