#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <optional>
#include <string>

#include "numtext/numtext.h"
#include "numtext/quote.h"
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

// Out of the range, a number's size is where its first significant digit
// stands, whatever zeros lead it: before the point or after it.
TEST(Readers, LeadingZerosDoNotHideANumbersSize) {
  const std::string large = "01" + std::string(400, '0');
  // Zeros after the first significant digit do not count as leading ones.
  const std::string large_fraction = "0.1" + std::string(400, '0') + "e310";
  const std::string tiny = "0." + std::string(400, '0') + "1e5";
  for (double (*read)(std::string_view) : {&ToNumber, &ValOf}) {
    for (const std::string& text : {large, large_fraction}) {
      try {
        const double v = read(text);
        ADD_FAILURE() << text.substr(0, 8) << "… read as " << v;
      } catch (const RunError& e) {
        EXPECT_NE(e.detail(Language::English).find("beyond the largest"), std::string::npos)
            << e.detail(Language::English);
      }
    }
    try {
      EXPECT_EQ(read(tiny), 0);
    } catch (const RunError& e) {
      ADD_FAILURE() << "0.(400 zeros)1e5 raised " << e.what();
    }
  }
  try {
    ToOperand(tiny);
    ADD_FAILURE() << "0.(400 zeros)1e5 read to compute with";
  } catch (const RunError& e) {
    EXPECT_NE(e.detail(Language::English).find("too small"), std::string::npos)
        << e.detail(Language::English);
  }
}

// Marks that come along with a pasted number are dropped wherever they stand,
// by both readers alike.
const Reading kMarked[] = {
    {"right-to-left mark before", "\u200F5", 5},
    {"left-to-right mark after", "5\u200E", 5},
    {"mark between sign and digits", "-\u200F3.5", -3.5},
    {"Arabic letter mark", "\u061C-2", -2},
    {"isolate around", "\u2066-1.5\u2069", -1.5},
    {"right-to-left isolate and blanks", " \u2067 7 \u2069 ", 7},
    {"first strong isolate", "\u20689\u2069", 9},
    {"zero-width space inside", "1\u200B000", 1000},
    {"zero-width joiners", "\u200C\u200D9", 9},
    {"byte order mark", "\uFEFF12", 12},
    {"inside the exponent", "1E\u200F-5", 1e-5},
    {"with Eastern digits", "\u200F٣٫٥", 3.5},
};

TEST(Readers, DropTheDirectionalAndZeroWidthMarks) {
  for (const Reading& r : kMarked) {
    try {
      EXPECT_EQ(ToNumber(r.text), r.value) << r.name;
    } catch (const RunError& e) {
      ADD_FAILURE() << r.name << " raised " << e.what();
    }
    EXPECT_EQ(ValOf(r.text), r.value) << r.name;
  }
  // A mark alone is an empty box, not a number.
  try {
    ToNumber("\u200F");
    ADD_FAILURE() << "a mark alone read as a number";
  } catch (const RunError& e) {
    EXPECT_EQ(e.detail(Language::English), "the box is empty");
  }
}

TEST(Readers, QuoteTheTextTheyRefuseSafely) {
  const std::string huge = "x" + std::string(10'000'000, '5');
  const struct {
    std::string text;
    std::string words;
  } cases[] = {
      {"\u202E5", "\"U+202E5\" is not a number"},
      {"\x1B[31m7", "\"U+001B[31m7\" is not a number"},
      {huge, "\"x" + std::string(39, '5') + "…\" is not a number"},
  };
  for (const auto& c : cases) {
    try {
      ToNumber(c.text);
      ADD_FAILURE() << c.words;
    } catch (const RunError& e) {
      EXPECT_EQ(e.detail(Language::English), c.words);
      EXPECT_NE(e.detail(Language::Arabic).find(c.words.substr(0, c.words.rfind('"') + 1)),
                std::string::npos)
          << e.detail(Language::Arabic);
    }
  }
}

// A mark's first bytes at the end of a text are no mark, whatever follows the
// text where it was cut from: the readers look at nothing beyond it.
TEST(Readers, AMarkCutShortAtTheEndIsNoMark) {
  const std::string whole[] = {"5\u200F", "5\u061C", "5\u2066", "5\uFEFF", "5\u066B"};
  for (const std::string& text : whole) {
    EXPECT_EQ(ToNumber(text), 5) << QuotedText(text);
    for (std::size_t cut = 2; cut < text.size(); ++cut) {
      const std::string_view part(text.data(), cut);
      try {
        const double v = ToNumber(part);
        ADD_FAILURE() << QuotedText(part) << " read as " << v;
      } catch (const RunError& e) {
        EXPECT_EQ(e.kind(), ErrorKind::NotANumber) << QuotedText(part);
      }
      EXPECT_EQ(ValOf(part), 5) << QuotedText(part);
    }
  }
  // So is an Eastern digit's first byte.
  const std::string digit = "5\u0661";
  EXPECT_EQ(ToNumber(digit), 51);
  EXPECT_THROW(ToNumber(std::string_view(digit.data(), 2)), RunError);
  EXPECT_EQ(ValOf(std::string_view(digit.data(), 2)), 5);
}

// A number read from the start of a longer text ends where its text does:
// the readers look at nothing beyond it.
TEST(Readers, ANumberEndsWithItsText) {
  const struct {
    const char* buffer;
    std::size_t cut;
    double lenient;
  } cases[] = {
      {"12", 1, 1},   {"1.5", 2, 1},  {"-5", 1, 0},      {"+5", 1, 0},     {"1E5", 2, 1},
      {"1E-5", 3, 1}, {"1E+5", 3, 1}, {"1.5E7", 4, 1.5}, {"1E57", 3, 1e5}, {".5", 1, 0},
      {"-5", 0, 0},   {"1.5", 1, 1},  {"1E5", 1, 1},     {"1E-5", 2, 1},
  };
  for (const auto& c : cases) {
    const std::string_view text(c.buffer, c.cut);
    EXPECT_EQ(ValOf(text), c.lenient) << c.buffer << " cut at " << c.cut;
    // The same text on its own, as the reference.
    const std::string copy(text);
    std::optional<double> want;
    try {
      want = ToNumber(copy);
    } catch (const RunError&) {
    }
    std::optional<double> got;
    try {
      got = ToNumber(text);
    } catch (const RunError&) {
    }
    EXPECT_EQ(got, want) << c.buffer << " cut at " << c.cut;
  }
}

std::string TinyAfterZeros(int zeros) { return "0." + std::string(zeros, '0') + "1"; }

// A number to compute with, as the boxes are read: one typed as more than 0
// that the doubles keep only as 0 or as a subnormal is refused.
TEST(Operands, RefuseANumberTooSmallToComputeWith) {
  const std::string refused[] = {
      "1e-400",
      TinyAfterZeros(9'999),
      "1e-320",
      "-1E-310",
      "4.9406564584124654E-324",  // the smallest subnormal
      "2.4703282292062327E-324",  // rounds to 0
      "2.2250738585072009E-308",  // the largest subnormal
      "٠٫٠٠١E-٤٠٠",
  };
  for (const std::string& text : refused) {
    for (double (*read)(std::string_view) : {&ToOperand, &ValOfOperand}) {
      try {
        const double v = read(text);
        ADD_FAILURE() << text.substr(0, 40) << " read as " << v;
      } catch (const RunError& e) {
        EXPECT_EQ(e.kind(), ErrorKind::Overflow) << text.substr(0, 40);
        EXPECT_NE(std::string(e.detail(Language::English)).find("too small to compute with"),
                  std::string::npos)
            << e.detail(Language::English);
        EXPECT_FALSE(e.detail(Language::Arabic).empty());
      }
    }
  }
  try {
    ValOfOperand("1e-400 metres");
    ADD_FAILURE() << "a tiny leading number read";
  } catch (const RunError& e) {
    EXPECT_EQ(e.kind(), ErrorKind::Overflow);
  }
}

TEST(Operands, ReadZerosAndTheNormalNumbersAsTheReadersDo) {
  const std::string zeros_then_one = TinyAfterZeros(300);
  const Reading kept[] = {
      {"zero", "0", 0},
      {"zero with decimals", "0.000", 0},
      {"negative zero", "-0", 0},
      {"zero with a tiny exponent", "0e-400", 0},
      {"zero with a huge exponent", "0.0E+5000", 0},
      {"the smallest normal", "2.2250738585072014E-308", 2.2250738585072014e-308},
      {"small but normal", "1e-307", 1e-307},
      {"many zeros, then a normal size", zeros_then_one.c_str(), 1e-301},
  };
  for (const Reading& r : kept) {
    EXPECT_EQ(ToOperand(r.text), r.value) << r.name;
    EXPECT_EQ(ValOfOperand(r.text), r.value) << r.name;
  }
  EXPECT_EQ(ValOfOperand(""), 0);
  EXPECT_EQ(ValOfOperand("abc"), 0);
  EXPECT_TRUE(std::signbit(ToOperand("-0")));
}

}  // namespace
}  // namespace plandrix
