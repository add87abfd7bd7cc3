// The third family's marks are the absolute-value equation's roots, as the
// boxes show them; and the curve a·|b·x + c| − (d·x + e) crosses or meets
// the x axis there, as the marks found on it alone say to 12 digits.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "numtext/numtext.h"
#include "panels/lookup.h"
#include "support/tables/absolute.h"

namespace plandrix {
namespace {

// The number a result box holds, a half-line's boundary included ("س > ‎2"
// is bounded at 2); none for an empty box or every number.
std::optional<double> Bound(const std::string& text) {
  const std::size_t mark = text.find("\u200E");
  const std::string number = mark == std::string::npos ? text : text.substr(mark + 3);
  try {
    return ToNumber(number);
  } catch (const RunError&) {
    return std::nullopt;
  }
}

// The roots in the marks' order, each as often as it is marked.
std::vector<std::string> RootList(const Marks& marks) {
  std::vector<std::string> texts;
  for (const Mark& mark : marks) {
    if (mark.kind == MarkKind::Root) texts.push_back(ToText(mark.x));
  }
  return texts;
}

std::set<std::string> RootTexts(const Marks& marks, int digits) {
  std::set<std::string> texts;
  for (const Mark& mark : marks) {
    if (mark.kind == MarkKind::Root) texts.insert(ToShortText(mark.x, digits));
  }
  return texts;
}

TEST(ThirdFamilyMarks, AreTheAbsoluteValueEquationsRoots) {
  for (const tables::AbsoluteSolved& c : tables::kAbsoluteSolved) {
    SCOPED_TRACE(c.name);
    std::array<std::string, kBoxCount> boxes;
    for (std::size_t i = 0; i < c.boxes.size(); ++i) boxes[i] = c.boxes[i];  // Text1 ... Text5
    // Once each, in increasing x: a root and a half-line's boundary at the
    // same x ("x > 2" and 2) are one mark.
    std::set<double> xs;
    for (const std::string* text : {&c.text6, &c.text7}) {
      const std::optional<double> x = Bound(*text);
      if (x && *x >= -8 && *x <= 8) xs.insert(*x);
    }
    std::vector<std::string> roots;
    for (double x : xs) roots.push_back(ToText(x));
    Canvas canvas;
    Marks marks;
    const std::optional<Coefficients> k =
        PlotFamily(CurveKind::AbsoluteEquation, boxes, canvas, &marks);
    for (const Mark& mark : marks) EXPECT_NE(mark.kind, MarkKind::Pole);
    EXPECT_EQ(RootList(marks), roots);

    // Where the curve runs along the axis all the way, every x is a root and
    // it has none of its own to mark.
    if (c.text6 == tables::kEvery || c.text7 == tables::kEvery || k->a == 0) continue;
    Marks found;
    PlotCurve(CurveKind::AbsoluteEquation, *k, canvas, &found);
    EXPECT_EQ(RootTexts(found, 12), RootTexts(marks, 12));
  }
}

}  // namespace
}  // namespace plandrix
