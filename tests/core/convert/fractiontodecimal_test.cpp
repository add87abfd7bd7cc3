#include "convert/fractiontodecimal.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "convert/decimaltofraction.h"
#include "numtext/numtext.h"
#include "numtext/runerror.h"
#include "support/raised.h"
#include "support/tables/convert.h"

namespace plandrix {
namespace {

using tables::Converted;
using tables::Refused;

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
  for (const Converted& c : tables::kFractions) {
    EXPECT_EQ(Convert(c.typed), c.shown) << c.name << ": " << c.typed;
  }
}

TEST(ConvertFractionToDecimal, RefusesWhatIsNoFraction) {
  for (const Refused& c : tables::kNoFraction) {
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
