#include "solvers/exponential.h"

#include <gtest/gtest.h>

#include <boost/multiprecision/cpp_dec_float.hpp>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <random>
#include <string>

#include "numtext/exact.h"
#include "numtext/numtext.h"
#include "numtext/runerror.h"
#include "support/raised.h"
#include "support/randomsets.h"
#include "support/solved.h"
#include "support/tables/exponential.h"

namespace plandrix {
namespace {

using Solves = tables::ExponentialSolves;
const auto& kSolves = tables::kExponentialSolves;

TEST(SolveExponential, WritesTheRootThroughTheTextForm) {
  for (const Solves& row : kSolves) {
    SCOPED_TRACE(row.name);
    try {
      const Answer got = Solve(PanelId::Exponential, row.boxes).answer;
      EXPECT_EQ(got[0], row.text28);
      EXPECT_EQ(got.Exact(0), row.exact);
    } catch (const RunError& e) {
      ADD_FAILURE() << "raised " << Told(e);
    }
  }
}

using Fails = tables::ExponentialFails;
const auto& kFails = tables::kExponentialFails;

std::optional<RunError> Raised(const Typed& boxes) {
  return RaisedBy([&] { Solve(PanelId::Exponential, boxes); });
}

TEST(SolveExponential, RaisesNamingTheBoxOrTheQuantity) {
  for (const Fails& row : kFails) {
    SCOPED_TRACE(row.name);
    ExpectRaised(Raised(row.boxes), row.kind, row.box, row.words);
  }
}

// A side that is 0 says so; a quotient below 0 blames opposite signs only
// when the factors have them.
TEST(SolveExponential, MessagesSayWhatIsTrue) {
  for (const tables::ExponentialTold& row : tables::kExponentialMessages) {
    SCOPED_TRACE(row.name);
    const std::optional<RunError> e = Raised(row.boxes);
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->detail(Language::English), row.english);
    EXPECT_EQ(e->detail(Language::Arabic), row.arabic);
  }
}

// A reference by another road: x = (v·ln t + ln w − ln s − r·ln p) ÷
// (q·ln p − u·ln t) in 80-digit decimal floats, correctly rounded to 15
// digits. A reference within 1E-60 of 0 is 0, and one too near a rounding tie
// to decide is left out.
using Reference = boost::multiprecision::cpp_dec_float_100;

std::optional<std::string> ReferenceRoot(const std::string (&typed)[8]) {
  Reference v[8];
  for (int i = 0; i < 8; ++i) {
    const Rational exact = ToRational(typed[i]);
    v[i] = Reference(numerator(exact)) / Reference(denominator(exact));
  }
  using boost::multiprecision::log;
  const Reference level = v[6] * log(v[4]) + log(v[7]) - log(v[3]) - v[2] * log(v[0]);
  const Reference slope = v[1] * log(v[0]) - v[5] * log(v[4]);
  if (abs(slope) < Reference("1e-60")) return std::nullopt;  // the x terms cancel
  if (abs(level) < Reference("1e-60")) return "0";
  const Reference x = level / slope;
  auto rounded = [](const Reference& y) { return RoundedText(ToRational(y.str(60))); };
  const std::string low = rounded(x * Reference("0.99999999999999999999999999999999999999"));
  const std::string high = rounded(x * Reference("1.00000000000000000000000000000000000001"));
  if (low != high) return std::nullopt;
  return low;
}

Answer SolveTyped(const std::string (&typed)[8]) {
  return Solve(PanelId::Exponential,
               {typed[0], typed[1], typed[2], typed[3], typed[4], typed[5], typed[6], typed[7]})
      .answer;
}

std::string Joined(const std::string (&typed)[8]) {
  std::string boxes = typed[0];
  for (int i = 1; i < 8; ++i) boxes += ", " + typed[i];
  return boxes;
}

TEST(SolveExponential, RootsAreCorrectlyRoundedOnRandomSets) {
  std::mt19937 rng(1312);
  const char* bases[] = {"0.5", "1.5", "2", "3", "5", "6", "7", "10", "0.3", "2.5"};
  const char* factors[] = {"1", "2", "3", "0.5", "0.1", "7", "1.2", "9"};
  const char* nudges[] = {"", "0.000001", "-0.000002", "0.5"};
  for (int set = 0; set < 3000; ++set) {
    std::string typed[8] = {
        bases[Between(rng, 0, 9)],           std::to_string(Between(rng, -4, 4)),
        std::to_string(Between(rng, -4, 4)), factors[Between(rng, 0, 7)],
        bases[Between(rng, 0, 9)],           std::to_string(Between(rng, -4, 4)),
        std::to_string(Between(rng, -4, 4)), factors[Between(rng, 0, 7)]};
    // Now and then u lies a millionth or so from a whole number, so that the
    // x terms nearly cancel, or a half from one.
    const std::string nudge = nudges[Between(rng, 0, 3)];
    if (!nudge.empty()) typed[5] = ToText(ToNumber(typed[5]) + ToNumber(nudge));
    const std::optional<std::string> want = ReferenceRoot(typed);
    try {
      const Answer got = SolveTyped(typed);
      if (want) {
        EXPECT_EQ(got[0], *want) << Joined(typed);
      }
      EXPECT_FALSE(got.Exact(0).empty()) << Joined(typed);
    } catch (const RunError& e) {
      // With bases and factors above 0, only the x terms' cancelling is an
      // error.
      EXPECT_EQ(e.kind(), ErrorKind::DivisionByZero) << Joined(typed) << ": " << Told(e);
    }
  }
}

// Equations built on powers of one base with a whole root x0: the root and
// its exact form are x0 itself, never 2.99999999999999 or 1E-16.
TEST(SolveExponential, WholeAndZeroRootsAreExactOnGeneratedSets) {
  std::mt19937 rng(2027);
  const char* bases[] = {"2", "5", "10", "0.5", "4", "0.2"};
  for (int set = 0; set < 3000; ++set) {
    const Rational b = ToRational(bases[Between(rng, 0, 5)]);
    const int i = Between(rng, -3, 3), j = Between(rng, -3, 3);
    const int q = Between(rng, -4, 4), r = Between(rng, -4, 4);
    const int u = Between(rng, -4, 4), v = Between(rng, -4, 4);
    const int x0 = set % 5 == 0 ? 0 : Between(rng, -6, 6);
    if (i == 0 || j == 0 || i * q == j * u) continue;
    // s·p^(q·x0 + r) = w·t^(u·x0 + v) with s = b^m, so w = b^k.
    const int m = Between(rng, -3, 3);
    const int k = m + i * (q * x0 + r) - j * (u * x0 + v);
    auto power = [&](int e) {
      Rational y = 1;
      for (int n = 0; n < std::abs(e); ++n) y *= b;
      return e < 0 ? Rational(1 / y) : y;
    };
    const std::string w = RoundedText(power(k));
    if (ToRational(w) != power(k)) continue;  // not a short decimal
    const std::string typed[8] = {
        RoundedText(power(i)), std::to_string(q), std::to_string(r), RoundedText(power(m)),
        RoundedText(power(j)), std::to_string(u), std::to_string(v), w};
    try {
      const Answer got = SolveTyped(typed);
      EXPECT_EQ(got[0], std::to_string(x0)) << Joined(typed);
      EXPECT_EQ(got.Exact(0), std::to_string(x0)) << Joined(typed);
    } catch (const RunError& e) {
      ADD_FAILURE() << Joined(typed) << ": raised " << Told(e);
    }
  }
}

// Bases ±2^e and factors ±2^f with coefficients in halves: every side's size
// is a power of 2, so the root of the sizes is a rational found here by
// another road, and it is a real root exactly when each negative base's
// exponent there is whole and the two sides' signs agree.
TEST(SolveExponential, NegativeBasesWithHalfCoefficientsOnGeneratedSets) {
  struct Power {
    const char* text;
    int log2;  // of its size
    bool negative;
  };
  const Power bases[] = {{"-2", 1, true}, {"-4", 2, true},    {"-8", 3, true}, {"2", 1, false},
                         {"4", 2, false}, {"-0.5", -1, true}, {"-1", 0, true}};
  const Power factors[] = {{"1", 0, false},    {"-1", 0, true}, {"2", 1, false},
                           {"-0.5", -1, true}, {"4", 2, false}, {"-8", 3, true}};
  std::mt19937 rng(4242);
  for (int set = 0; set < 4000; ++set) {
    const Power& p = bases[Between(rng, 0, 6)];
    const Power& t = bases[Between(rng, 0, 6)];
    const Power& s = factors[Between(rng, 0, 5)];
    const Power& w = factors[Between(rng, 0, 5)];
    const Rational q(Between(rng, -6, 6), 2), u(Between(rng, -6, 6), 2);
    const Rational r = Between(rng, -3, 3), v = Between(rng, -3, 3);
    auto text = [](const Rational& y) { return RoundedText(y); };
    const std::string typed[8] = {p.text, text(q), text(r), s.text,
                                  t.text, text(u), text(v), w.text};
    // log2 of the sizes: (q·x + r)·P + S = (u·x + v)·T + W.
    const Rational slope = q * p.log2 - u * t.log2;
    const Rational level = (v * t.log2 + w.log2) - (r * p.log2 + s.log2);
    std::optional<RunError> raised;
    Answer got;
    try {
      got = SolveTyped(typed);
    } catch (const RunError& e) {
      raised = e;
    }
    if (slope == 0) {
      EXPECT_TRUE(raised.has_value()) << Joined(typed);
      continue;
    }
    const Rational x = level / slope;
    auto sign = [&](const Power& base, const Rational& exponent, const Power& factor, bool& real) {
      bool negative = factor.negative;
      if (base.negative) {
        if (denominator(exponent) != 1) {
          real = false;
        } else if (bit_test(abs(numerator(exponent)), 0)) {
          negative = !negative;
        }
      }
      return negative;
    };
    bool real = true;
    const bool left = sign(p, q * x + r, s, real);
    const bool right = sign(t, u * x + v, w, real);
    if (real && left == right) {
      ASSERT_FALSE(raised.has_value()) << Joined(typed) << ": " << Told(*raised);
      EXPECT_EQ(got[0], RoundedText(x)) << Joined(typed);
      const std::string fraction = denominator(x) == 1
                                       ? numerator(x).str()
                                       : numerator(x).str() + "/" + denominator(x).str();
      EXPECT_EQ(got.Exact(0), fraction) << Joined(typed);
    } else {
      ASSERT_TRUE(raised.has_value()) << Joined(typed) << " gave " << got[0];
      EXPECT_EQ(raised->kind(), ErrorKind::InvalidArgument) << Joined(typed);
    }
  }
}

TEST(SolveExponential, CancellingTermsSayThereIsNoSingleSolution) {
  std::optional<RunError> e = Raised({"3", "2", "1", "1", "9", "1", "0", "3"});
  ASSERT_TRUE(e.has_value());
  EXPECT_NE(e->detail(Language::English).find("the x terms cancel"), std::string::npos)
      << e->detail(Language::English);
  EXPECT_NE(e->detail(Language::English).find("no single solution"), std::string::npos)
      << e->detail(Language::English);
  EXPECT_NE(e->detail(Language::Arabic).find("لا يوجد حل وحيد"), std::string::npos)
      << e->detail(Language::Arabic);
}

}  // namespace
}  // namespace plandrix
