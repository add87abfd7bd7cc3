#include <gtest/gtest.h>

#include <optional>

#include "plot/values.h"

namespace plandrix {
namespace {

// The trace follows the curve only where it is drawn: never where the
// formula is undefined or its value is past what the graph can hold, and it
// steps in hundredths unless a mark is within its snap.
TEST(Trace, FollowsTheCurveWhereItIsDrawn) {
  constexpr CurveKind kPower = CurveKind::PowerOfLinear;
  const Marks root_at_3 = {{MarkKind::Root, 3, 0}};
  struct Case {
    const char* what;
    Coefficients k;  // a, b, c, d, e, n
    Marks marks;
    double x;
    double snap;
    std::optional<double> at;  // none where nothing shows
    double y = 0;
  } const cases[] = {
      {"x² at 0.5", {1, 1, 0, 0, 0, 2}, {}, 0.5, 0, 0.5, 0.25},
      {"x in hundredths", {1, 1, 0, 0, 0, 1}, {}, 0.1234, 0, 0.12, 0.12},
      {"1/(x - 3) at its pole", {1, 1, -3, 0, 0, -1}, {}, 3, 0, std::nullopt},
      {"x^1000 at 2, past the float range", {1, 1, 0, 0, 0, 1000}, {}, 2, 0, std::nullopt},
      {"snapped to the root within its reach", {1, 1, -3, 0, 0, 3}, root_at_3, 3.004, 0.01, 3, 0},
      {"off the sampled range", {1, 1, 0, 0, 0, 1}, {}, 8.5, 0, std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<Traced> traced = Trace(kPower, c.k, c.marks, c.x, c.snap);
    ASSERT_EQ(traced.has_value(), c.at.has_value()) << c.what;
    if (!traced) continue;
    EXPECT_DOUBLE_EQ(traced->x, *c.at) << c.what;
    EXPECT_DOUBLE_EQ(traced->y, c.y) << c.what;
  }
}

}  // namespace
}  // namespace plandrix
