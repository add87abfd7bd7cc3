#include "numtext/decimalmark.h"

#include <gtest/gtest.h>

#include <string>

#include "numtext/digits.h"
#include "numtext/numtext.h"
#include "numtext/runerror.h"

namespace plandrix {
namespace {

TEST(ReadableText, TheMaghrebReadsTheCommaAsThePoint) {
  struct Case {
    const char* typed;
    const char* read;
  };
  const Case cases[] = {
      {"2,5", "2.5"},
      {"2،5", "2.5"},  // the Arabic comma
      {"-0,5", "-0.5"},
      {",5", ".5"},  // as ".5" reads
      {"5,", "5."},
      {"0,75", "0.75"},
      {"1,5E+20", "1.5E+20"},
      {"٢،٥", "٢.٥"},  // Eastern digits keep their own digits
      {"٢,٥", "٢.٥"},
      {"٢٫٥", "٢٫٥"},  // their own separator reads as it always did
      {"2.5", "2.5"},  // the point still reads
      {" 2,5 ", " 2.5 "},
      {"1 1,5/2", "1 1.5/2"},  // each number of a fraction has its mark
      {"1,5/2,5", "1.5/2.5"},
      {"3/4", "3/4"},
      {"", ""},
      {"a,b", "a,b"},  // a comma beside no digit is no decimal mark
      // The marks a pasted number brings, which the readers drop, part
      // nothing.
      {"2\u200F,5", "2\u200F.5"},
      {",\u061C0\u061C5", ".\u061C0\u061C5"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadableText(c.typed, Notation::Maghreb), c.read) << c.typed;
  }
  EXPECT_EQ(ToNumber(ReadableText("٢،٥", Notation::Maghreb)), 2.5);
}

// Two marks in one number read as neither: refused in the pupil's own text.
TEST(ReadableText, TheMaghrebRefusesANumberWithTwoMarks) {
  for (const char* typed : {"2,5,3", "2,5.3", "2.5,3", "٢،٥،٣", "1,000,000"}) {
    try {
      ReadableText(typed, Notation::Maghreb);
      ADD_FAILURE() << typed << " was read";
    } catch (const RunError& e) {
      EXPECT_EQ(e.kind(), ErrorKind::NotANumber);
      EXPECT_EQ(e.detail(Language::English), "\"" + std::string(typed) + "\" is not a number");
      EXPECT_FALSE(e.box());
    }
  }
}

TEST(ReadableText, ThePointsNotationsRefuseAComma) {
  for (const Notation notation : {Notation::Mashriq, Notation::International}) {
    for (const char* typed :
         {"2,5", "2،5", ",5", "5,", "-0,5", "٢،٥", "1,5/2", "1,000", "2\u2066,5"}) {
      try {
        ReadableText(typed, notation);
        ADD_FAILURE() << typed << " was read in " << NotationName(notation);
      } catch (const RunError& e) {
        EXPECT_EQ(e.kind(), ErrorKind::NotANumber);
        EXPECT_EQ(e.detail(Language::English),
                  "the decimal mark in this notation is the point: write 2.5, not 2,5");
        EXPECT_EQ(e.detail(Language::Arabic), "الفاصلة العشرية في هذا الترميز نقطة: اكتب 2.5 لا 2,5");
        EXPECT_EQ(e.detail(Language::French),
                  "dans cette notation, le séparateur décimal est le point\u00a0: écrivez 2.5, "
                  "non 2,5");
      }
    }
    // What has no comma in a number reaches the reader as typed.
    for (const char* typed : {"2.5", "٢٫٥", "3/4", "", "a,b", "x"}) {
      EXPECT_EQ(ReadableText(typed, notation), typed) << typed;
    }
  }
}

TEST(InNotation, TheMaghrebWritesTheCommaAndPartsNumbersBySemicolons) {
  struct Case {
    const char* written;
    const char* maghreb;
  };
  const Case cases[] = {
      {"2.5", "2,5"},
      {"-0.0909090909090909", "-0,0909090909090909"},
      {"1.5E+20", "1,5E+20"},
      {"(2.5, -1)", "(2,5 ; -1)"},
      {"{1, 2.5}", "{1 ; 2,5}"},
      {"x > \u200E-1.5", "x > \u200E-1,5"},
      {"3    1/2", "3    1/2"},
      {"غير معرّفة", "غير معرّفة"},
      {"(٣٫٠١, ١)", "(٣٫٠١ ; ١)"},  // Eastern digits keep ٫
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(InNotation(c.written, Notation::Maghreb), c.maghreb) << c.written;
    EXPECT_EQ(InNotation(c.written, Notation::International), c.written);
    EXPECT_EQ(InNotation(c.written, Notation::Mashriq), c.written);
  }
}

// A result the Maghreb writes is a number a pupil can copy into a box.
TEST(InNotation, WhatTheMaghrebWritesReadsBack) {
  for (const double x : {2.5, -0.5, 0.1, 1.0 / 3, 1.5e20, -2.5e-7, 1e300, 7.0}) {
    for (const bool eastern : {false, true}) {
      const std::string written = InNotation(WriteDigits(ToText(x), eastern), Notation::Maghreb);
      EXPECT_EQ(ToNumber(ReadableText(written, Notation::Maghreb)), ToNumber(ToText(x))) << written;
    }
  }
}

}  // namespace
}  // namespace plandrix
