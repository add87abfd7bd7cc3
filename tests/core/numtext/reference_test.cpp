#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <random>
#include <string>

#include "numtext/numtext.h"
#include "support/randomsets.h"
#include "support/tables/numtext.h"

// The readers and ToText against the C library, which serves as the oracle:
// strtod for reading, printf("%.15G") for writing (-0 shown as 0).
namespace plandrix {
namespace {

bool SameDouble(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

std::string Printf15(double x) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.15G", x == 0 ? 0.0 : x);
  return buf;
}

// What strtod makes of text, with D as an exponent letter too; nullopt when
// the value is beyond the double range.
std::optional<double> Strtod(std::string text) {
  for (char& c : text) {
    if (c == 'D' || c == 'd') c = 'E';
  }
  const double v = std::strtod(text.c_str(), nullptr);
  if (std::isinf(v)) return std::nullopt;
  return v;
}

// ValOf and ToNumber of text against strtod: the same double, or both out
// of range. Returns what went wrong, empty when nothing did.
std::string Disagreement(const std::string& text) {
  const std::optional<double> want = Strtod(text);
  auto read = [&](const char* name, auto reader) -> std::string {
    try {
      const double got = reader(text);
      if (!want) return std::string(name) + " read " + ToText(got) + " where strtod overflows";
      if (!SameDouble(got, *want)) {
        char buf[80];
        std::snprintf(buf, sizeof buf, " read %.17G, strtod %.17G", got, *want);
        return name + std::string(buf);
      }
    } catch (const RunError& e) {
      if (want || e.kind() != ErrorKind::Overflow) {
        return std::string(name) + " raised " + std::string(KindName(e.kind()));
      }
    }
    return {};
  };
  std::string wrong = read("ValOf", [](const std::string& t) { return ValOf(t); });
  if (wrong.empty() && text.find_first_of("Dd") == std::string::npos) {
    wrong = read("ToNumber", [](const std::string& t) { return ToNumber(t); });
  }
  return wrong.empty() ? wrong : "\"" + text + "\": " + wrong;
}

// The ways a number reaches a box: exactly, as shown, cut short, in fixed
// form, with the D exponent that ValOf also reads.
std::string RandomText(std::mt19937_64& rng, double x) {
  char buf[400];
  switch (rng() % 5) {
    case 0:
      std::snprintf(buf, sizeof buf, "%.17G", x);
      break;
    case 1:
      std::snprintf(buf, sizeof buf, "%.15G", x);
      break;
    case 2:
      std::snprintf(buf, sizeof buf, "%.*e", static_cast<int>(rng() % 25), x);
      break;
    case 3:
      if (std::fabs(x) < 1e30) {
        std::snprintf(buf, sizeof buf, "%.*f", static_cast<int>(rng() % 30), x);
        break;
      }
      [[fallthrough]];
    default:
      std::snprintf(buf, sizeof buf, "%.16E", x);
      *std::strchr(buf, 'E') = 'D';
  }
  return buf;
}

TEST(ReadersAgainstStrtod, AMillionRandomTexts) {
  std::mt19937_64 rng(31415926);
  int mismatches = 0;
  for (int i = 0; i < 1'000'000; ++i) {
    const std::string text = RandomText(rng, RandomDouble(rng, i % 4));
    const std::string wrong = Disagreement(text);
    if (!wrong.empty() && ++mismatches <= 10) ADD_FAILURE() << wrong;
  }
  EXPECT_EQ(mismatches, 0);
}

TEST(ReadersAgainstStrtod, TheEndsOfTheRange) {
  for (const char* text : tables::kRangeEndTexts) EXPECT_EQ(Disagreement(text), "");
}

TEST(ToTextAgainstPrintf, TheEndsOfTheRange) {
  for (double x : tables::kRangeEndValues) {
    const std::string text = ToText(x);
    EXPECT_EQ(text, Printf15(x));
    const Checked n = TryNormalize(x);
    const std::optional<double> back = Strtod(text);
    if (!back) {
      EXPECT_FALSE(n.ok()) << text;
      continue;
    }
    ASSERT_TRUE(n.ok()) << text;
    EXPECT_TRUE(SameDouble(n.value(), *back)) << text;
    EXPECT_EQ(ToText(n.value()), text);
  }
}

}  // namespace
}  // namespace plandrix
