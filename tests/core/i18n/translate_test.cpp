#include "i18n/translate.h"

#include <gtest/gtest.h>

#include <string>

#include "shell/texts.h"

namespace plandrix {
namespace {

TEST(Translate, GivesEachLanguageItsText) {
  struct Case {
    std::string_view source;
    std::string_view english;
    std::string_view french;
  };
  const Case cases[] = {
      {kStepsMenuItem, "Solution steps", "Étapes de la résolution"},
      {kOkCaption, "OK", "OK"},
      {kRevealCountArabic, "Teacher mode: step %1 of %2", "Mode enseignant\u00a0: étape %1 sur %2"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Translate(c.source, Language::Arabic), c.source);
    EXPECT_EQ(Translate(c.source, Language::English), c.english) << c.source;
    EXPECT_EQ(Translate(c.source, Language::French), c.french) << c.source;
  }
}

TEST(Translate, GivesATextWithNoTranslationAsItIs) {
  // Unknown, a prefix of a known source, and a known source with more after it.
  const std::string longer = std::string(kOkCaption) + " ";
  for (const std::string_view text : {std::string_view("لا ترجمة لهذا"), std::string_view(""),
                                      kStepsMenuItem.substr(0, 6), std::string_view(longer)}) {
    for (const Language language : {Language::Arabic, Language::English, Language::French}) {
      EXPECT_EQ(Translate(text, language), text);
    }
  }
}

TEST(Translate, TableIsSortedWithEveryLanguage) {
  const auto table = Translations();
  ASSERT_FALSE(table.empty());
  for (std::size_t i = 0; i < table.size(); ++i) {
    EXPECT_FALSE(table[i].english.empty()) << table[i].source;
    EXPECT_FALSE(table[i].french.empty()) << table[i].source;
    if (i > 0) {
      EXPECT_LT(table[i - 1].source, table[i].source) << "row " << i;
    }
  }
}

// The steps window writes these English lines beside the Arabic ones: they
// stay the Arabic's translation.
TEST(Translate, BilingualLinesAgreeWithTheTable) {
  EXPECT_EQ(Translate(kNoStepsArabic, Language::English), kNoStepsEnglish);
  EXPECT_EQ(Translate(kRevealHintArabic, Language::English), kRevealHintEnglish);
  EXPECT_EQ(Translate(kRevealCountArabic, Language::English), kRevealCountEnglish);
}

}  // namespace
// A pair the core keeps in Arabic and English: English takes its own line,
// even where the table would say it otherwise; French the Arabic's
// translation, or the Arabic when there is none.
TEST(Translate, APairGivesItsOwnEnglishAndTheArabicsFrench) {
  EXPECT_EQ(TranslatePair(kNoStepsArabic, "own English", Language::Arabic), kNoStepsArabic);
  EXPECT_EQ(TranslatePair(kNoStepsArabic, "own English", Language::English), "own English");
  EXPECT_EQ(TranslatePair(kNoStepsArabic, "own English", Language::French),
            Translate(kNoStepsArabic, Language::French));
  EXPECT_NE(TranslatePair(kNoStepsArabic, "own English", Language::French), kNoStepsArabic);
  EXPECT_EQ(TranslatePair("لا ترجمة لهذا", "none", Language::French), "لا ترجمة لهذا");
}

}  // namespace plandrix
