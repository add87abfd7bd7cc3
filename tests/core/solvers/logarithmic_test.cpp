/*
 * Runs the logarithmic panel on table rows and checks both answer boxes, or the kind, box and
 * words of the error when a row must be refused. The solving tests catch RunError inside the loop,
 * so one row that raises is reported and the next still runs.
 */
#include "solvers/logarithmic.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "numtext/runerror.h"
#include "support/raised.h"
#include "support/solved.h"
#include "support/tables/logarithmic.h"

namespace plandrix {
namespace {

using Solves = tables::LogarithmicSolves;
const auto& kSolves = tables::kLogarithmicSolves;

TEST(SolveLogarithmic, KeepsTheRootsAtWhichBothLogarithmsExist) {
  for (const Solves& row : kSolves) {
    SCOPED_TRACE(row.name);
    try {
      const Answer s = Solve(PanelId::Logarithmic, row.boxes).answer;
      EXPECT_EQ(s[0], row.text28);
      EXPECT_EQ(s[1], row.text37);
    } catch (const RunError& e) {
      ADD_FAILURE() << "raised " << Told(e);
    }
  }
}

TEST(SolveLogarithmic, SecondBaseEmptyOrEqualToMChangesNothing) {
  for (const char* n : tables::kSecondBasesLikeM) {
    SCOPED_TRACE(std::string("n = '") + n + "'");
    try {
      // The arguments are x and x + 2, and their product must be 8, so the quadratic gives 2 and
      // -4. At -4 both arguments are negative, which leaves 2 alone.
      const Answer s = Solve(PanelId::Logarithmic, {"1", "0", "1", "2", "2", n, "2", "8"}).answer;
      EXPECT_EQ(s[0], "2");
      EXPECT_EQ(s[1], "");
    } catch (const RunError& e) {
      ADD_FAILURE() << "raised " << Told(e);
    }
  }
}

using Fails = tables::LogarithmicFails;
const auto& kFails = tables::kLogarithmicFails;

std::optional<RunError> Raised(const Typed& boxes) {
  return RaisedBy([&] { Solve(PanelId::Logarithmic, boxes); });
}

TEST(SolveLogarithmic, RaisesNamingTheBoxOrTheQuantity) {
  for (const Fails& row : kFails) {
    SCOPED_TRACE(row.name);
    ExpectRaised(Raised(row.boxes), row.kind, row.box, row.words);
  }
}

}  // namespace
}  // namespace plandrix
