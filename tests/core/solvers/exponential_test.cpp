#include "solvers/exponential.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <random>
#include <string>

#include "numtext/numtext.h"
#include "numtext/runerror.h"
#include "support/raised.h"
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
      EXPECT_EQ(Solve(PanelId::Exponential, row.boxes).answer[0], row.text28);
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
    EXPECT_EQ(e->english(), row.english);
    EXPECT_EQ(e->arabic(), row.arabic);
  }
}

// The root's text is the one the prescribed steps give, computed here by
// another road: K = w / s, the four powers, L1 = ln(p^q / t^u) and
// L2 = ln(t^v·K / p^r) of the quotients as they come, each stored value
// passed through its 15-digit text, and the root L2 / L1 likewise.
TEST(SolveExponential, DigitsFollowThePrescribedStepsOnRandomSets) {
  auto stored = [](double v) {
    char text[40];
    std::snprintf(text, sizeof text, "%.15G", v);
    return std::strtod(text, nullptr);
  };
  std::mt19937 rng(1312);
  const double bases[] = {0.5, 1.5, 2, 3, 5, 6, 7, 10, 0.3, 2.5};
  std::uniform_int_distribution<int> pick(0, std::size(bases) - 1);
  std::uniform_int_distribution<int> whole(-4, 4);
  std::uniform_int_distribution<int> nudge(-3, 3);
  std::uniform_int_distribution<int> factor(1, 9);
  int compared = 0;
  for (int set = 0; set < 5000; ++set) {
    const double p = bases[pick(rng)], t = bases[pick(rng)];
    const double q = whole(rng), r = whole(rng), v = whole(rng);
    // Now and then u lies a millionth or so from a whole number, so that the x
    // terms nearly cancel.
    const double u = whole(rng) + (set % 4 == 0 ? nudge(rng) * 1e-6 : 0);
    const double s = factor(rng), w = factor(rng) * (set % 3 == 0 ? 0.1 : 1);
    const double k = stored(w / s);
    const double p1 = stored(std::pow(t, v)), p2 = stored(std::pow(p, r));
    const double p3 = stored(std::pow(p, q)), p4 = stored(std::pow(t, u));
    const double l1 = stored(std::log(p3 / p4));
    const double l2 = stored(std::log(p1 * k / p2));
    if (l1 == 0) continue;
    const std::string want = ToText(stored(l2 / l1));
    std::string typed[8];
    const double values[] = {p, q, r, s, t, u, v, w};
    for (int i = 0; i < 8; ++i) typed[i] = ToText(values[i]);
    const std::string boxes = typed[0] + ", " + typed[1] + ", " + typed[2] + ", " + typed[3] +
                              ", " + typed[4] + ", " + typed[5] + ", " + typed[6] + ", " + typed[7];
    try {
      const Answer got = Solve(PanelId::Exponential, {typed[0], typed[1], typed[2], typed[3],
                                                      typed[4], typed[5], typed[6], typed[7]})
                             .answer;
      EXPECT_EQ(got[0], want) << boxes;
    } catch (const RunError& e) {
      ADD_FAILURE() << boxes << ": raised " << plandrix::Told(e);
    }
    ++compared;
  }
  EXPECT_GT(compared, 4000);
}

TEST(SolveExponential, CancellingTermsSayThereIsNoSingleSolution) {
  std::optional<RunError> e = Raised({"3", "2", "1", "1", "9", "1", "0", "3"});
  ASSERT_TRUE(e.has_value());
  EXPECT_NE(e->english().find("the x terms cancel"), std::string::npos) << e->english();
  EXPECT_NE(e->english().find("no single solution"), std::string::npos) << e->english();
  EXPECT_NE(e->arabic().find("لا يوجد حل وحيد"), std::string::npos) << e->arabic();
}

}  // namespace
}  // namespace plandrix
