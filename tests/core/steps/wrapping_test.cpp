#include "steps/wrapping.h"

#include <gtest/gtest.h>

#include "support/marks.h"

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

}  // namespace
}  // namespace plandrix
