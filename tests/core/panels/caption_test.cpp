#include "panels/caption.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "controls/controls.h"
#include "panels/lookup.h"
#include "support/marks.h"

namespace plandrix {
namespace {

using Typed = std::vector<std::pair<Box, std::string>>;

// The caption of the curve a plot press draws from these boxes, in the
// digits they were typed in, as the model keeps it.
std::optional<Bilingual> CaptionOf(CurveKind kind, const Typed& typed) {
  std::array<std::string, kBoxCount> boxes;
  for (const auto& [box, text] : typed) boxes[static_cast<std::size_t>(Index(box))] = text;
  const Family* family = FamilyOf(kind);
  if (!family) return FunctionCaption(kind, {}, false);
  try {
    return FunctionCaption(kind, ReadCoefficients(*family, boxes), TypedInEastern(*family, boxes));
  } catch (const RunError&) {
    return std::nullopt;  // the press fails, and the model keeps no curve to caption
  }
}

// The graph's caption writes the function from the boxes as the steps write
// formulas: ones and zeros left out, signs folded into the operators.
TEST(FunctionCaption, WritesEachFamilyFromItsBoxes) {
  using enum Box;
  struct Case {
    CurveKind kind;
    Typed boxes;
    std::string english;
  };
  const Case cases[] = {
      {CurveKind::PowerOfLinear,
       {{Text8, "1"}, {Text9, "1"}, {Text10, "-3"}, {Text13, "3"}, {Text11, "0"}, {Text12, "0"}},
       "f(x) = (x − 3)^3"},
      {CurveKind::PowerOfLinear,
       {{Text8, "2"}, {Text9, "1"}, {Text10, "0"}, {Text13, "2"}, {Text11, "-1"}, {Text12, "5"}},
       "f(x) = 2x^2 − x + 5"},
      {CurveKind::PowerOfLinear,
       {{Text8, "-1"}, {Text9, "2"}, {Text10, "1"}, {Text13, "-1"}, {Text11, "0"}, {Text12, "0"}},
       "f(x) = -(2x + 1)^(-1)"},
      {CurveKind::AbsolutePower,
       {{Text14, "2"},
        {Text15, "1"},
        {Text16, "-3"},
        {Text19, "-1"},
        {Text17, "0.5"},
        {Text18, "-1"}},
       "f(x) = 2·|(x − 3)^(-1)| + 0.5x − 1"},
      {CurveKind::AbsoluteEquation,
       {{Text1, "1"}, {Text2, "2"}, {Text3, "-3"}, {Text4, "0"}, {Text5, "5"}},
       "f(x) = |2x − 3| − 5"},
      // An empty c reads as 0 here, as the plot reads it.
      {CurveKind::AbsoluteEquation,
       {{Text1, "1"}, {Text2, "1"}, {Text4, "1"}, {Text5, "-2"}},
       "f(x) = |x| − (x − 2)"},
  };
  for (const Case& c : cases) {
    const std::optional<Bilingual> caption = CaptionOf(c.kind, c.boxes);
    ASSERT_TRUE(caption) << c.english;
    EXPECT_EQ(caption->english, c.english);
  }
}

TEST(FunctionCaption, WritesTheArabicAsTheSheetDoes) {
  using enum Box;
  const Typed cubic = {{Text8, "1"},  {Text9, "1"},  {Text10, "-3"},
                       {Text13, "3"}, {Text11, "0"}, {Text12, "0"}};
  EXPECT_EQ(Marked(CaptionOf(CurveKind::PowerOfLinear, cubic)->arabic), "د(س) = (س␣−␣⟨3⟩)^⟨3⟩");
  // Typed in Eastern Arabic digits, the caption shows them.
  const Typed eastern = {{Text8, "١"},  {Text9, "١"},  {Text10, "-٣"},
                         {Text13, "٣"}, {Text11, "٠"}, {Text12, "٠"}};
  const std::optional<Bilingual> caption = CaptionOf(CurveKind::PowerOfLinear, eastern);
  ASSERT_TRUE(caption);
  EXPECT_EQ(Marked(caption->arabic), "د(س) = (س␣−␣⟨٣⟩)^⟨٣⟩");
  EXPECT_EQ(caption->english, "f(x) = (x − 3)^3");
}

TEST(FunctionCaption, NoneWithoutAFunctionToWrite) {
  EXPECT_FALSE(CaptionOf(CurveKind::Inert, {}));
  EXPECT_FALSE(CaptionOf(CurveKind::Unset, {}));
  // A box that is not a number: the plot drew nothing either.
  EXPECT_FALSE(CaptionOf(CurveKind::PowerOfLinear, {{Box::Text8, "a"}}));
}

}  // namespace
}  // namespace plandrix
