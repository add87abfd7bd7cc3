/*
 * Checks that KeepFormulasWhole ties a formula together so that a line breaks only between words.
 * The first test compares fixed sentences with the expected result, where Marked makes the joining
 * characters visible: ␣ for a joined blank, ⁀ for a joiner put in. The second takes the steps of
 * real solutions and conversions, undoes the joining, and expects the original text back.
 */
#include "steps/wrapping.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "convert/fractiontodecimal.h"
#include "solvers/absolute.h"
#include "solvers/exponential.h"
#include "solvers/logarithmic.h"
#include "steps/format.h"
#include "support/marks.h"
#include "support/solved.h"

namespace plandrix {
namespace {

struct Case {
  const char* name;
  const char* sentence;
  const char* wrapped;
};

// Blanks between words stay where a line may break; those of a formula do not.
constexpr Case kSentences[] = {
    {"an equation", "so x = 8 ÷ 2 = 4", "so x␣=␣8␣÷␣2␣=␣4"},
    {"words around two conditions", "x = 4 is kept: case 1 needs x > 1.5, and 4 > 1.5 holds",
     "x␣=␣4 is kept: case 1 needs x␣>␣1.5, and 4␣>␣1.5 holds"},
    {"bars and a product", "the first side |2·4 − 3| = 5", "the first side |⁀2·4␣−␣3|⁀␣=␣5"},
    {"a minus before a bracket", "-(2x − 3) = 5", "-⁀(2x␣−␣3)␣=␣5"},
    {"a set of roots", "The solution set: {4, -1}", "The solution set: {4,␣-1}"},
    {"a mixed number", "So -3 1/2 = -3.5", "So -3␣1/⁀2␣=␣-3.5"},
    {"a mixed number as the box shows it", "So 3.5 = 3    1/2", "So 3.5␣=␣3␣␣␣␣1/⁀2"},
    {"a bracket over a denominator", "(3·2 + 1)/2", "(3·2␣+␣1)/⁀2"},
    {"a quoted slash", "3.5 has no \"/\", so", "3.5 has no \"/\", so"},
    {"ln before a number", "2^(ln 8 ÷ ln 2) = 8", "2^(ln␣8␣÷␣ln␣2)␣=␣8"},
    {"a comma between formulas", "with A = 1, B = 2", "with A␣=␣1, B␣=␣2"},
    {"a hyphenated word", "the absolute-value equation", "the absolute-value equation"},
    {"a word ending in ln is no ln", "kiln 8", "kiln 8"},
};

TEST(KeepFormulasWhole, JoinsTheBlanksOfFormulasOnly) {
  for (const Case& c : kSentences) {
    EXPECT_EQ(Marked(KeepFormulasWhole(c.sentence)), c.wrapped) << c.name;
  }
}

// The sentence itself, word for word, whatever it joins.
TEST(KeepFormulasWhole, ChangesNothingButTheBlanksItJoins) {
  // The presses are chosen for their steps, which supply sentences from several solvers; the
  // answers themselves are not looked at here.
  std::vector<Steps> presses = {
      Solve(PanelId::Absolute, {"1", "2", "-3", "0", "5"}).steps,
      Solve(PanelId::Absolute, {"1", "1", "-2", "1", "-2"}).steps,
      Solve(PanelId::Exponential, {"2", "3", "-1", "5", "4", "1", "2", "10"}).steps,
      Solve(PanelId::Logarithmic, {"1", "0", "1", "2", "2", "", "2", "8"}).steps,
  };
  for (const char* typed : {"-3 1/2", "3    1/2"}) {
    Steps steps;
    ConvertFractionToDecimal(typed, steps);
    presses.push_back(steps);
  }
  for (const Steps& steps : presses) {
    for (const FormattedStep& step : FormatEachStep(steps, Language::English)) {
      const std::string wrapped = KeepFormulasWhole(step.text);
      std::string read;
      // Undoes the joining in UTF-8: the word joiner U+2060 takes 3 bytes and is dropped, the
      // no-break space U+00A0 takes 2 and becomes a blank. Other bytes are copied one at a time,
      // which keeps longer characters such as · intact.
      for (std::string_view rest = wrapped; !rest.empty();) {
        if (rest.starts_with("\u2060")) {
          rest.remove_prefix(3);
        } else if (rest.starts_with("\u00A0")) {
          read += ' ';
          rest.remove_prefix(2);
        } else {
          read += rest.front();
          rest.remove_prefix(1);
        }
      }
      // This also requires that step.text holds neither joining character itself, since the loop
      // would have removed or replaced it.
      EXPECT_EQ(read, step.text);
    }
  }
}

}  // namespace
}  // namespace plandrix
