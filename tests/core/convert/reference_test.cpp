#include <gtest/gtest.h>

#include <numeric>
#include <string>

#include "convert/decimaltofraction.h"
#include "convert/fractiontodecimal.h"
#include "numtext/numtext.h"
#include "numtext/runerror.h"

// Every fraction p/q with q <= 100 whose decimal shows its recurring group at
// least twice within the digits that ToText keeps: the digits convert back to
// exactly p/q, as a mixed number when p > q.
namespace plandrix {
namespace {

// The decimal expansion of 1/q: digits before the recurring group, and the
// group's length (0 when the expansion ends).
struct Expansion {
  int prefix = 0;
  int group = 0;
};

Expansion ExpansionOf(int q) {
  Expansion e;
  int twos = 0;
  int fives = 0;
  while (q % 2 == 0) q /= 2, ++twos;
  while (q % 5 == 0) q /= 5, ++fives;
  e.prefix = std::max(twos, fives);
  if (q == 1) return e;
  int r = 10 % q;
  e.group = 1;
  while (r != 1) r = r * 10 % q, ++e.group;
  return e;
}

int DigitsAfterPoint(const std::string& text) {
  const std::size_t point = text.find('.');
  return point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
}

std::string Converted(const std::string& typed) {
  try {
    Steps steps;
    return ConvertDecimalToFraction(typed, steps);
  } catch (const RunError& e) {
    return "raised " + std::string(KindName(e.kind())) + ": " + e.detail(Language::English);
  }
}

TEST(DecimalToFraction, EveryFractionOverAtMost100ThatShowsItsGroupTwice) {
  int checked = 0;
  int mismatches = 0;
  for (int q = 2; q <= 100; ++q) {
    const Expansion e = ExpansionOf(q);
    for (int p = 1; p < 10 * q; ++p) {
      if (std::gcd(p, q) != 1) continue;
      const std::string text = ToText(static_cast<double>(p) / q);
      if (e.group == 0 || DigitsAfterPoint(text) < e.prefix + 2 * e.group) continue;
      const std::string fraction = std::to_string(p % q) + "/" + std::to_string(q);
      const std::string whole = std::to_string(p / q);
      for (bool negative : {false, true}) {
        const std::string typed = negative ? "-" + text : text;
        std::string want = (negative ? "-" : "") + whole + "    " + fraction;
        if (p < q) want = (negative ? "-" : "") + fraction;
        ++checked;
        const std::string got = Converted(typed);
        if (got != want && ++mismatches <= 10) {
          ADD_FAILURE() << p << "/" << q << ": " << typed << " gave \"" << got << "\"";
        }
      }
    }
  }
  EXPECT_EQ(mismatches, 0) << "of " << checked;
}

// And back: every such fraction typed as a mixed number shows ToText(p/q).
TEST(FractionToDecimal, EveryFractionOverAtMost100) {
  int mismatches = 0;
  for (int q = 1; q <= 100; ++q) {
    for (int p = 0; p < 10 * q; ++p) {
      const std::string typed =
          p >= q ? std::to_string(p / q) + " " + std::to_string(p % q) + "/" + std::to_string(q)
                 : std::to_string(p) + "/" + std::to_string(q);
      const std::string want = ToText(Normalize(static_cast<double>(p) / q));
      std::string got;
      try {
        Steps steps;
        got = ConvertFractionToDecimal(typed, steps);
      } catch (const RunError& e) {
        got = "raised " + std::string(KindName(e.kind()));
      }
      if (got != want && ++mismatches <= 10) {
        ADD_FAILURE() << typed << " gave \"" << got << "\", not " << want;
      }
    }
  }
  EXPECT_EQ(mismatches, 0);
}

}  // namespace
}  // namespace plandrix
