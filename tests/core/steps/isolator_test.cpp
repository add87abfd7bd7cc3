#include "steps/isolator.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "support/marks.h"

namespace plandrix {
namespace {

struct Case {
  const char* name;
  const char* formula;
  bool eastern;
  const char* written;
};

// Only the numbers and the Latin names keep a left-to-right order of their
// own; everything else runs right to left with the Arabic sentence.
constexpr Case kFormulas[] = {
    {"coefficient, unknown and constant", "2x − 3 ≥ 0", false, "⟨2⟩س␣−␣⟨3⟩␣≥␣⟨0⟩"},
    {"a negative root keeps its sign", "x = -1", false, "س␣=␣⟨-1⟩"},
    {"a negative coefficient", "-2x = 2", false, "⟨-2⟩س␣=␣⟨2⟩"},
    {"a minus before a bracket is no number's sign", "-(2x − 3) = 5", false,
     "-⁀(⟨2⟩س␣−␣⟨3⟩)␣=␣⟨5⟩"},
    {"bars and a product at a negative value", "|2·(-1) − 3| = 5", false,
     "|⁀⟨2⟩·(⟨-1⟩)␣−␣⟨3⟩|⁀␣=␣⟨5⟩"},
    {"fifteen digits", "x = 0.666666666666667", false, "س␣=␣⟨0.666666666666667⟩"},
    {"an exponent form", "x = 1.5E-05", false, "س␣=␣⟨1.5E-05⟩"},
    {"a recurring group is part of its number", "x = 0.8(3)", false, "س␣=␣⟨0.8(3)⟩"},
    {"a fraction as a box shows it", "75/90 = 5/6", false, "⟨75/90⟩␣=␣⟨5/6⟩"},
    {"a bracket over a denominator", "(3·2 + 1)/2", false, "(⟨3⟩·⟨2⟩␣+␣⟨1⟩)/⁀⟨2⟩"},
    {"a set of roots", "{4, -1}", false, "{⟨4⟩,␣⟨-1⟩}"},
    {"log with a digit base", "log₂(x + 2) = log₂(8)", false, "لو₂(س␣+␣⟨2⟩)␣=␣لو₂(⟨8⟩)"},
    {"log with a written base", "log_(-2)(x)", false, "لو_(⟨-2⟩)(س)"},
    {"ln and Latin names", "x·ln(p^q ÷ t^u)", false, "س·لوهـ(⟨p⟩^⟨q⟩␣÷␣⟨t⟩^⟨u⟩)"},
    {"a root formula", "x = (−B ± √D) ÷ (2·A)", false, "س␣=␣(−⟨B⟩␣±␣√⟨D⟩)␣÷␣(⟨2⟩·⟨A⟩)"},
    {"a name with an index", "a1 + 2", false, "⟨a1⟩␣+␣⟨2⟩"},
    {"Eastern digits and separator", "x = -1.5", true, "س␣=␣⟨-١٫٥⟩"},
    {"Eastern digits already there", "x = ٣", false, "س␣=␣⟨٣⟩"},
    {"a minus sign U+2212 before a digit", "x = −3", false, "س␣=␣⟨−3⟩"},
    {"subtraction is no sign", "100x − 10x", false, "⟨100⟩س␣−␣⟨10⟩س"},
};

TEST(Isolator, WritesFormulasRightToLeftWithTheirNumbersIsolated) {
  for (const Case& c : kFormulas) {
    EXPECT_EQ(Marked(Isolator(c.eastern)(c.formula)), c.written) << c.name << ": " << c.formula;
  }
}

TEST(Isolator, KeepsATypedTextAsItsBoxShowsIt) {
  const Case typed[] = {
      {"letters are only letters", "3.5x", false, "⟨3.5x⟩"},
      {"a mixed number", "3    1/2", false, "⟨3␣␣␣␣1/2⟩"},
      {"Eastern digits", "0.25", true, "⟨٠٫٢٥⟩"},
      {"nothing typed", "", false, "⟨⟩"},
  };
  for (const Case& c : typed) {
    EXPECT_EQ(Marked(Isolator(c.eastern).Typed(c.formula)), c.written) << c.name;
  }
}

// A formula in each notation, in a sentence of each direction: isolated
// (⟨ ⟩ left to right, ⟪ ⟩ right to left) only where it reads the other way
// from the words; the Maghreb's decimal comma never beside a list's comma.
TEST(Isolator, WritesAFormulaInItsNotationIntoASentenceOfAnyLanguage) {
  const struct {
    Writing writing;
    const char* formula;
    const char* written;
  } cases[] = {
      {{Language::Arabic, Notation::Mashriq, false}, "{2.5, -1}", "{⟨2.5⟩,␣⟨-1⟩}"},
      {{Language::English, Notation::Mashriq, true}, "{2.5, -1}", "⟪{⟨٢٫٥⟩,␣⟨-١⟩}⟩"},
      {{Language::French, Notation::Mashriq, false}, "ln(x)", "⟪لوهـ(س)⟩"},
      {{Language::English, Notation::International, true}, "{2.5, -1}", "{2.5, -1}"},
      {{Language::French, Notation::Maghreb, false}, "{2.5, -1}", "{2,5 ; -1}"},
      {{Language::French, Notation::Maghreb, false}, "x = 0.8(3)", "x = 0,8(3)"},
      {{Language::English, Notation::Maghreb, false}, "x·ln(p^q ÷ t^u)", "x·ln(p^q ÷ t^u)"},
      // In an Arabic sentence, whole and unbroken: no-break blanks, joiners.
      {{Language::Arabic, Notation::Maghreb, true}, "{2.5, -1}", "⟨{2,5␣;␣-⁀1}⟩"},
      {{Language::Arabic, Notation::International, false}, "|2x − 3| = 5", "⟨|⁀2x␣−␣3|⁀␣=␣5⟩"},
      {{Language::Arabic, Notation::International, false}, "log₂(x)", "⟨log₂(x)⟩"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Marked(Isolator(c.writing)(c.formula)), c.written)
        << LanguageCode(c.writing.language) << " " << NotationName(c.writing.notation) << ": "
        << c.formula;
  }
  // A typed text keeps its own order: isolated in an Arabic sentence, its
  // digits Eastern in the Mashriq's notation only, its decimal mark the
  // Maghreb's comma there, as the Maghreb's boxes show it.
  EXPECT_EQ(Marked(Isolator(Writing{Language::Arabic, Notation::Maghreb, true}).Typed("0.25")),
            "⟨0,25⟩");
  EXPECT_EQ(Marked(Isolator(Writing{Language::Arabic, Notation::International, true}).Typed("0.25")),
            "⟨0.25⟩");
  EXPECT_EQ(Marked(Isolator(Writing{Language::French, Notation::Mashriq, true}).Typed("0.25")),
            "٠٫٢٥");
  EXPECT_EQ(Marked(Isolator(Writing{Language::English, Notation::Maghreb, true}).Typed("0,25")),
            "0,25");
}

// Random texts of the pieces formulas and typed boxes are made of.
std::vector<std::string> RandomTexts(int count) {
  static const char* const kPieces[] = {"0", "7", "٣", ".", "٫", "-", "−",   "+",  "E",   "e",
                                        "(", ")", "|", "/", " ", "x", "log", "ln", "a",   "Z",
                                        "₂", "²", "·", "÷", "≥", "{", "}",   ",",  "\xD9"};
  std::mt19937 random(12);
  std::uniform_int_distribution<std::size_t> piece(0, std::size(kPieces) - 1);
  std::uniform_int_distribution<int> length(0, 24);
  std::vector<std::string> texts;
  for (int i = 0; i < count; ++i) {
    std::string text;
    for (int n = length(random); n > 0; --n) text += kPieces[piece(random)];
    texts.push_back(text);
  }
  return texts;
}

// The text as it reads without the isolates, joiners and no-break spaces,
// with the unknown and the logarithms in Latin letters and the digits
// Western: what a formula means, however it is written.
std::string Meaning(std::string_view text) {
  static const std::pair<std::string_view, std::string_view> kReadings[] = {
      {"\u2066", ""}, {"\u2067", ""}, {"\u2069", ""}, {"\u2060", ""}, {"\u00A0", " "},
      {"لوهـ", "ln"}, {"لو", "log"},  {"س", "x"},     {"٫", "."},
      {"٠", "0"},     {"٣", "3"},     {"٧", "7"}};
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    bool read = false;
    for (auto [written, meant] : kReadings) {
      if (text.substr(i).starts_with(written)) {
        out += meant;
        i += written.size();
        read = true;
        break;
      }
    }
    if (!read) out += text[i++];
  }
  return out;
}

// Nothing of a formula or a typed text is lost, doubled or moved, and each
// isolate closes before the next one opens.
TEST(Isolator, WritesEveryCharacterOnceInOrderWithClosedIsolates) {
  for (const std::string& text : RandomTexts(5000)) {
    for (bool eastern : {false, true}) {
      const Isolator f(eastern);
      for (const std::string& written : {f(text), f.Typed(text)}) {
        EXPECT_EQ(Meaning(written), Meaning(text)) << text;
        int open = 0;
        for (std::size_t i = 0; i < written.size(); ++i) {
          if (written.compare(i, 3, "\u2066") == 0) ++open;
          if (written.compare(i, 3, "\u2069") == 0) --open;
          ASSERT_TRUE(open == 0 || open == 1) << text;
        }
        EXPECT_EQ(open, 0) << text;
      }
    }
  }
}

// The same in every language and notation: the Maghreb's formula means what
// MaghrebFormula makes of it, the others' what the text says; the isolates
// close in the order they opened.
TEST(Isolator, WritesEveryCharacterOnceInEveryNotation) {
  for (const std::string& text : RandomTexts(2000)) {
    for (int language = 0; language < kLanguageCount; ++language) {
      for (int notation = 0; notation < kNotationCount; ++notation) {
        const Writing writing{static_cast<Language>(language), static_cast<Notation>(notation),
                              notation == 0};
        const Isolator f(writing);
        const std::string meant =
            writing.notation == Notation::Maghreb ? MaghrebFormula(text) : text;
        const std::string written = f(text);
        EXPECT_EQ(Meaning(written), Meaning(meant)) << text;
        const std::string typed =
            writing.notation == Notation::Maghreb ? TypedInNotation(text, writing) : text;
        EXPECT_EQ(Meaning(f.Typed(text)), Meaning(typed)) << text;
        int open = 0;
        for (std::size_t i = 0; i < written.size(); ++i) {
          if (written.compare(i, 3, "\u2066") == 0 || written.compare(i, 3, "\u2067") == 0) ++open;
          if (written.compare(i, 3, "\u2069") == 0) --open;
          ASSERT_TRUE(open >= 0 && open <= 2) << text;
        }
        EXPECT_EQ(open, 0) << text;
      }
    }
  }
}

// A typed text changes only its decimal mark (the Maghreb's) and digits
// (the Mashriq's, when Eastern): "3.5x" and "1,5" stay letters and commas.
TEST(TypedInNotation, WritesOnlyTheNotationsDecimalMarkAndDigits) {
  const struct {
    Writing writing;
    const char* typed;
    const char* shown;
  } cases[] = {
      {{Language::French, Notation::Maghreb, true}, "-3.33333333333333", "-3,33333333333333"},
      {{Language::French, Notation::Maghreb, false}, "0.8(3) or 2,5 or 2.", "0,8(3) or 2,5 or 2."},
      {{Language::English, Notation::International, true}, "0.75", "0.75"},
      {{Language::English, Notation::Mashriq, true}, "0.75", "٠٫٧٥"},
      {{Language::Arabic, Notation::Mashriq, false}, "0.75", "0.75"},
  };
  for (const auto& c : cases) EXPECT_EQ(TypedInNotation(c.typed, c.writing), c.shown) << c.typed;
}

// {1 ; 2,5} is never {1, 2, 5}: each comma between members becomes " ; ",
// each point between digits a comma, and nothing else changes.
TEST(MaghrebFormula, SeparatesMembersFromTheDecimalComma) {
  const std::pair<const char*, const char*> cases[] = {
      {"{1, 2.5}", "{1 ; 2,5}"},
      {"{4, -1} ∪ {x > 1.5}", "{4 ; -1} ∪ {x > 1,5}"},
      {"x = 1.5E-05", "x = 1,5E-05"},
      {"2·0.5 − 3", "2·0,5 − 3"},
      {"x = 2.", "x = 2."},
      {"-3.(3)", "-3,(3)"},
  };
  for (const auto& [formula, written] : cases) EXPECT_EQ(MaghrebFormula(formula), written);
}

}  // namespace
}  // namespace plandrix
