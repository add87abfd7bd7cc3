#include "numtext/textpath.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

#include "support/randomsets.h"
#include "support/tables/numtext.h"

// The browser build writes and reads number texts with printf and strtod,
// the desktop with to_chars and from_chars. Both ways are built here, so that
// a fault in the browser's way shows on the desktop too.
namespace plandrix::textpath {
namespace {

std::string Bits(double x) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%a (%.17G)", x, x);
  return buf;
}

std::string Written(char* (*write)(double, char*), double x) {
  char buf[kTextRoom];
  return std::string(buf, write(x, buf));
}

// What one reader made of text: its value, or that it lay beyond the range.
std::string Read(bool (*read)(std::string_view, double&), const std::string& text) {
  double value = 1234.5;  // must survive a range error
  if (!read(text, value)) return value == 1234.5 ? "beyond the range" : "changed on failure";
  return Bits(value);
}

// Returns what the two ways disagree on for text, empty when nothing.
std::string ReadDisagreement(const std::string& text) {
  const std::string by_strtod = Read(ReadWithStrtod, text);
  const std::string by_from_chars = Read(ReadWithFromChars, text);
  if (by_strtod == by_from_chars) return {};
  return std::string("\"")
      .append(text.substr(0, 80))
      .append("\": strtod ")
      .append(by_strtod)
      .append(", from_chars ")
      .append(by_from_chars);
}

TEST(TextPath, BothWaysAgreeOnRandomDoubles) {
  std::mt19937_64 rng(27182818);
  int mismatches = 0;
  for (int i = 0; i < 200'000; ++i) {
    const double x = RandomDouble(rng, i % 4);
    if (x == 0) continue;  // WriteText's own case, before either way
    const std::string printed = Written(WriteWithPrintf, x);
    const std::string charconv = Written(WriteWithToChars, x);
    if (printed != charconv && ++mismatches <= 10) {
      ADD_FAILURE() << Bits(x) << ": printf " << printed << ", to_chars " << charconv;
    }
    // Back from the 15-digit text, and from longer ones: all 17 digits, and
    // a fixed form that takes strtod past its short buffer.
    char longer[400];
    std::snprintf(longer, sizeof longer, "%.17G", x);
    for (const std::string& text : {printed, std::string(longer)}) {
      const std::string wrong = ReadDisagreement(text);
      if (!wrong.empty() && ++mismatches <= 10) ADD_FAILURE() << wrong;
    }
    if (std::fabs(x) < 1e30) {
      std::snprintf(longer, sizeof longer, "%.60f", x);
      const std::string wrong = ReadDisagreement(longer);
      if (!wrong.empty() && ++mismatches <= 10) ADD_FAILURE() << wrong;
    }
  }
  EXPECT_EQ(mismatches, 0);
}

TEST(TextPath, BothWaysWriteTheEndsOfTheRange) {
  for (double x : tables::kTextPathValues) {
    EXPECT_EQ(Written(WriteWithPrintf, x), Written(WriteWithToChars, x)) << Bits(x);
  }
}

TEST(TextPath, BothWaysReadTheEndsOfTheRange) {
  for (const std::string& text : tables::kTextPathTexts) EXPECT_EQ(ReadDisagreement(text), "");
}

}  // namespace
}  // namespace plandrix::textpath
