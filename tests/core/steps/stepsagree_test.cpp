// Over many equations: the steps say what the boxes show, and every check
// that puts a root back gives two sides that agree.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "numtext/numtext.h"
#include "numtext/runerror.h"
#include "solvers/absolute.h"
#include "solvers/exponential.h"
#include "solvers/logarithmic.h"
#include "steps/step.h"
#include "support/smallsets.h"
#include "support/solved.h"

namespace plandrix {
namespace {

std::vector<const Step*> OfKind(const Steps& steps, StepKind kind) {
  std::vector<const Step*> found;
  for (const Step& step : steps.list) {
    if (step.kind == kind) found.push_back(&step);
  }
  return found;
}

// The roots judged in the steps, in order, against the result boxes; every
// check's two sides; the solution set against the boxes that are not empty.
void ExpectStepsAgree(const Steps& steps, StepKind judged, const std::vector<std::string>& boxes) {
  std::size_t box = 0;
  std::vector<std::string> kept;
  for (const Step& step : steps.list) {
    if (step.kind == judged) {
      ASSERT_LT(box, boxes.size());
      if (step.verdict == Verdict::Kept) {
        EXPECT_EQ(step.parts[0], boxes[box]);
        kept.push_back(step.parts[0]);
      } else {
        EXPECT_EQ(step.verdict, Verdict::Rejected);
        EXPECT_EQ(boxes[box], "");
      }
      ++box;
    }
    if (step.kind == StepKind::Check) {
      ASSERT_EQ(step.parts.size(), 5u);
      EXPECT_NE(std::find(kept.begin(), kept.end(), step.parts[0]), kept.end());
      // Both sides at the exact root: equal to the last digit.
      EXPECT_EQ(step.parts[2], step.parts[4]);
    }
  }
  EXPECT_EQ(box, boxes.size());
  ASSERT_FALSE(steps.list.empty());
  EXPECT_EQ(steps.list.back().kind, StepKind::SolutionSet);
  EXPECT_EQ(steps.list.back().parts, kept);
}

// What the absolute-value steps say each box shows: the case's root when it
// is kept, the case's side ("x > 1.5", in the box "س > 1.5") or every number
// when its x terms cancel to 0 = 0, and nothing otherwise; a box whose case
// does not arise (b = 0) stays empty. The solution set lists the roots, then
// the sides.
void ExpectAbsoluteStepsAgree(const Steps& steps, const std::string& text6,
                              const std::string& text7) {
  std::string said[2];
  std::vector<std::string> roots, sides;
  bool every = false;
  for (const Step& step : steps.list) {
    if (step.kind == StepKind::Check) {
      ASSERT_EQ(step.parts.size(), 5u);
      EXPECT_EQ(step.parts[0], roots.empty() ? "" : roots.back());
      // Both sides at the exact root: equal to the last digit.
      EXPECT_EQ(step.parts[2], step.parts[4]);
    }
    if (step.kind != StepKind::CaseRoot && step.kind != StepKind::CaseCancels) continue;
    ASSERT_TRUE(step.which == 1 || step.which == 2);
    std::string& box = said[step.which - 1];
    if (step.verdict == Verdict::Rejected) continue;
    ASSERT_EQ(step.verdict, Verdict::Kept);
    if (step.kind == StepKind::CaseRoot) {
      box = step.parts[0];
      roots.push_back(box);
    } else if (step.parts[0].rfind("x ", 0) == 0) {
      box = "س " + step.parts[0].substr(2);
      box.insert(box.find(' ', box.find(' ') + 1) + 1, "\u200E");
      sides.push_back(step.parts[0]);
    } else {
      box = "كل الأعداد";
      every = true;
    }
  }
  EXPECT_EQ(text6, said[0]);
  EXPECT_EQ(text7, said[1]);
  ASSERT_FALSE(steps.list.empty());
  const Step& set = steps.list.back();
  EXPECT_EQ(set.kind, StepKind::SolutionSet);
  // Merged as the books write it: both sides are every x, and a root at a
  // side's open end closes it.
  if (sides.size() == 2) {
    every = true;
    sides.clear();
  }
  for (std::string& side : sides) {
    const std::string boundary = side.substr(side.rfind(' ') + 1);
    const auto root = std::find(roots.begin(), roots.end(), boundary);
    if (root == roots.end()) continue;
    if (side.find('>') != std::string::npos) side.replace(side.find('>'), 1, "≥");
    if (side.find('<') != std::string::npos) side.replace(side.find('<'), 1, "≤");
    roots.erase(root);
  }
  if (every) roots.clear();
  roots.insert(roots.end(), sides.begin(), sides.end());
  EXPECT_EQ(set.parts, roots);
  EXPECT_EQ(set.which, every ? kEveryX : static_cast<int>(sides.size()));
}

TEST(StepsAgreeWithTheBoxes, AbsoluteValue) {
  ForEverySmallAbsoluteSet([](const SmallAbsoluteSet& set) {
    const auto& t = set.typed;
    SCOPED_TRACE(set.equation);
    const Outcome s = Solve(PanelId::Absolute, {t[0], t[1], t[2], t[3], t[4]});
    ExpectAbsoluteStepsAgree(s.steps, s.answer[0], s.answer[1]);
  });
}

TEST(StepsAgreeWithTheBoxes, Logarithmic) {
  const char* bases[] = {"2", "10", "0.5"};
  const char* values[] = {"1", "2", "8", "5", "0.25"};
  for (int a1 = -3; a1 <= 3; ++a1) {
    for (int b1 = -3; b1 <= 3; ++b1) {
      for (int a2 = -3; a2 <= 3; ++a2) {
        for (int b2 = -3; b2 <= 3; ++b2) {
          for (const char* m : bases) {
            for (const char* z : values) {
              const std::string t[] = {std::to_string(a1), std::to_string(b1), std::to_string(a2),
                                       std::to_string(b2)};
              SCOPED_TRACE("log_" + std::string(m) + "(" + t[0] + "x + " + t[1] + ") + (" + t[2] +
                           "x + " + t[3] + ") = log_2(" + z + ")");
              try {
                const Outcome s =
                    Solve(PanelId::Logarithmic, {t[0], t[1], t[2], t[3], m, "", "2", z});
                // One root is judged when an argument is constant, and a
                // double root once, which both boxes show.
                const std::vector<const Step*> quadratic =
                    OfKind(s.steps, StepKind::QuadraticRoots);
                const bool one =
                    quadratic.empty() || quadratic[0]->parts[3] == quadratic[0]->parts[4];
                if (one) {
                  EXPECT_EQ(s.answer[1], quadratic.empty() ? "" : s.answer[0]);
                  ExpectStepsAgree(s.steps, StepKind::DomainRoot, {s.answer[0]});
                } else {
                  ExpectStepsAgree(s.steps, StepKind::DomainRoot, {s.answer[0], s.answer[1]});
                }
              } catch (const RunError&) {
                // No real roots, or no x in an argument.
              }
            }
          }
        }
      }
    }
  }
}

TEST(StepsAgreeWithTheBoxes, Exponential) {
  const char* bases[] = {"2", "3", "0.5", "10"};
  const char* factors[] = {"1", "3", "0.5"};
  for (const char* p : bases) {
    for (const char* t : bases) {
      for (int q = -2; q <= 2; ++q) {
        for (int u = -2; u <= 2; ++u) {
          for (int r = -2; r <= 2; ++r) {
            for (const char* w : factors) {
              const std::string tq = std::to_string(q);
              const std::string tu = std::to_string(u);
              const std::string tr = std::to_string(r);
              SCOPED_TRACE(std::string(p) + "^(" + tq + "x + " + tr + ") = " + t + "^(" + tu +
                           "x + 1)·" + w);
              try {
                const Outcome s = Solve(PanelId::Exponential, {p, tq, tr, "1", t, tu, "1", w});
                const Step* linear = nullptr;
                for (const Step& step : s.steps.list) {
                  if (step.kind == StepKind::LinearEquation) linear = &step;
                }
                ASSERT_NE(linear, nullptr);
                // The root as the division gives it: the box's digits when it
                // is a ratio of logarithms, else exactly: a short decimal as
                // the box shows it, or the fraction of the exact form.
                const std::string& root = linear->parts[2];
                const bool fraction = root.find('/') != std::string::npos;
                if (linear->which == 5 || !fraction) {
                  EXPECT_EQ(root, s.answer[0]);
                }
                if (fraction) {
                  EXPECT_EQ(root, s.answer.Exact(0));
                }
                const std::string& set = s.steps.list.back().parts.at(0);
                if (linear->which != 5) {
                  EXPECT_EQ(set, root);
                }
                for (const Step& step : s.steps.list) {
                  if (step.kind != StepKind::Check) continue;
                  EXPECT_EQ(step.parts[0], set);
                  // Both sides at the exact root: one value, to the last digit.
                  EXPECT_EQ(step.parts[2], step.parts[4]);
                }
              } catch (const RunError&) {
                // The x terms cancel.
              }
            }
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace plandrix
