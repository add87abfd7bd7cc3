#include "math/mathml.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/math/presses.h"
#include "support/writings.h"

namespace plandrix {
namespace {

// Whether text is well-formed markup: every element closed in order, every
// attribute quoted, no bare & or < in text. Returns what is wrong, or "".
std::string MarkupFault(std::string_view text) {
  std::vector<std::string> open;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '&') {
      const std::size_t end = text.find(';', i);
      const std::string_view entity =
          text.substr(i, end == std::string_view::npos ? 1 : end - i + 1);
      if (entity != "&amp;" && entity != "&lt;" && entity != "&gt;" && entity != "&quot;") {
        return "a bare & at " + std::to_string(i);
      }
      continue;
    }
    if (text[i] == '>') return "a bare > at " + std::to_string(i);
    if (text[i] != '<') continue;
    const std::size_t end = text.find('>', i);
    if (end == std::string_view::npos) return "an unclosed tag";
    std::string_view tag = text.substr(i + 1, end - i - 1);
    i = end;
    if (tag.find('<') != std::string_view::npos) return "a < inside a tag";
    std::size_t quotes = 0;
    for (char c : tag) quotes += c == '"';
    if (quotes % 2 != 0) return "an unquoted attribute in <" + std::string(tag) + ">";
    if (tag.starts_with('/')) {
      if (open.empty() || open.back() != tag.substr(1))
        return "</" + std::string(tag.substr(1)) + "> closes nothing open";
      open.pop_back();
    } else {
      open.emplace_back(tag.substr(0, tag.find(' ')));
    }
  }
  return open.empty() ? "" : "<" + open.back() + "> is left open";
}

// The elements of markup, by name.
std::multiset<std::string> Elements(std::string_view text) {
  std::multiset<std::string> names;
  for (std::size_t i = text.find('<'); i != std::string_view::npos; i = text.find('<', i + 1)) {
    if (text[i + 1] == '/') continue;
    const std::size_t end = text.find_first_of(" >", i);
    names.emplace(text.substr(i + 1, end - i - 1));
  }
  return names;
}

// What a pupil could misread: each formula as MathML, the numbers' signs before
// their digits, the products written so that they cannot read otherwise.
TEST(FormulaMathML, WritesEachFormulaSoThatItCannotBeMisread) {
  const struct {
    const char* formula;
    Notation notation;
    bool eastern;
    const char* mathml;
  } cases[] = {
      // −2x = 2 must not read 2 − س = 2: the negative factor is bracketed.
      {"-2x = 2", Notation::Mashriq, false,
       "<math dir=\"rtl\"><mrow><mrow><mrow><mo fence=\"true\" "
       "form=\"prefix\">(</mo><mrow><mo>−</mo>"
       "<mn>2</mn></mrow><mo fence=\"true\" "
       "form=\"postfix\">)</mo></mrow><mi>س</mi></mrow><mo>=</mo>"
       "<mn>2</mn></mrow></math>"},
      {"-2x = 2", Notation::International, false,
       "<math><mrow><mrow><mrow><mo>−</mo><mn>2</mn></mrow><mi>x</mi></mrow><mo>=</mo><mn>2</mn>"
       "</mrow></math>"},
      // The powers are raised, not written as ^ between two numbers.
      {"2^x = 8^1", Notation::Mashriq, false,
       "<math "
       "dir=\"rtl\"><mrow><msup><mn>2</mn><mi>س</mi></msup><mo>=</mo><msup><mn>8</mn><mn>1</mn>"
       "</msup></mrow></math>"},
      // The quadratic's root: a fraction, the radical over Δ, Arabic letters.
      {"x = (−B ± √D) ÷ (2·A)", Notation::Mashriq, false,
       "<math dir=\"rtl\"><mrow><mi>س</mi><mo>=</mo><mfrac><mrow><mrow><mo>−</mo><mi>ب</mi></mrow>"
       "<mo>±</mo><msqrt><mi>Δ</mi></msqrt></mrow><mrow><mn>2</mn><mi>أ</mi></mrow></mfrac></mrow>"
       "</math>"},
      // Between two numbers the product is ×, never a dot beside Eastern digits.
      {"|2·4 − 3|", Notation::Mashriq, true,
       "<math dir=\"rtl\"><mrow><mo fence=\"true\" form=\"prefix\">|</mo><mrow><mrow><mn>٢</mn>"
       "<mo>×</mo><mn>٤</mn></mrow><mo>−</mo><mn>٣</mn></mrow><mo fence=\"true\" "
       "form=\"postfix\">|</mo></mrow></math>"},
      // Sets with the Arabic comma, each sign before its number.
      {"{4, -1}", Notation::Mashriq, true,
       "<math dir=\"rtl\"><mrow><mo fence=\"true\" form=\"prefix\">{</mo><mrow><mn>٤</mn><mo "
       "separator=\"true\">،</mo><mrow><mo>−</mo><mn>١</mn></mrow></mrow><mo fence=\"true\" "
       "form=\"postfix\">}</mo></mrow></math>"},
      {"{4, -1}", Notation::International, false,
       "<math><mrow><mo fence=\"true\" form=\"prefix\">{</mo><mrow><mn>4</mn><mo "
       "separator=\"true\">,</mo><mrow><mo>−</mo><mn>1</mn></mrow></mrow><mo fence=\"true\" "
       "form=\"postfix\">}</mo></mrow></math>"},
      // "3 1/2": the whole beside its fraction, stacked; the sign before both.
      {"-3 1/2", Notation::Mashriq, false,
       "<math "
       "dir=\"rtl\"><mrow><mrow><mo>−</mo><mn>3</mn></mrow><mfrac><mn>1</mn><mn>2</mn></mfrac>"
       "</mrow></math>"},
      // The "3 1/2" steps: one direction, fractions stacked, × between numbers.
      {"3 + 1/2 = (3·2 + 1)/2 = 7/2", Notation::Mashriq, false,
       "<math dir=\"rtl\"><mrow><mn>3</mn><mo>+</mo><mfrac><mn>1</mn><mn>2</mn></mfrac><mo>=</mo>"
       "<mfrac><mrow><mrow><mn>3</mn><mo>×</mo><mn>2</mn></mrow><mo>+</mo><mn>1</mn></mrow><mn>2</"
       "mn>"
       "</mfrac><mo>=</mo><mfrac><mn>7</mn><mn>2</mn></mfrac></mrow></math>"},
      // The check's power is raised, so 2^3.00000000000001 cannot read as 3² = 8.
      {"2^3.00000000000001", Notation::Mashriq, false,
       "<math dir=\"rtl\"><msup><mn>2</mn><mn>3.00000000000001</mn></msup></math>"},
      // (-2 ± 6) ÷ 2: the sign stays with its 2, the division stacked.
      {"(-2 ± 6) ÷ 2", Notation::Mashriq, false,
       "<math dir=\"rtl\"><mfrac><mrow><mrow><mo>−</mo><mn>2</mn></mrow><mo>±</mo><mn>6</mn></mrow>"
       "<mn>2</mn></mfrac></math>"},
      // A logarithm's base lowered, ln as Arabic writes it.
      {"log₂(x) = ln(8)", Notation::Mashriq, false,
       "<math dir=\"rtl\"><mrow><mrow><msub><mi>لو</mi><mn>2</mn></msub><mo>⁡</mo><mrow><mo "
       "fence=\"true\" form=\"prefix\">(</mo><mi>س</mi><mo fence=\"true\" form=\"postfix\">)</mo>"
       "</mrow></mrow><mo>=</mo><mrow><mi>لوهـ</mi><mo>⁡</mo><mrow><mo fence=\"true\" "
       "form=\"prefix\">(</mo><mn>8</mn><mo fence=\"true\" form=\"postfix\">)</mo></mrow></mrow>"
       "</mrow></math>"},
      // A recurring group keeps its place after the digits in either direction.
      {"0.8(3)", Notation::Mashriq, true,
       "<math dir=\"rtl\"><mrow dir=\"ltr\"><mn>٠٫٨</mn><mover accent=\"true\"><mn>٣</mn><mo>‾</mo>"
       "</mover></mrow></math>"},
      // The Maghreb's decimal comma, and its set's semicolon, so that
      // {1 ; 2,5} cannot read as {1, 2, 5}; left to right, x as x.
      {"{1, 2.5}", Notation::Maghreb, false,
       "<math><mrow><mo fence=\"true\" form=\"prefix\">{</mo><mrow><mn>1</mn><mo "
       "separator=\"true\">;</mo><mn>2,5</mn></mrow><mo fence=\"true\" "
       "form=\"postfix\">}</mo></mrow></math>"},
      {"x > 1.5", Notation::Maghreb, false,
       "<math><mrow><mi>x</mi><mo>&gt;</mo><mn>1,5</mn></mrow></math>"},
      {"x > 1.5", Notation::International, false,
       "<math><mrow><mi>x</mi><mo>&gt;</mo><mn>1.5</mn></mrow></math>"},
      // Eastern digits are the Mashriq's only; log and ln keep their Latin names.
      {"log₂(x) = ln(8)", Notation::Maghreb, true,
       "<math><mrow><mrow><msub><mi>log</mi><mn>2</mn></msub><mo>⁡</mo><mrow><mo "
       "fence=\"true\" form=\"prefix\">(</mo><mi>x</mi><mo fence=\"true\" form=\"postfix\">)</mo>"
       "</mrow></mrow><mo>=</mo><mrow><mi>ln</mi><mo>⁡</mo><mrow><mo fence=\"true\" "
       "form=\"prefix\">(</mo><mn>8</mn><mo fence=\"true\" form=\"postfix\">)</mo></mrow></mrow>"
       "</mrow></math>"},
      // Only the Mashriq's brackets a negative factor: −2x reads so left to right.
      {"-2x = 2.5", Notation::Maghreb, false,
       "<math><mrow><mrow><mrow><mo>−</mo><mn>2</mn></mrow><mi>x</mi></mrow><mo>=</mo><mn>2,5</mn>"
       "</mrow></math>"},
      {"0.8(3)", Notation::Maghreb, false,
       "<math><mrow dir=\"ltr\"><mn>0,8</mn><mover accent=\"true\"><mn>3</mn><mo>‾</mo>"
       "</mover></mrow></math>"},
      // What cannot be read is shown as it is, escaped.
      {"x < (2", Notation::International, false, "<math><mtext>x &lt; (2</mtext></math>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.formula);
    const std::string mathml = FormulaMathML(c.formula, c.notation, c.eastern);
    EXPECT_EQ(mathml, c.mathml);
    EXPECT_EQ(MarkupFault(mathml), "");
  }
}

// Each step kind's sentence, in each language and notation: well formed,
// every formula a <math> element right to left in the Mashriq's notation
// only, and the kind's own structures.
TEST(StepHtml, EveryKindIsWellFormedAndOfItsShape) {
  const struct {
    StepKind kind;
    std::vector<std::string> elements;
  } shapes[] = {
      {StepKind::TakeLogarithms, {"msup", "mfrac"}},
      {StepKind::Quadratic, {"msup"}},
      {StepKind::QuadraticRoots, {"mfrac", "msqrt"}},
      {StepKind::CombineLogs, {"msub"}},
      {StepKind::Division, {"mfrac"}},
      {StepKind::Improper, {"mfrac"}},
      {StepKind::RemoveGroup, {"mover"}},
      {StepKind::Reduce, {"mfrac"}},
  };
  std::set<StepKind> seen;
  for (const Steps& steps : EveryPress()) {
    for (const Step& step : steps.list) {
      seen.insert(step.kind);
      for (const Writing& writing : EveryWriting(steps.eastern_digits)) {
        const std::string html = StepHtml(step, writing);
        SCOPED_TRACE(html);
        EXPECT_EQ(MarkupFault(html), "");
        const std::multiset<std::string> elements = Elements(html);
        const std::size_t maths = elements.count("math");
        const std::string rtl = "<math dir=\"rtl\">";
        std::size_t rtls = 0;
        for (std::size_t at = html.find(rtl); at != std::string::npos;
             at = html.find(rtl, at + 1)) {
          ++rtls;
        }
        EXPECT_EQ(rtls, writing.notation == Notation::Mashriq ? maths : 0);
        // The Mashriq's letters in its formulas only, whatever the words.
        EXPECT_EQ(
            html.find("<mi>س</mi>") != std::string::npos && writing.notation != Notation::Mashriq,
            false);
        EXPECT_EQ(
            html.find("<mi>x</mi>") != std::string::npos && writing.notation == Notation::Mashriq,
            false);
        EXPECT_EQ(elements.count("mtext"), 0u) << "a formula left unread";
        for (const auto& shape : shapes) {
          if (shape.kind != step.kind) continue;
          for (const std::string& element : shape.elements) {
            EXPECT_GT(elements.count(element), 0u) << element;
          }
        }
      }
    }
  }
  for (std::size_t kind = 0; kind < kStepKinds; ++kind) {
    EXPECT_TRUE(seen.count(static_cast<StepKind>(kind))) << "no press records " << kind;
  }
}

TEST(StepHtml, EscapesWordsAndIsolatesTypedTexts) {
  const Step converted{StepKind::Converted, {"0.5", "1/2"}};
  EXPECT_EQ(StepHtml(converted, {Language::Arabic, Notation::Mashriq, true}),
            "إذن <bdi dir=\"ltr\">٠٫٥</bdi><math dir=\"rtl\"><mo>=</mo></math><bdi "
            "dir=\"ltr\">١/٢</bdi>");
  // Eastern digits are the Mashriq's: an Arabic sentence in the Maghreb's
  // notation keeps the Latin ones with its decimal comma, its formula left
  // to right.
  EXPECT_EQ(StepHtml(converted, {Language::Arabic, Notation::Maghreb, true}),
            "إذن <bdi dir=\"ltr\">0,5</bdi><math><mo>=</mo></math><bdi dir=\"ltr\">1/2</bdi>");
  EXPECT_EQ(StepHtml(converted, {Language::French, Notation::Mashriq, true}),
            "Donc <bdi dir=\"ltr\">٠٫٥</bdi><math dir=\"rtl\"><mo>=</mo></math><bdi "
            "dir=\"ltr\">١/٢</bdi>");
  const Step error{StepKind::Error, {"خطأ", "a < b & c"}};
  EXPECT_EQ(StepHtml(error, {Language::English, Notation::International, false}),
            "a &lt; b &amp; c");
}

}  // namespace
}  // namespace plandrix
