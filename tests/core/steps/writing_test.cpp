#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/math/presses.h"
#include "math/mathml.h"
#include "numtext/grammar.h"
#include "steps/format.h"
#include "steps/wrapping.h"
#include "support/marks.h"
#include "support/solved.h"
#include "support/writings.h"

namespace plandrix {
namespace {

const Step& First(const Steps& steps, StepKind kind) {
  for (const Step& step : steps.list) {
    if (step.kind == kind) return step;
  }
  throw std::invalid_argument("the press records no such step");
}

bool IsLower(char c) { return (c >= 'a' && c <= 'z') || c == '_'; }
bool IsLatin(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// A template's placeholder left in: "{name}" or "{name:filter}".
bool HasPlaceholder(std::string_view text) {
  for (std::size_t open = text.find('{'); open != std::string_view::npos;
       open = text.find('{', open + 1)) {
    std::size_t i = open + 1;
    if (i >= text.size() || !IsLower(text[i])) continue;
    while (i < text.size() && (IsLower(text[i]) || IsDigit(text[i]) || text[i] == ':')) ++i;
    if (i < text.size() && text[i] == '}') return true;
  }
  return false;
}

// A point between two digits.
bool HasDecimalPoint(std::string_view text) {
  for (std::size_t i = 1; i + 1 < text.size(); ++i) {
    if (text[i] == '.' && IsDigit(text[i - 1]) && IsDigit(text[i + 1])) return true;
  }
  return false;
}

// The letter x standing alone: the Latin unknown, not a letter of a word.
bool HasLatinX(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != 'x') continue;
    if ((i == 0 || !IsLatin(text[i - 1])) && (i + 1 == text.size() || !IsLatin(text[i + 1])))
      return true;
  }
  return false;
}

std::u32string Decoded(std::string_view text) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t c = length == 1 ? lead : lead & (0x3F >> (length - 1));
    for (std::size_t k = 1; k < length && i + k < text.size(); ++k) {
      c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    }
    out += c;
    i += length;
  }
  return out;
}

// Whether the sentence names the unknown س: the letter standing alone, not
// inside an Arabic word.
bool NamesSeen(std::string_view sentence) {
  const std::u32string text = Decoded(sentence);
  const auto letter = [&](std::size_t i) { return text[i] >= U'\u0620' && text[i] <= U'\u064A'; };
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != U'س') continue;
    if ((i == 0 || !letter(i - 1)) && (i + 1 == text.size() || !letter(i + 1))) return true;
  }
  return false;
}

// The same presses in each language and notation: the words follow the
// language, the formulas the notation, each isolated (⟨ ⟩ left to right,
// ⟪ ⟩ right to left) where it reads the other way from the words. What
// they pin: x never as س outside the Mashriq's formulas nor س inside the
// others; the Maghreb's decimal comma with " ; " between members, so that
// {2,5 ; 0,5} cannot read as {2, 5, 0, 5}; log and ln as لو and لوهـ only in
// the Mashriq's.
TEST(StepWriting, WritesTheWordsInTheLanguageAndTheFormulasInTheNotation) {
  const Outcome roots = Solve(PanelId::Absolute, {"1", "2", "-3", "0", "2"});
  const Outcome logs = Solve(PanelId::Logarithmic, {"1", "0", "1", "2", "2", "", "2", "8"});
  const Step& set = First(roots.steps, StepKind::SolutionSet);
  const Step& equation = First(logs.steps, StepKind::Equation);
  const Outcome powers = Solve(PanelId::Exponential, {"2", "3", "-1", "5", "4", "1", "2", "10"});
  const Step& take = First(powers.steps, StepKind::TakeLogarithms);
  const struct {
    Writing writing;
    const char* set;
    const char* equation;
    const char* natural;  // how the natural logarithm is named
  } cases[] = {
      {{Language::Arabic, Notation::Mashriq, false},
       "مجموعة الحل: {⟨2.5⟩,␣⟨0.5⟩}",
       "المعادلة: لو₂(س)␣+␣لو₂(س␣+␣⟨2⟩)␣=␣لو₂(⟨8⟩)",
       "لوهـ"},
      {{Language::Arabic, Notation::Mashriq, true},
       "مجموعة الحل: {⟨٢٫٥⟩,␣⟨٠٫٥⟩}",
       "المعادلة: لو₂(س)␣+␣لو₂(س␣+␣⟨٢⟩)␣=␣لو₂(⟨٨⟩)",
       "لوهـ"},
      {{Language::Arabic, Notation::International, true},
       "مجموعة الحل: ⟨{2.5,␣0.5}⟩",
       "المعادلة: ⟨log₂(x)␣+␣log₂(x␣+␣2)␣=␣log₂(8)⟩",
       "ln"},
      {{Language::Arabic, Notation::Maghreb, false},
       "مجموعة الحل: ⟨{2,5␣;␣0,5}⟩",
       "المعادلة: ⟨log₂(x)␣+␣log₂(x␣+␣2)␣=␣log₂(8)⟩",
       "ln"},
      {{Language::English, Notation::Mashriq, true},
       "The solution set: ⟪{⟨٢٫٥⟩,␣⟨٠٫٥⟩}⟩",
       "The equation: ⟪لو₂(س)␣+␣لو₂(س␣+␣⟨٢⟩)␣=␣لو₂(⟨٨⟩)⟩",
       "لوهـ"},
      {{Language::English, Notation::International, true},
       "The solution set: {2.5, 0.5}",
       "The equation: log₂(x) + log₂(x + 2) = log₂(8)",
       "ln"},
      {{Language::English, Notation::Maghreb, false},
       "The solution set: {2,5 ; 0,5}",
       "The equation: log₂(x) + log₂(x + 2) = log₂(8)",
       "ln"},
      {{Language::French, Notation::Mashriq, false},
       "Ensemble des solutions␣: ⟪⟨S⟩␣=␣{⟨2.5⟩,␣⟨0.5⟩}⟩",
       "L’équation␣: ⟪لو₂(س)␣+␣لو₂(س␣+␣⟨2⟩)␣=␣لو₂(⟨8⟩)⟩",
       "لوهـ"},
      {{Language::French, Notation::International, false},
       "Ensemble des solutions␣: S = {2.5, 0.5}",
       "L’équation␣: log₂(x) + log₂(x + 2) = log₂(8)",
       "ln"},
      {{Language::French, Notation::Maghreb, true},
       "Ensemble des solutions␣: S = {2,5 ; 0,5}",
       "L’équation␣: log₂(x) + log₂(x + 2) = log₂(8)",
       "ln"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(LanguageCode(c.writing.language)) + " " +
                 std::string(NotationName(c.writing.notation)));
    EXPECT_EQ(Marked(Sentence(set, c.writing)), c.set);
    EXPECT_EQ(Marked(Sentence(equation, c.writing)), c.equation);
    const std::string logarithms = Sentence(take, c.writing);
    EXPECT_NE(logarithms.find(c.natural), std::string::npos) << logarithms;
    EXPECT_EQ(logarithms.find(c.writing.notation == Notation::Mashriq ? "ln" : "لوهـ"),
              std::string::npos)
        << logarithms;
    // MathML: right to left for the Mashriq's formulas only.
    const std::string html = StepHtml(set, c.writing);
    EXPECT_EQ(html.find("<math dir=\"rtl\">") != std::string::npos,
              c.writing.notation == Notation::Mashriq)
        << html;
  }
}

// Every step of every press, in every language and notation: every part
// put in (no "{name}" left, no bracket of a template), the Mashriq's
// formulas with no Latin x, the others with no س, the Maghreb's numbers with
// no decimal point; and the HTML's formulas in the notation's direction.
TEST(StepWriting, FillsEveryPartOfEveryStepInEveryLanguageAndNotation) {
  // What the checks see, and what they let pass.
  EXPECT_TRUE(HasPlaceholder("S = {pieces:set}"));
  EXPECT_FALSE(HasPlaceholder("{x > 2} ∪ {4}"));
  EXPECT_TRUE(HasDecimalPoint("{2.5}"));
  EXPECT_FALSE(HasDecimalPoint("{2,5 ; 0,5}, 2."));
  EXPECT_TRUE(HasLatinX("2x − 3"));
  EXPECT_FALSE(HasLatinX("deux cas exige"));
  for (const Steps& steps : EveryPress()) {
    for (const Writing& writing : EveryWriting(steps.eastern_digits)) {
      const std::string language(LanguageCode(writing.language));
      for (const Step& step : steps.list) {
        const std::string sentence = Sentence(step, writing);
        SCOPED_TRACE(language + " " + std::string(NotationName(writing.notation)) + ": " +
                     sentence);
        EXPECT_FALSE(sentence.empty());
        EXPECT_FALSE(HasPlaceholder(sentence));
        if (step.kind == StepKind::Error || step.kind == StepKind::NothingToConvert ||
            step.kind == StepKind::Converted) {
          continue;  // words and typed texts as they came
        }
        EXPECT_EQ(sentence.find_first_of("[]"), std::string::npos);
        if (writing.notation == Notation::Mashriq) {
          // The Latin x of the words and formulas is the Mashriq's س.
          EXPECT_FALSE(HasLatinX(sentence));
        } else if (writing.notation != Notation::Mashriq) {
          EXPECT_FALSE(NamesSeen(sentence));
        }
        if (writing.notation == Notation::Maghreb) {
          EXPECT_FALSE(HasDecimalPoint(sentence));
        }
      }
    }
  }
}

// A failed press's error in each language: the French line says the
// message's French once it has one, its English until then.
TEST(StepWriting, WritesTheErrorInTheLinesLanguage) {
  const Step both{StepKind::Error, {"خطأ: قسمة على صفر", "Error: Division by zero"}};
  const Step three{StepKind::Error,
                   {"خطأ: قسمة على صفر", "Error: Division by zero", "Erreur\u00A0: division par zéro"}};
  const struct {
    const Step& step;
    Language language;
    const char* sentence;
  } cases[] = {
      {both, Language::Arabic, "خطأ: قسمة على صفر"},
      {both, Language::English, "Error: Division by zero"},
      {both, Language::French, "Error: Division by zero"},
      {three, Language::French, "Erreur\u00A0: division par zéro"},
      {three, Language::English, "Error: Division by zero"},
  };
  for (const auto& c : cases) {
    for (int notation = 0; notation < kNotationCount; ++notation) {
      EXPECT_EQ(Sentence(c.step, {c.language, static_cast<Notation>(notation), true}), c.sentence);
    }
  }
}

TEST(StepLines, PutTheSecondLanguageUnderTheFirst) {
  using L = Language;
  using N = Notation;
  const struct {
    L language;
    N notation;
    std::optional<L> second;
    std::vector<Writing> lines;
  } cases[] = {
      // As the steps have always read: the English under the Arabic keeps x.
      {L::Arabic, N::Mashriq, L::English, {{L::Arabic, N::Mashriq, true}, {L::English, N::International, true}}},
      {L::Arabic, N::Mashriq, L::French, {{L::Arabic, N::Mashriq, true}, {L::French, N::Maghreb, true}}},
      // A notation chosen apart from the language holds for both lines.
      {L::Arabic, N::Maghreb, L::English, {{L::Arabic, N::Maghreb, true}, {L::English, N::Maghreb, true}}},
      {L::French, N::Maghreb, L::Arabic, {{L::French, N::Maghreb, true}, {L::Arabic, N::Maghreb, true}}},
      {L::English, N::Mashriq, L::Arabic, {{L::English, N::Mashriq, true}, {L::Arabic, N::Mashriq, true}}},
      // No second line, or one in the first's language.
      {L::French, N::Maghreb, std::nullopt, {{L::French, N::Maghreb, true}}},
      {L::English, N::International, L::English, {{L::English, N::International, true}}},
  };
  for (const auto& c : cases) {
    const std::vector<Writing> lines = StepLines(c.language, c.notation, c.second, true);
    ASSERT_EQ(lines.size(), c.lines.size()) << LanguageCode(c.language);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      EXPECT_EQ(lines[i].language, c.lines[i].language) << LanguageCode(c.language) << i;
      EXPECT_EQ(lines[i].notation, c.lines[i].notation) << LanguageCode(c.language) << i;
      EXPECT_TRUE(lines[i].eastern);
    }
  }
}

// The copy in the steps' lines: a French interface with Arabic under it.
TEST(StepLines, GiveTheCopyItsLanguages) {
  const Outcome roots = Solve(PanelId::Absolute, {"1", "2", "-3", "0", "2"});
  const std::string text = ResultsText(
      roots.steps, {}, StepLines(Language::French, Notation::Maghreb, Language::Arabic, false));
  EXPECT_EQ(Marked(text),
            "L’équation␣: |2x − 3| = 2\nEnsemble des solutions␣: S = {2,5 ; 0,5}\n\n"
            "المعادلة: ⟨|⁀2x␣−␣3|⁀␣=␣2⟩\nمجموعة الحل: ⟨{2,5␣;␣0,5}⟩\n");
  const Outcome logs = Solve(PanelId::Logarithmic, {"1", "0", "1", "1", "10", "", "10", "3"});
  const std::vector<ExactAnswer> answers = {{logs.answer[0], logs.answer.Exact(0)},
                                            {logs.answer[1], logs.answer.Exact(1)}};
  const std::string exact = ResultsText(
      logs.steps, answers, StepLines(Language::French, Notation::Maghreb, Language::Arabic, false));
  EXPECT_NE(exact.find("Réponse exacte\u00A0: (-1 + sqrt(13))/2\n\n"), std::string::npos) << exact;
  EXPECT_TRUE(Marked(exact).ends_with("الإجابة الدقيقة: ⟨(-1 + sqrt(13))/2⟩\n")) << Marked(exact);
}

// The steps window keeps the Maghreb's sets whole on a line, as it keeps the
// International's.
TEST(StepWriting, KeepsTheMaghrebsSetsWhole) {
  EXPECT_EQ(Marked(KeepFormulasWhole("Ensemble des solutions\u00A0: S = {2,5 ; 0,5} ou")),
            "Ensemble des solutions␣: S␣=␣{2,5␣;␣0,5} ou");
}

}  // namespace
}  // namespace plandrix
