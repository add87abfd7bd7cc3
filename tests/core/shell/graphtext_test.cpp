/*
 * Checks the sentence that puts a plotted graph into words: the function, its roots, the y
 * intercept and the vertical asymptotes, in Arabic, English and French. Each test loads a window,
 * picks the family at menu index 1, fills Text8 to Text13 and presses Command4, because
 * DescribeGraph reads the plot from the window. Choosing a family again discards the plot, and the
 * description falls back to saying that nothing is plotted.
 */
#include "shell/graphtext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/fakeplatform.h"

namespace plandrix {
namespace {

struct Described {
  // Becomes the suffix of the test's name, where GoogleTest accepts only letters, digits and
  // underscores; the free wording goes in the next field.
  const char* name;
  const char* what;
  std::vector<const char*> quadratic;  // Text8 … Text13: a, b, c, d, e, n
  // Null where the Arabic ending is not checked.
  const char* arabic;                  // after the function, which the sheet's formula writer gives
  const char* english;
  const char* french;  // after the function
};

// f(x) = a (b x + c)^n + d x + e, as the quadratic family plots it.
const Described kCases[] = {
    {"Cubic",
     "a cubic: one root, the intercept, no asymptote",
     {"1", "1", "-3", "0", "0", "3"},
     ". الجذور: (3, 0). المقطع من محور الصادات: (0, -27). لا خطوط تقارب رأسية.",
     "f(x) = (x − 3)^3. Roots: (3, 0). y intercept: (0, -27). No vertical asymptotes.",
     ". Racines\u00a0: (3, 0). Ordonnée à l’origine\u00a0: (0, -27). Aucune asymptote verticale."},
    {"Hyperbola",
     "a hyperbola: no root, a pole, the intercept correctly rounded to 15 digits",
     {"1", "1", "-3", "0", "0", "-1"},
     nullptr,
     "f(x) = (x − 3)^(-1). No roots. y intercept: (0, -0.333333333333333). Vertical asymptotes: x "
     "= 3.",
     ". Aucune racine. Ordonnée à l’origine\u00a0: (0, -0.333333333333333). Asymptotes "
     "verticales\u00a0: x = 3."},
    {"Parabola",
     "a parabola with two roots",
     {"1", "1", "0", "0", "-4", "2"},
     nullptr,
     "f(x) = x^2 − 4. Roots: (-2, 0), (2, 0). y intercept: (0, -4). No vertical asymptotes.",
     ". Racines\u00a0: (-2, 0)\u00a0; (2, 0). Ordonnée à l’origine\u00a0: (0, -4). Aucune "
     "asymptote verticale."},
};

class GraphText : public ::testing::TestWithParam<Described> {};

TEST_P(GraphText, SaysTheFunctionAndItsMarks) {
  const Described& c = GetParam();
  FakePlatform platform;
  frmPlandrix window(platform);
  window.Raise(Control::frmPlandrix, Event::Load);
  window.Raise(Control::mnuFunc, Event::Click, 1);
  const Box boxes[] = {Box::Text8, Box::Text9, Box::Text10, Box::Text11, Box::Text12, Box::Text13};
  // The list must not be longer than the six boxes, as its own size bounds the loop.
  for (std::size_t i = 0; i < c.quadratic.size(); ++i) window.SetText(boxes[i], c.quadratic[i]);
  window.Raise(Control::Command4, Event::Click);
  const std::string arabic = DescribeGraph(window, Language::Arabic);
  const std::string english = DescribeGraph(window, Language::English);
  const std::string french = DescribeGraph(window, Language::French);
  if (c.arabic) {
    EXPECT_TRUE(arabic.ends_with(c.arabic)) << c.what << ": " << arabic;
  }
  // The intercept is f(0): (-3)^3 = -27 for the cubic, and (-3)^(-1) = -0.333… for the hyperbola,
  // whose pole lies where x - 3 = 0.
  EXPECT_EQ(english, c.english) << c.what;
  // French writes the function as English does, x the unknown.
  const std::string function = english.substr(0, english.find(". "));
  EXPECT_EQ(french, function + c.french) << c.what;
  // The window gives the interface's language, then the second's.
  EXPECT_EQ(DescribeGraphLines(window), arabic + "\n" + english);
  // A French window writes in the Maghreb's notation: its pairs take " ; ".
  window.Raise(Control::mnuLanguage, Event::Click, static_cast<int>(Language::French));
  const std::string maghreb = DescribeGraph(window, Language::French);
  // A French interface gives a single text, with no second language below it.
  EXPECT_EQ(DescribeGraphLines(window), maghreb);
  EXPECT_EQ(maghreb.find(", "), std::string::npos) << maghreb;
  // Pairs must have changed separator wherever the earlier French text used a comma. The semicolon
  // between roots in that text follows a no-break space, so it would not match this search.
  EXPECT_EQ(maghreb.find(" ; ") != std::string::npos, french.find(", ") != std::string::npos)
      << maghreb;
}

INSTANTIATE_TEST_SUITE_P(Plots, GraphText, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Described>& param) {
                           return std::string(param.param.name);
                         });

TEST(GraphTextNothing, SaysSoBeforeAPlotAndOnceAFamilyIsChosenAgain) {
  FakePlatform platform;
  frmPlandrix window(platform);
  window.Raise(Control::frmPlandrix, Event::Load);
  EXPECT_EQ(DescribeGraph(window, Language::English), "Nothing is plotted");
  EXPECT_EQ(DescribeGraph(window, Language::Arabic), "لا يوجد منحنى مرسوم");
  EXPECT_EQ(DescribeGraph(window, Language::French), "Aucune courbe n’est tracée");
  window.Raise(Control::mnuFunc, Event::Click, 1);
  for (Box b : {Box::Text8, Box::Text9, Box::Text10, Box::Text11, Box::Text12, Box::Text13}) {
    window.SetText(b, "1");
  }
  window.Raise(Control::Command4, Event::Click);
  EXPECT_NE(DescribeGraph(window, Language::English), "Nothing is plotted");
  // The same index as before: choosing a family empties the plot even when the family does not
  // change.
  window.Raise(Control::mnuFunc, Event::Click, 1);
  EXPECT_EQ(DescribeGraph(window, Language::English), "Nothing is plotted");
}

// The digits follow the Tools menu, as the marks' labels do.
TEST(GraphTextDigits, EasternWhenTheToolsSaySo) {
  FakePlatform platform;
  frmPlandrix window(platform);
  window.Raise(Control::frmPlandrix, Event::Load);
  window.Raise(Control::mnuDigits, Event::Click, 2);
  window.Raise(Control::mnuFunc, Event::Click, 1);
  const char* texts[] = {"1", "1", "-3", "0", "0", "-1"};
  const Box boxes[] = {Box::Text8, Box::Text9, Box::Text10, Box::Text11, Box::Text12, Box::Text13};
  for (int i = 0; i < 6; ++i) window.SetText(boxes[i], texts[i]);
  window.Raise(Control::Command4, Event::Click);
  const std::string arabic = DescribeGraph(window, Language::Arabic);
  EXPECT_NE(arabic.find("س = ٣"), std::string::npos) << arabic;
  // The intercept, -1/3, is full of threes as well, so this covers the coordinates and the
  // function along with the asymptote.
  EXPECT_EQ(arabic.find('3'), std::string::npos) << arabic;
}

}  // namespace
}  // namespace plandrix
