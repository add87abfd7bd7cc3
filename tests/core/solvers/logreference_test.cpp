// The logarithmic solver against an independent reference: the same equation
// solved in 100-digit decimal floating point. Every root shown must be that
// value correctly rounded to 15 digits, every root the reference keeps must
// be shown, and a negative discriminant must be refused.

#include <gtest/gtest.h>

#include <boost/multiprecision/cpp_dec_float.hpp>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "numtext/exact.h"
#include "numtext/numtext.h"
#include "support/raised.h"
#include "support/randomsets.h"
#include "support/solved.h"

namespace plandrix {
namespace {

namespace mp = boost::multiprecision;
using Reference = mp::cpp_dec_float_100;

Reference Ref(const std::string& text) { return Reference(text); }

// Whether shown is value correctly rounded to 15 significant digits, in
// ToText's form. A value within 1E-80 of a rounding boundary would be left
// to the reference's own rounding; none of the sets comes that close.
::testing::AssertionResult RoundsTo(const std::string& shown, const Reference& value) {
  if (shown.empty()) return ::testing::AssertionFailure() << "an empty box for " << value;
  if (ToText(ToNumber(shown)) != shown) {
    return ::testing::AssertionFailure() << shown << " is not in ToText's form";
  }
  const Reference size = mp::abs(value);
  if (size == 0) {
    return shown == "0" ? ::testing::AssertionSuccess()
                        : ::testing::AssertionFailure() << shown << " for 0";
  }
  const int e = static_cast<int>(mp::floor(mp::log10(size)).convert_to<double>());
  Reference unit = mp::pow(Reference(10), e - 14);
  if (size >= unit * Reference("1E15")) unit *= 10;  // log10's last digit
  const Reference off = mp::abs(Ref(shown) - value);
  if (off * 2 <= unit * (1 + Reference("1E-60"))) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << shown << " is not " << value.str(25) << " rounded (off by "
         << Reference(off / unit).str(5) << " units)";
}

struct Equation {
  std::string a1, b1, a2, b2, m, k, z;
};

// The reference's answer: the roots kept in box order, or none when it has
// no real roots; nullopt when a root lies too close to a decision for the
// reference to make it.
struct Expected {
  bool no_real_roots = false;
  std::optional<Reference> roots[2];
};

std::optional<Expected> Solve100(const Equation& q) {
  const Reference a1 = Ref(q.a1), b1 = Ref(q.b1), a2 = Ref(q.a2), b2 = Ref(q.b2);
  const Reference p = mp::exp(mp::log(Ref(q.z)) / mp::log(Ref(q.k)) * mp::log(Ref(q.m)));
  Expected want;
  const Reference tiny("1E-80");
  auto keep = [&](const Reference& x) -> std::optional<bool> {
    const Reference first = a1 * x + b1, second = a2 * x + b2;
    if (mp::abs(first) < tiny || mp::abs(second) < tiny) return std::nullopt;
    return first > 0 && second > 0;
  };
  if (a1 == 0 || a2 == 0) {
    const Reference c = a1 == 0 ? b1 : b2, a = a1 == 0 ? a2 : a1, b = a1 == 0 ? b2 : b1;
    want.roots[0] = (p / c - b) / a;
    return want;
  }
  const Reference qa = a1 * a2, qb = a1 * b2 + a2 * b1, qc = b1 * b2 - p;
  const Reference d = qb * qb - 4 * qa * qc;
  const Reference scale = qb * qb + mp::abs(4 * qa) * (mp::abs(b1 * b2) + p);
  if (mp::abs(d) < tiny * scale) {
    // A double root, shown in both boxes.
    const Reference x = -qb / (2 * qa);
    const std::optional<bool> k = keep(x);
    if (!k) return std::nullopt;
    if (*k) want.roots[0] = want.roots[1] = x;
    return want;
  }
  if (d < 0) {
    want.no_real_roots = true;
    return want;
  }
  for (int i = 0; i < 2; ++i) {
    Reference x = (-qb + (i == 0 ? 1 : -1) * mp::sqrt(d)) / (2 * qa);
    // The reference's own cancellation leaves a zero root as a few units of
    // its last digit.
    if (mp::abs(x) < tiny * (1 + mp::abs(qb / qa))) x = 0;
    const std::optional<bool> k = keep(x);
    if (!k) return std::nullopt;
    if (*k) want.roots[i] = x;
  }
  return want;
}

void ExpectAgrees(const Equation& q) {
  SCOPED_TRACE("log_" + q.m + "(" + q.a1 + "x + " + q.b1 + ") + log_" + q.m + "(" + q.a2 + "x + " +
               q.b2 + ") = log_" + q.k + "(" + q.z + ")");
  const Typed boxes = {q.a1, q.b1, q.a2, q.b2, q.m, "", q.k, q.z};
  // No x at all, or a constant argument whose logarithm does not exist.
  const Reference a1 = Ref(q.a1), b1 = Ref(q.b1), a2 = Ref(q.a2), b2 = Ref(q.b2);
  const auto refused = [&](ErrorKind kind, const char* box) {
    ExpectRaised(RaisedBy([&] { Solve(PanelId::Logarithmic, boxes); }), kind, box);
  };
  if (a1 == 0 && a2 == 0) return refused(ErrorKind::DivisionByZero, "Text29");
  if (a1 == 0 && b1 <= 0) return refused(ErrorKind::InvalidArgument, "Text30");
  if (a2 == 0 && b2 <= 0) return refused(ErrorKind::InvalidArgument, "Text32");
  const std::optional<Expected> want = Solve100(q);
  if (!want) return;
  if (want->no_real_roots) {
    ExpectRaised(RaisedBy([&] { Solve(PanelId::Logarithmic, boxes); }), ErrorKind::InvalidArgument,
                 "", "no real roots");
    return;
  }
  try {
    const Answer s = Solve(PanelId::Logarithmic, boxes).answer;
    for (std::size_t i = 0; i < 2; ++i) {
      if (want->roots[i]) {
        EXPECT_TRUE(RoundsTo(s[i], *want->roots[i])) << "box " << i;
      } else {
        EXPECT_EQ(s[i], "") << "box " << i;
      }
    }
  } catch (const RunError& e) {
    ADD_FAILURE() << "raised " << Told(e);
  }
}

std::string Whole(int n) { return std::to_string(n); }

// Sets built to have whole, zero and double roots, and random ones, with
// bases that are and are not powers of one number.
TEST(LogarithmicReference, AgreesWithA100DigitReference) {
  std::mt19937 rng(kSolverSeed);
  const char* bases[] = {"2", "3", "10", "0.5", "1.5", "4", "9", "0.1", "7"};
  const char* values[] = {"1", "2", "3", "8", "16", "0.5", "1000", "7", "0.25", "81"};
  for (int i = 0; i < 1500; ++i) {
    const std::string m = bases[Between(rng, 0, 8)];
    const std::string k = bases[Between(rng, 0, 8)];
    const std::string z = values[Between(rng, 0, 9)];
    ExpectAgrees({Whole(Between(rng, -5, 5)), Whole(Between(rng, -5, 5)),
                  Whole(Between(rng, -5, 5)), Whole(Between(rng, -5, 5)), m, k, z});
  }
  for (int i = 0; i < 300; ++i) {
    const int r = Between(rng, -6, 6), b1 = Between(rng, -6, 6), b2 = Between(rng, -6, 6);
    const std::string m = bases[Between(rng, 0, 8)];
    // A whole root r: (x + b1)(x + b2) = z at x = r, with m = k so that P = z.
    if ((r + b1) * (r + b2) > 0 && r + b1 > 0) {
      ExpectAgrees({"1", Whole(b1), "1", Whole(b2), m, m, Whole((r + b1) * (r + b2))});
    }
    // A zero root: (x + b1)(x + b2) = b1·b2.
    if (b1 > 0 && b2 > 0) ExpectAgrees({"1", Whole(b1), "1", Whole(b2), m, m, Whole(b1 * b2)});
    // A double root: (x + b1)(-x + b2) = ((b1 + b2)/2)².
    if (b1 + b2 > 0 && (b1 + b2) % 2 == 0) {
      const int half = (b1 + b2) / 2;
      ExpectAgrees({"1", Whole(b1), "-1", Whole(b2), m, m, Whole(half * half)});
    }
  }
}

// Decimals, and right sides whose power lies near the arguments' product.
TEST(LogarithmicReference, TheCasesThatDoublesGotWrong) {
  const Equation cases[] = {
      {"1", "3", "-1", "5", "3", "3", "16"},
      {"-1", "-1.5", "-1", "-1.5", "0.1", "1.5", "1000"},
      {"0", "1", "2", "-1.5", "1.5", "1.5", "0.5"},
      {"1", "0", "1", "1", "10", "10", "3"},
      {"1", "0", "1", "1", "10", "10", "1E-20"},
      {"0.3", "0.1", "0.7", "-0.2", "2", "3", "5"},
      {"1", "0", "0", "4", "2", "3", "5"},
      {"2.5", "-1.25", "-0.4", "3.3", "0.5", "7", "0.25"},
  };
  for (const Equation& q : cases) ExpectAgrees(q);
  // The digits the issue names, from the reference itself.
  const Reference x =
      Reference("-1.5") - mp::sqrt(mp::exp(mp::log(Reference(1000)) / mp::log(Reference("1.5")) *
                                           mp::log(Reference("0.1"))));
  EXPECT_TRUE(RoundsTo("-1.50000000303172", x));
  const Answer s =
      Solve(PanelId::Logarithmic, {"-1", "-1.5", "-1", "-1.5", "0.1", "", "1.5", "1000"}).answer;
  EXPECT_EQ(s[1], "-1.50000000303172");
  EXPECT_EQ(s.Exact(1), "-3/2 - sqrt((1/10)^(ln(1000)/ln(3/2)))");
}

TEST(LogarithmicReference, ExactFormsAreSimplified) {
  const struct {
    Typed boxes;
    const char* first;
    const char* second;
  } cases[] = {
      {{"1", "0", "1", "1", "10", "", "10", "3"}, "(-1 + sqrt(13))/2", ""},
      {{"1", "3", "-1", "5", "3", "", "3", "16"}, "1", "1"},
      {{"0", "3", "1", "2", "2", "", "2", "8"}, "2/3", ""},
      {{"1", "0", "1", "0", "4", "", "16", "4"}, "sqrt(2)", ""},
      {{"1", "0", "0", "4", "2", "", "3", "5"}, "(1/4)*2^(ln(5)/ln(3))", ""},
      {{"1", "0", "1", "0", "2", "", "3", "5"}, "sqrt(2^(ln(5)/ln(3)))", ""},
  };
  for (const auto& c : cases) {
    const Answer s = Solve(PanelId::Logarithmic, c.boxes).answer;
    EXPECT_EQ(s.Exact(0), c.first);
    EXPECT_EQ(s.Exact(1), c.second);
  }
}

}  // namespace
}  // namespace plandrix
