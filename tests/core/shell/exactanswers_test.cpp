/*
 * Drives the main window on a fake platform to check the exact answers kept beside the rounded
 * results. A test types an equation's numbers into consecutive boxes, raises the click that solves
 * it, then reads the result boxes both as shown text and as exact form. Forms are stored in plain
 * notation such as sqrt(13) and turned into reader's notation by ShownExactForm, which the last
 * test checks without a window.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/frmplandrix.h"
#include "steps/formula.h"
#include "support/fakeplatform.h"

// Each result box keeps its exact form beside its 15 digits; the Tools
// choice shows either in the box.
namespace plandrix {
namespace {

class ExactAnswers : public ::testing::Test {
 protected:
  void SetUp() override { window_.Raise(Control::frmPlandrix, Event::Load); }

  void Type(int first, const std::vector<std::string>& texts) {
    for (std::size_t i = 0; i < texts.size(); ++i) {
      window_.SetText(TextBox(first + static_cast<int>(i)), texts[i]);
    }
  }
  const std::string& Text(int n) const { return window_.Text(TextBox(n)); }
  const std::string& Exact(int n) const { return window_.Exact(TextBox(n)); }

  FakePlatform platform_;
  frmPlandrix window_{platform_};
};

TEST_F(ExactAnswers, EachResultBoxKeepsItsExactForm) {
  // log10(x) + log10(x + 1) = log10(3)
  Type(29, {"1", "0", "1", "1", "10", "", "10", "3"});
  // The sum reduces to x(x + 1) = 3, so x = (-1 ± √13)/2. The negative root would put a negative
  // number under log10(x), so only the positive one has digits and a form.
  window_.Raise(Control::Command6, Event::Click);
  EXPECT_EQ(Text(28), "1.30277563773199");
  EXPECT_EQ(Exact(28), "(-1 + sqrt(13))/2");
  EXPECT_EQ(Exact(37), "");  // rejected: no number
  EXPECT_EQ(window_.ShownExact(TextBox(28)), "(-1 + √13)/2");
  // 2|3x - 2| = 0 and |x - 2| = x - 2, whose first box is a half-line
  Type(1, {"2", "3", "-2", "0", "0"});
  window_.Raise(Control::Command1, Event::Click);
  EXPECT_EQ(Exact(6), "");
  EXPECT_EQ(Exact(7), "2/3");
  Type(1, {"1", "1", "-2", "1", "-2"});
  window_.Raise(Control::Command1, Event::Click);
  EXPECT_EQ(Exact(6), "x > 2");
  EXPECT_EQ(Exact(7), "2");
}

TEST_F(ExactAnswers, TheToolsChoiceShowsTheExactFormInTheBox) {
  Type(1, {"2", "3", "-2", "0", "0"});
  window_.Raise(Control::Command1, Event::Click);
  EXPECT_EQ(Text(7), "0.666666666666667");
  // This item is a toggle: the click rewrites boxes that are already solved, and a second click
  // further down brings the digits back.
  ASSERT_TRUE(window_.Raise(Control::mnuExact, Event::Click));
  EXPECT_TRUE(window_.tools().exact);
  EXPECT_EQ(Text(7), "2/3");
  EXPECT_EQ(Exact(7), "2/3");
  // A press while it is chosen, in the digits chosen.
  window_.Raise(Control::mnuDigits, Event::Click, 2);
  Type(29, {"1", "0", "1", "1", "10", "", "10", "3"});
  window_.Raise(Control::Command6, Event::Click);
  EXPECT_EQ(Text(28), "(-١ + √١٣)/٢");
  // A half-line keeps the box's own words.
  Type(1, {"1", "1", "-2", "1", "-2"});
  window_.Raise(Control::Command1, Event::Click);
  // Directional isolates around the number keep its place inside right-to-left text. ShownExact
  // gives nothing for a half-line, although Exact does hold "x > 2" for the same equation.
  EXPECT_EQ(Text(6), "س > \u2066٢\u2069");
  EXPECT_EQ(window_.ShownExact(TextBox(6)), "");
  EXPECT_EQ(Text(7), "٢");
  Type(1, {"2", "3", "-2", "0", "0"});
  window_.Raise(Control::Command1, Event::Click);
  EXPECT_EQ(Text(7), "٢/٣");
  // Back to the digits, in those the press wrote.
  window_.Raise(Control::mnuExact, Event::Click);
  EXPECT_EQ(Text(7), "٠٫٦٦٦٦٦٦٦٦٦٦٦٦٦٦٧");
  EXPECT_EQ(Text(28), "١٫٣٠٢٧٧٥٦٣٧٧٣١٩٩");
}

TEST_F(ExactAnswers, AFormLeavesWithItsNumber) {
  Type(1, {"2", "3", "-2", "0", "0"});
  window_.Raise(Control::Command1, Event::Click);
  ASSERT_EQ(Exact(7), "2/3");
  window_.SetText(TextBox(7), "5");  // typed over
  // The form belongs to the computed number. If it survived typing, the exact choice could show
  // 2/3 over the user's 5.
  EXPECT_EQ(Exact(7), "");
  window_.Raise(Control::Command1, Event::Click);
  ASSERT_EQ(Exact(7), "2/3");
  window_.Raise(Control::Command2, Event::Click);  // cleared
  EXPECT_EQ(Exact(7), "");
  window_.Raise(Control::mnuExact, Event::Click);
  // Turning exact forms on must not bring 2/3 back into a cleared box.
  EXPECT_EQ(Text(7), "");
}

TEST(ShownExactForm, WritesRootsProductsAndLogarithmRatios) {
  // In these pairs a root loses its brackets around a bare number, and a product sign vanishes
  // before a root but becomes · elsewhere. A form that is wholly a ratio of logarithms is
  // reworded, while ln inside an exponent stays as stored.
  const struct {
    const char* exact;
    const char* shown;
  } cases[] = {
      {"3", "3"},
      {"-2/3", "-2/3"},
      {"(-1 + sqrt(13))/2", "(-1 + √13)/2"},
      {"-3*sqrt(2)/4", "-3√2/4"},
      {"ln(5)/ln(2)", "لو 5 ÷ لو 2"},
      {"ln(3/2)/ln(1/10)", "لو 3/2 ÷ لو 1/10"},
      {"-3/2 - sqrt((1/10)^(ln(1000)/ln(3/2)))", "-3/2 - √((1/10)^(ln(1000)/ln(3/2)))"},
      {"(1/4)*2^(ln(5)/ln(3))", "(1/4)·2^(ln(5)/ln(3))"},
      {"x > 2", "x > 2"},
  };
  for (const auto& c : cases) EXPECT_EQ(ShownExactForm(c.exact), c.shown) << c.exact;
}

}  // namespace
}  // namespace plandrix
