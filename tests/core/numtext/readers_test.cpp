/*
 * Runs the strict reader ToNumber and the lenient reader ValOf over tables of texts, checking both
 * the values they give and the kind of error they raise. ToNumber must tell a text that is not one
 * number (NotANumber) from a number too large for a double (Overflow), while ValOf is expected to
 * raise only Overflow. The last test ties ValOf to ToText by a round trip.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>

#include "numtext/numtext.h"
#include "support/tables/numtext.h"

namespace plandrix {
namespace {

using tables::Reading;

TEST(ToNumber, ReadsExactlyOneNumber) {
  for (const Reading& r : tables::kOneNumber) {
    try {
      EXPECT_EQ(ToNumber(r.text), r.value) << r.name << ": \"" << r.text << '"';
    } catch (const RunError& e) {
      // Caught inside the loop, so one refused text is reported by name and the rest still run.
      ADD_FAILURE() << r.name << ": \"" << r.text << "\" raised " << KindName(e.kind());
    }
  }
}

TEST(ToNumber, RefusesWhatIsNotOneNumber) {
  for (const char* text : tables::kNotOneNumber) {
    try {
      double v = ToNumber(text);
      ADD_FAILURE() << '"' << text << "\" read as " << v;
    } catch (const RunError& e) {
      EXPECT_EQ(e.kind(), ErrorKind::NotANumber) << '"' << text << '"';
    }
  }
}

TEST(ToNumber, BeyondTheDoubleRangeIsAnOverflow) {
  for (const char* text : tables::kStrictOverflows) {
    try {
      ToNumber(text);
      ADD_FAILURE() << "no error for " << text;
    } catch (const RunError& e) {
      EXPECT_EQ(e.kind(), ErrorKind::Overflow) << text;
    }
  }
}

TEST(ValOf, ReadsTheLeadingNumberLeniently) {
  for (const Reading& r : tables::kLeadingNumber) {
    EXPECT_EQ(ValOf(r.text), r.value) << r.name << ": \"" << r.text << '"';
  }
}

TEST(ValOf, RaisesOnlyBeyondTheDoubleRange) {
  for (const char* text : tables::kLenientOverflows) {
    try {
      double v = ValOf(text);
      ADD_FAILURE() << text << " read as " << v;
    } catch (const RunError& e) {
      EXPECT_EQ(e.kind(), ErrorKind::Overflow) << text;
    }
  }
  for (const Reading& r : tables::kLenientEnds) {
    EXPECT_EQ(ValOf(r.text), r.value) << r.name << ": \"" << r.text << '"';
  }
}

TEST(ValOf, ReadsBackEveryTextOfToText) {
  // Texts are compared, not doubles: 2.0 / 3 shows as 0.666666666666667, which reads back as a
  // different double.
  for (double x : tables::kReadBack) {
    EXPECT_EQ(ToText(ValOf(ToText(x))), ToText(x)) << x;
  }
}

}  // namespace
}  // namespace plandrix
