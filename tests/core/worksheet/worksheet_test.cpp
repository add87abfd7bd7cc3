/*
 * Tests the worksheet maker by doing its exercises: each one is typed into a window on a fake
 * platform, the button of its kind is pressed, and the boxes are compared with the answer the
 * sheet gives. The form of the answer and the recorded steps then show whether the exercise is of
 * the level asked for. Smaller tests cover the seed, the limits on the count and the names, and
 * the last ones read the headings, prompts and answers in Arabic, English and French.
 */
#include "worksheet/worksheet.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <set>
#include <string>

#include "numtext/digits.h"
#include "panels/lookup.h"
#include "shell/frmplandrix.h"
#include "support/fakeplatform.h"
#include "support/printers.h"

namespace plandrix {
namespace {

Control ButtonOf(WorksheetKind kind) {
  switch (kind) {
    case WorksheetKind::Absolute:
      return Control::Command1;
    case WorksheetKind::Exponential:
      return Control::Command5;
    case WorksheetKind::Logarithmic:
      return Control::Command6;
    case WorksheetKind::Decimal:
      return Control::cmdDecimal;
    case WorksheetKind::Fraction:
      return Control::cmdFraction;
  }
  return Control::Command1;
}

bool IsWhole(const std::string& text) {
  return !text.empty() && text.find_first_not_of("-0123456789") == std::string::npos;
}

bool AnyRejected(const Steps& steps) {
  for (const Step& step : steps.list) {
    if (step.verdict == Verdict::Rejected) return true;
  }
  return false;
}

struct Sheet {
  WorksheetKind kind;
  WorksheetLevel level;
};

class EveryWorksheet : public ::testing::TestWithParam<Sheet> {};

// Each exercise typed into a fresh window: its press writes the answer the
// sheet gives, and that answer is of the level asked for. Thirty of each, so
// that the rarer levels are searched as far as a full sheet needs.
TEST_P(EveryWorksheet, EachExerciseTypedIntoThePanelGivesItsAnswer) {
  const auto [kind, level] = GetParam();
  const std::vector<Exercise> sheet = MakeWorksheet(kind, kMostExercises, 20270101, level);
  ASSERT_EQ(sheet.size(), static_cast<std::size_t>(kMostExercises));
  std::set<BoxEntries> distinct;
  for (const Exercise& e : sheet) {
    SCOPED_TRACE(e.typed.front().second + " …");
    EXPECT_TRUE(distinct.insert(e.typed).second) << "an exercise twice";
    // A new platform and window for each exercise, so that no text or steps of the one before can
    // help it pass. Load comes before the typing, as it would for a real window, and the steps are
    // read only after the click.
    FakePlatform platform;
    frmPlandrix window(platform);
    window.Raise(Control::frmPlandrix, Event::Load);
    for (const auto& [box, text] : e.typed) window.SetText(box, text);
    window.Raise(ButtonOf(kind), Event::Click);
    ASSERT_FALSE(e.answer.empty());
    // roots counts the answer's boxes with something in them and whole those with an integer. For
    // 2 and 0.5 they are 2 and 1, which differ, so such an exercise must not come from a Whole
    // sheet.
    int roots = 0, whole = 0;
    for (const auto& [box, text] : e.answer) {
      EXPECT_EQ(window.Text(box), text) << BoxName(box);
      roots += !text.empty();
      whole += IsWhole(text);
    }
    const bool rejected = AnyRejected(window.steps());
    const std::string& first = e.answer.front().second;
    switch (kind) {
      case WorksheetKind::Absolute:
      case WorksheetKind::Exponential:
      case WorksheetKind::Logarithmic:
        if (level == WorksheetLevel::Rejected) {
          // An equation without any root counts as Rejected just as one that threw a candidate
          // out.
          EXPECT_TRUE(rejected || roots == 0);
        } else {
          EXPECT_GT(roots, 0);
          EXPECT_EQ(whole == roots, level == WorksheetLevel::Whole);
          // Logarithmic equations are let off because whole answers can come with a rejected root:
          // log₂(x) + log₂(x + 2) = log₂(8) leads to x = 2 and x = -4, and -4 has no real
          // logarithm.
          if (kind != WorksheetKind::Logarithmic) {
            EXPECT_FALSE(rejected);
          }
        }
        break;
      case WorksheetKind::Decimal:
        // A whole part stands apart from its fraction; a recurring decimal
        // was found to recur.
        EXPECT_NE(first.find('/'), std::string::npos) << first;
        // For decimals Whole means a mixed number: 2 1/3 has a space and belongs there, 1/3 has
        // none and belongs to the other levels.
        EXPECT_EQ(first.find(' ') != std::string::npos, level == WorksheetLevel::Whole) << first;
        break;
      case WorksheetKind::Fraction: {
        const std::size_t point = first.find('.');
        ASSERT_NE(point, std::string::npos) << first;
        // The digits after the point: 0.125 has size 5 and its point at 1, which leaves 3. Four
        // places or fewer belong to the other levels, five or more to Rejected.
        const std::size_t places = first.size() - point - 1;
        EXPECT_EQ(places > 4, level == WorksheetLevel::Rejected) << first;
        // rfind with position 0 tests how the text begins. A value between -1 and 1 belongs to
        // Fractions and a larger one to Whole, while a Rejected sheet may hold either.
        const bool below_one = first.rfind("0.", 0) == 0 || first.rfind("-0.", 0) == 0;
        if (level != WorksheetLevel::Rejected) {
          EXPECT_EQ(below_one, level == WorksheetLevel::Fractions) << first;
        }
        break;
      }
    }
  }
}

std::vector<Sheet> AllSheets() {
  std::vector<Sheet> sheets;
  for (WorksheetKind kind : kWorksheetKinds) {
    for (WorksheetLevel level : kWorksheetLevels) sheets.push_back({kind, level});
  }
  return sheets;
}

INSTANTIATE_TEST_SUITE_P(KindsAndLevels, EveryWorksheet, ::testing::ValuesIn(AllSheets()),
                         [](const ::testing::TestParamInfo<Sheet>& row) {
                           // GoogleTest wants these names unique and made of letters, digits and
                           // underscores, so KindName and LevelName have to keep to those
                           // characters.
                           return std::string(KindName(row.param.kind)) + "_" +
                                  std::string(LevelName(row.param.level));
                         });

TEST(Worksheet, TheSeedRepeatsTheSheetAndAnotherChangesIt) {
  const auto typed = [](std::uint64_t seed) {
    std::vector<BoxEntries> all;
    for (const Exercise& e :
         MakeWorksheet(WorksheetKind::Absolute, 10, seed, WorksheetLevel::Whole)) {
      all.push_back(e.typed);
    }
    return all;
  };
  EXPECT_EQ(typed(42), typed(42));
  EXPECT_NE(typed(42), typed(43));
}

TEST(Worksheet, ACountOutsideOneToThirtyIsRefused) {
  // Zero, a negative and one past the top; the largest count itself is used by EveryWorksheet.
  for (int count : {0, -1, kMostExercises + 1}) {
    EXPECT_THROW(MakeWorksheet(WorksheetKind::Decimal, count, 1, WorksheetLevel::Whole),
                 WorksheetError)
        << count;
  }
  EXPECT_EQ(MakeWorksheet(WorksheetKind::Decimal, 1, 1, WorksheetLevel::Whole).size(), 1u);
}

TEST(Worksheet, NamesReadBack) {
  for (WorksheetKind kind : kWorksheetKinds) EXPECT_EQ(FindWorksheetKind(KindName(kind)), kind);
  for (WorksheetLevel level : kWorksheetLevels) {
    EXPECT_EQ(FindWorksheetLevel(LevelName(level)), level);
  }
  for (const char* name : {"", "Absolute", "abs", "quadratic"}) {
    EXPECT_FALSE(FindWorksheetKind(name)) << name;
  }
  EXPECT_FALSE(FindWorksheetLevel("hard"));
}

}  // namespace
}  // namespace plandrix

namespace plandrix {
namespace {

constexpr Language kLanguages[] = {Language::Arabic, Language::English, Language::French};

// Every heading and title of a sheet, in every language.
TEST(WorksheetTexts, EveryLanguageHasEveryText) {
  for (const SheetText* text : {&kWorksheetTitle, &kWorksheetExercises, &kWorksheetAnswers,
                                &kWorksheetSeed, &kWorksheetLevel}) {
    for (const Language language : kLanguages) {
      EXPECT_FALSE(text->In(language).empty()) << text->arabic << " in " << LanguageCode(language);
    }
  }
  for (const Language language : kLanguages) {
    for (WorksheetKind kind : kWorksheetKinds) {
      EXPECT_FALSE(KindTitle(kind, language).empty()) << KindName(kind);
    }
    for (WorksheetLevel level : kWorksheetLevels) {
      EXPECT_FALSE(LevelTitle(level, language).empty()) << LevelName(level);
    }
  }
  EXPECT_EQ(KindTitle(WorksheetKind::Exponential, Language::French), "Équations exponentielles");
  EXPECT_EQ(KindTitle(WorksheetKind::Exponential).second, "Exponential equations");
}

// A conversion exercise asks for its number in each language, the Arabic
// in the exercise's digits; an equation's asks with its equation's step.
TEST(WorksheetTexts, PromptsAndAnswersInEachLanguage) {
  for (const WorksheetKind kind : kWorksheetKinds) {
    const Exercise e = MakeWorksheet(kind, 1, 7, WorksheetLevel::Whole).front();
    const SheetText prompt = ExercisePrompt(kind, e);
    const SheetText answer = ExerciseAnswer(e);
    for (const Language language : kLanguages) {
      EXPECT_FALSE(prompt.In(language).empty()) << KindName(kind);
      // A brace here would be a placeholder that was not filled.
      EXPECT_EQ(prompt.In(language).find('{'), std::string::npos) << prompt.In(language);
      EXPECT_FALSE(answer.In(language).empty()) << KindName(kind);
    }
    if (kind != WorksheetKind::Decimal && kind != WorksheetKind::Fraction) continue;
    const std::string& number = e.typed.front().second;
    // A kind is named for what is typed, so Decimal asks for a fraction and Fraction for a
    // decimal.
    const bool to_fraction = kind == WorksheetKind::Decimal;
    EXPECT_EQ(prompt.english,
              "Convert " + number + (to_fraction ? " to a fraction" : " to a decimal"));
    // French in its own notation, the Maghreb's: the decimal comma.
    std::string comma = number;
    // A number such as 2.5 becomes 2,5; a text without a point, such as 1/2, stays as it is.
    std::replace(comma.begin(), comma.end(), '.', ',');
    EXPECT_EQ(prompt.french,
              "Convertir " + comma + (to_fraction ? " en fraction" : " en nombre décimal"));
    const Writing eastern{Language::Arabic, Notation::Mashriq, true};
    EXPECT_EQ(
        ExercisePrompt(kind, e, eastern),
        "حوّل " + WriteDigits(number, true) + (to_fraction ? " إلى كسر اعتيادي" : " إلى كسر عشري"));
  }
}

}  // namespace
}  // namespace plandrix
