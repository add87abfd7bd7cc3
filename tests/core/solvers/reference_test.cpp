#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "numtext/numtext.h"
#include "shell/frmplandrix.h"
#include "support/fakeplatform.h"
#include "support/randomsets.h"
#include "support/shownanswer.h"

// The three solvers through the window, on random integer coefficients: every
// root shown solves its equation (checked in long double), every real root of
// the shape the panel shows is shown, and a set with no root or a degenerate
// one ends in an error message with no box written (the absolute-value panel
// answers every set). Failures print the boxes.
namespace plandrix {
namespace {

using Real = long double;
constexpr int kSets = 20000;
constexpr Real kTolerance = 1e-9L;
const std::string kUntouched = "untouched";

bool Near(Real a, Real b) {
  return std::fabs(a - b) <= kTolerance * std::max<Real>(1, std::fabs(b));
}

class SolverPanel : public ::testing::Test {
 protected:
  void SetUp() override { window_.Raise(Control::frmPlandrix, Event::Load); }

  // Types the coefficients into boxes first, first + 1, ..., marks the result
  // boxes and presses button. Returns whether an error was shown.
  bool Press(Control button, int first, const std::vector<std::string>& texts,
             std::initializer_list<int> results) {
    boxes_.clear();
    for (std::size_t i = 0; i < texts.size(); ++i) {
      window_.SetText(TextBox(first + static_cast<int>(i)), texts[i]);
      boxes_ += (i ? ", " : "") + texts[i];
    }
    for (int n : results) window_.SetText(TextBox(n), kUntouched);
    const int before = platform_.errors;
    EXPECT_TRUE(window_.Raise(button, Event::Click));
    EXPECT_TRUE(window_.running());
    return platform_.errors != before;
  }

  const std::string& Text(int n) const { return window_.Text(TextBox(n)); }

  // Records a failure with the boxes that caused it; the first few are shown.
  void Wrong(const std::string& what) {
    if (++wrong_ <= 10) ADD_FAILURE() << what << " for the boxes " << boxes_;
  }

  // The roots shown in the result boxes: all written, none an error's leftover.
  std::vector<Real> Shown(std::initializer_list<int> results) {
    std::vector<Real> roots;
    for (int n : results) {
      if (Text(n) == kUntouched) Wrong("Text" + std::to_string(n) + " was not written");
      if (!Text(n).empty() && Text(n) != kUntouched) roots.push_back(ValOf(Text(n)));
    }
    return roots;
  }

  void ExpectUntouched(std::initializer_list<int> results) {
    for (int n : results) {
      if (Text(n) != kUntouched)
        Wrong("an error, yet Text" + std::to_string(n) + " shows " + Text(n));
    }
  }

  void ExpectShown(Real root, const std::vector<Real>& shown, const char* what) {
    for (Real r : shown) {
      if (Near(r, root)) return;
    }
    Wrong(std::string(what) + " " + ToText(static_cast<double>(root)) + " is not shown");
  }

  std::mt19937 rng_{kSolverSeed};
  int wrong_ = 0;

 private:
  FakePlatform platform_;
  frmPlandrix window_{platform_};
  std::string boxes_;
};

// a·|b·x + c| = d·x + e. Each sign case is a linear equation, solved exactly
// in rationals; no set is refused. A case whose x terms cancel to 0 = 0 shows
// its whole side (or, with b = 0, every number) instead of a root.
TEST_F(SolverPanel, AbsoluteValueEquation) {
  for (int set = 0; set < kSets; ++set) {
    const std::vector<int> k = Draw(rng_, kAbsoluteRanges);
    const std::int64_t a = k[0], b = k[1], c = k[2], d = k[3], e = k[4];
    if (Press(Control::Command1, 1, Texts(k), {6, 7})) {
      Wrong("an error");
      continue;
    }
    std::vector<Real> shown;
    for (int n : {6, 7}) {
      if (Text(n) == kUntouched) Wrong("Text" + std::to_string(n) + " was not written");
      if (!Text(n).empty() && !IsShownAnswer(Text(n)))
        Wrong("Text" + std::to_string(n) + " shows " + Text(n));
      if (!Text(n).empty() && ToText(ValOf(Text(n))) == Text(n)) shown.push_back(ValOf(Text(n)));
    }
    for (Real x : shown) {
      const Real left = a * std::fabs(b * x + c);
      const Real right = d * x + e;
      const Real scale = std::max({Real(1), std::fabs(a * b * x), std::fabs(Real(a * c)),
                                   std::fabs(d * x), std::fabs(Real(e))});
      if (std::fabs(left - right) > kTolerance * scale) Wrong("a shown root does not solve it");
    }
    // Case s (s·a·(b·x + c) = d·x + e, box n) holds where s·(b·x + c) >= 0;
    // with b = 0 only the case of c's sign is there.
    auto check_case = [&](std::int64_t s, int n) {
      if (b == 0 && (c >= 0) != (s > 0)) return;
      const std::int64_t num = e - s * c * a;
      const std::int64_t den = s * b * a - d;
      if (den == 0) {
        const bool whole = num == 0;
        const bool number = !Text(n).empty() && ToText(ValOf(Text(n))) == Text(n);
        if (whole == (Text(n).empty() || number)) {
          Wrong("Text" + std::to_string(n) + " shows \"" + Text(n) + "\" for a case that cancels");
        }
        return;
      }
      const std::int64_t inner_times_den = b * num + c * den;  // (b·x + c)·den
      // A root where b·x + c = 0 solves both cases; when the second one's x
      // terms cancel, its whole side, which holds that root, shows it.
      if (inner_times_den == 0 && -b * a - d == 0) return;
      if (s * inner_times_den * (den > 0 ? 1 : -1) >= 0) {
        ExpectShown(static_cast<Real>(num) / static_cast<Real>(den), shown, "the root");
      }
    };
    check_case(1, 6);
    check_case(-1, 7);
  }
}

// p^(q·x + r)·s = t^(u·x + v)·w. With no base or factor 0 the sizes of the
// two sides meet at one x unless the x terms cancel (|p|^q = |t|^u); that x is
// a real root when each negative base has a whole exponent there and the two
// sides then have one sign.
TEST_F(SolverPanel, ExponentialEquation) {
  for (int set = 0; set < kSets; ++set) {
    const std::vector<int> k = Draw(rng_, kExponentialRanges);
    const Real p = k[0], q = k[1], r = k[2], s = k[3], t = k[4], u = k[5], v = k[6], w = k[7];
    const bool failed = Press(Control::Command5, 20, Texts(k), {28});
    const bool nonzero = p != 0 && t != 0 && s != 0 && w != 0;
    const Real slope = q * std::log(std::fabs(p)) - u * std::log(std::fabs(t));
    const bool cancels = nonzero && std::fabs(slope) < 1e-12L;
    std::optional<Real> root;
    if (nonzero && !cancels) {
      const Real x =
          (v * std::log(std::fabs(t)) + std::log(std::fabs(w / s)) - r * std::log(std::fabs(p))) /
          slope;
      bool real = true;
      auto sign = [&](Real base, Real exponent, Real factor) {
        const Real whole = std::round(exponent);
        if (base < 0 && std::fabs(exponent - whole) > kTolerance * std::max<Real>(1, whole)) {
          real = false;
        }
        const bool odd = base < 0 && std::fmod(whole, 2.0L) != 0;
        return (factor < 0) != odd;
      };
      if (sign(p, q * x + r, s) != sign(t, u * x + v, w)) real = false;
      if (real) root = x;
    }
    if (failed) {
      ExpectUntouched({28});
      if (root) Wrong("an error though a root exists");
      continue;
    }
    if (cancels) Wrong("no error though the x terms cancel");
    if (nonzero && !cancels && !root) Wrong("a root though the sizes meet where it is not real");
    const std::vector<Real> shown = Shown({28});
    if (shown.empty()) {
      Wrong("no root");
      continue;
    }
    const Real x = shown[0];
    // A negative base has a real power only at a whole exponent; 0^0 is 1, as
    // the boxes' arithmetic has it.
    auto side = [&](Real base, Real exponent, Real factor, bool& defined) {
      if (base < 0 && std::fabs(exponent - std::round(exponent)) > kTolerance) defined = false;
      if (base == 0 && exponent < 0) defined = false;
      return std::pow(base, base < 0 ? std::round(exponent) : exponent) * factor;
    };
    bool defined = true;
    const Real left = side(p, q * x + r, s, defined);
    const Real right = side(t, u * x + v, w, defined);
    if (!defined) {
      Wrong("the root " + ToText(static_cast<double>(x)) + " makes a power undefined");
    } else if (std::fabs(left - right) > kTolerance * std::max(std::fabs(left), std::fabs(right))) {
      Wrong("the root " + ToText(static_cast<double>(x)) + " does not solve it");
    }
    if (root) ExpectShown(*root, shown, "the root");
  }
}

// log_m(a1·x + b1) + log_m(a2·x + b2) = log_k(z): the product of the two
// arguments is P = m^(ln z / ln k), a quadratic whose real roots count where
// both arguments are above 0. No real root, a base not above 0 or equal to 1,
// z not above 0 or a1·a2 = 0 is an error.
TEST_F(SolverPanel, LogarithmicEquation) {
  for (int set = 0; set < kSets; ++set) {
    const std::vector<int> k = Draw(rng_, kLogarithmicRanges);
    const Real a1 = k[0], b1 = k[1], a2 = k[2], b2 = k[3], m = k[4], base_k = k[6], z = k[7];
    std::vector<std::string> texts = Texts(k);
    texts[kSecondBase] = "";
    const bool failed = Press(Control::Command6, 29, texts, {28, 37});
    // With one argument constant its logarithm needs it above 0; with both
    // constant there is no x.
    const bool bad_input = m <= 0 || m == 1 || base_k <= 0 || base_k == 1 || z <= 0 ||
                           (a1 == 0 && a2 == 0) || (a1 == 0 && b1 <= 0) || (a2 == 0 && b2 <= 0);
    if (bad_input) {
      if (!failed) Wrong("no error for a degenerate set");
      ExpectUntouched({28, 37});
      continue;
    }
    const bool linear = a1 == 0 || a2 == 0;
    const Real power = std::pow(m, std::log(z) / std::log(base_k));
    const Real qa = a1 * a2;
    const Real qb = a1 * b2 + a2 * b1;
    const Real qc = b1 * b2 - power;
    const Real disc = qb * qb - 4 * qa * qc;
    // C = b1·b2 − P cancels where P is b1·b2: its error is P's.
    const Real disc_scale = qb * qb + std::fabs(4 * qa) * (std::fabs(b1 * b2) + power);
    if (!linear && std::fabs(disc) <= 1e-12L * disc_scale) continue;  // a double root
    if (!linear && disc < 0) {
      if (!failed) Wrong("no error though there is no real root");
      ExpectUntouched({28, 37});
      continue;
    }
    if (failed) {
      Wrong("an error");
      continue;
    }
    const std::vector<Real> shown = Shown({28, 37});
    for (Real x : shown) {
      const Real arg1 = a1 * x + b1;
      const Real arg2 = a2 * x + b2;
      if (!(arg1 > 0 && arg2 > 0)) {
        Wrong("the root " + ToText(static_cast<double>(x)) + " has an argument not above 0");
        continue;
      }
      const Real left = std::log(arg1) / std::log(m) + std::log(arg2) / std::log(m);
      const Real right = std::log(z) / std::log(base_k);
      const Real scale = std::max({Real(1), std::fabs(right), std::fabs(left)});
      if (std::fabs(left - right) > kTolerance * scale) {
        Wrong("the root " + ToText(static_cast<double>(x)) + " does not solve it");
      }
    }
    if (linear) {
      // c·(a·x + b) = P, c the constant argument.
      const Real c = a1 == 0 ? b1 : b2, a = a1 == 0 ? a2 : a1, b = a1 == 0 ? b2 : b1;
      ExpectShown((power / c - b) / a, shown, "the root");
      continue;
    }
    for (int sign : {1, -1}) {
      const Real root = (-qb + sign * std::sqrt(disc)) / (2 * qa);
      if (a1 * root + b1 > 0 && a2 * root + b2 > 0) ExpectShown(root, shown, "the root");
    }
  }
}

}  // namespace
}  // namespace plandrix
