#include "math/layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

namespace plandrix {
namespace {

// Every character 10 wide at the sentence's size, 7 tall and 2 deep, x 5
// tall; an exponent's level at 0.7 of that, the next at 0.5.
class FakeMetrics : public MathMetrics {
 public:
  RunSize Measure(std::string_view text, MathFace, int level) const override {
    const double scale = level == 0 ? 1.0 : level == 1 ? 0.7 : 0.5;
    double characters = 0;
    for (char c : text) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    const double ascent = text == "x" ? 5 : 7;
    return {10 * characters * scale, ascent * scale, 2 * scale};
  }
};

const FakeMetrics kMetrics;

constexpr Notation kNotations[] = {Notation::Mashriq, Notation::International, Notation::Maghreb};

struct Placed {
  double left, right, top, bottom, baseline;
};

// The run of text, where it is drawn.
std::optional<Placed> RunOf(const MathBox& box, std::string_view text) {
  for (const MathItem& item : box.items) {
    if (item.kind != MathItem::Kind::Run || item.text != text) continue;
    const RunSize size = kMetrics.Measure(item.text, item.face, item.level);
    return Placed{item.x, item.x + size.width, item.y - size.ascent, item.y + size.descent, item.y};
  }
  return std::nullopt;
}

std::vector<MathItem> Lines(const MathBox& box) {
  std::vector<MathItem> lines;
  for (const MathItem& item : box.items) {
    if (item.kind == MathItem::Kind::Line) lines.push_back(item);
  }
  return lines;
}

MathBox Laid(std::string_view formula, Notation notation, bool eastern = false) {
  return LayOutFormula(formula, notation, eastern, kMetrics);
}

// Every run inside the box's bounds.
void ExpectInside(const MathBox& box) {
  for (const MathItem& item : box.items) {
    if (item.kind != MathItem::Kind::Run) continue;
    const RunSize size = kMetrics.Measure(item.text, item.face, item.level);
    EXPECT_GE(item.x, -1e-9) << item.text;
    EXPECT_LE(item.x + size.width, box.width + 1e-9) << item.text;
    EXPECT_GE(item.y - size.ascent, -box.ascent - 1e-9) << item.text;
    EXPECT_LE(item.y + size.descent, box.descent + 1e-9) << item.text;
  }
}

TEST(MathLayout, RaisesTheExponentOnTheReadingSideOfItsEnd) {
  for (Notation notation : kNotations) {
    const bool arabic = notation == Notation::Mashriq;
    SCOPED_TRACE(NotationName(notation));
    const MathBox box = Laid("2^x = 8^1", notation);
    ExpectInside(box);
    const Placed base = *RunOf(box, "2");
    const Placed exponent = *RunOf(box, arabic ? "س" : "x");
    // Above: its foot over the base's baseline, its top over the base's.
    EXPECT_LT(exponent.bottom, base.baseline);
    EXPECT_LT(exponent.top, base.top);
    // Beside: after the base in reading order, so at its left in Arabic.
    if (arabic) {
      EXPECT_LE(exponent.right, base.left);
    } else {
      EXPECT_GE(exponent.left, base.right);
    }
    // The first term stands where reading starts.
    EXPECT_EQ(arabic ? base.right > RunOf(box, "8")->right : base.left < RunOf(box, "8")->left,
              true);
  }
}

TEST(MathLayout, AFractionsBarSpansTheWiderOfItsParts) {
  const struct {
    const char* formula;
    const char* numerator;
    const char* denominator;
  } cases[] = {
      {"12345 ÷ 2", "12345", "2"},
      {"2 ÷ 12345", "2", "12345"},
      {"7/2", "7", "2"},
  };
  for (Notation notation : kNotations) {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.formula);
      const MathBox box = Laid(c.formula, notation);
      ExpectInside(box);
      const std::vector<MathItem> lines = Lines(box);
      ASSERT_EQ(lines.size(), 1u);
      const MathItem& bar = lines[0];
      const Placed top = *RunOf(box, c.numerator);
      const Placed bottom = *RunOf(box, c.denominator);
      for (const Placed& part : {top, bottom}) {
        EXPECT_LE(bar.x, part.left);
        EXPECT_GE(bar.x2, part.right);
      }
      EXPECT_LT(top.bottom, bar.y);
      EXPECT_GT(bottom.top, bar.y);
      // Centred: each part as far from one end of the bar as from the other.
      EXPECT_NEAR(top.left - bar.x, bar.x2 - top.right, 1e-9);
      EXPECT_NEAR(bottom.left - bar.x, bar.x2 - bottom.right, 1e-9);
    }
  }
}

TEST(MathLayout, TheRadicalCoversItsRadicandAndOpensOnTheReadingSide) {
  for (Notation notation : kNotations) {
    const bool arabic = notation == Notation::Mashriq;
    SCOPED_TRACE(NotationName(notation));
    const MathBox box = Laid("√D", notation);
    ExpectInside(box);
    const Placed radicand = *RunOf(box, arabic ? "Δ" : "D");
    const std::vector<MathItem> lines = Lines(box);
    ASSERT_FALSE(lines.empty());
    // The bar: the one level stroke, over the radicand from end to end.
    const auto bar = std::find_if(lines.begin(), lines.end(),
                                  [](const MathItem& line) { return line.y == line.y2; });
    ASSERT_NE(bar, lines.end());
    EXPECT_LT(bar->y, radicand.top);
    EXPECT_LE(std::min(bar->x, bar->x2), radicand.left);
    EXPECT_GE(std::max(bar->x, bar->x2), radicand.right);
    // The sign's other strokes stand before the radicand in reading order.
    for (const MathItem& line : lines) {
      if (line.y == line.y2) continue;
      for (double x : {line.x, line.x2}) {
        if (arabic) {
          EXPECT_GE(x, radicand.right);
        } else {
          EXPECT_LE(x, radicand.left);
        }
      }
    }
  }
}

// Numbers keep their digits' order, their sign before them in reading order;
// the rest of the formula reads the language's way.
TEST(MathLayout, NumbersKeepTheirOrderAndTheirSignLeadsThem) {
  const struct {
    const char* formula;
    Notation notation;
    bool eastern;
    std::vector<std::string> left_to_right;  // the runs as they stand on the line
  } cases[] = {
      {"x = -12", Notation::Mashriq, false, {"12", "−", "=", "س"}},
      {"x = -12", Notation::International, false, {"x", "=", "−", "12"}},
      {"x > 1.5", Notation::Mashriq, true, {"١٫٥", "<", "س"}},
      {"x ≤ 1.5", Notation::Mashriq, false, {"1.5", "≥", "س"}},
      {"x = 0.8(3)", Notation::Mashriq, true, {"٠٫٨", "٣", "=", "س"}},
      {"-3x = 2", Notation::Mashriq, false, {"2", "=", "س", "(", "3", "−", ")"}},
      {"{4, -1}", Notation::Mashriq, true, {"{", "١", "−", "،", "٤", "}"}},
      {"-3 1/2", Notation::Mashriq, false, {"1", "3", "−"}},
      {"2·4 − 3", Notation::Mashriq, true, {"٣", "−", "٤", "×", "٢"}},
      // Left to right, x, the signs unmirrored, the Latin digits whatever
      // the press was typed in; the Maghreb's comma and semicolon.
      {"x > 1.5", Notation::International, true, {"x", ">", "1.5"}},
      {"x ≤ 1.5", Notation::Maghreb, true, {"x", "≤", "1,5"}},
      {"{4, -1}", Notation::Maghreb, false, {"{", "4", ";", "−", "1", "}"}},
      {"-3x = 2", Notation::Maghreb, false, {"−", "3", "x", "=", "2"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.formula);
    const MathBox box = Laid(c.formula, c.notation, c.eastern);
    ExpectInside(box);
    double previous = -1;
    for (const std::string& text : c.left_to_right) {
      const std::optional<Placed> run = RunOf(box, text);
      ASSERT_TRUE(run) << text;
      EXPECT_GT(run->left, previous) << text;
      previous = run->left;
    }
  }
}

// {1 ; 2,5} must not read as {1, 2, 5}: the semicolon stands apart from the
// member before it, the decimal comma inside its number's run.
TEST(MathLayout, TheMaghrebsSetKeepsItsSeparatorApartFromItsDecimalComma) {
  const MathBox box = Laid("{1, 2.5}", Notation::Maghreb);
  ExpectInside(box);
  const Placed one = *RunOf(box, "1");
  const Placed separator = *RunOf(box, ";");
  const Placed number = *RunOf(box, "2,5");
  EXPECT_GT(separator.left - one.right, 0);
  EXPECT_GT(number.left - separator.right, 0);
  EXPECT_FALSE(RunOf(box, ","));
}

TEST(MathLayout, ALogarithmsBaseIsLoweredAfterItsName) {
  for (Notation notation : kNotations) {
    const bool arabic = notation == Notation::Mashriq;
    SCOPED_TRACE(NotationName(notation));
    const MathBox box = Laid("log₂(8)", notation);
    ExpectInside(box);
    const Placed name = *RunOf(box, arabic ? "لو" : "log");
    const Placed base = *RunOf(box, "2");
    const Placed argument = *RunOf(box, "8");
    EXPECT_GT(base.baseline, name.baseline);
    if (arabic) {
      EXPECT_LE(base.right, name.left);
      EXPECT_LT(argument.right, base.left);
    } else {
      EXPECT_GE(base.left, name.right);
      EXPECT_GT(argument.left, base.right);
    }
  }
}

TEST(MathLayout, BracketsAndBarsGrowAroundAFraction) {
  const MathBox box = Laid("ln(2 ÷ 8)", Notation::International);
  int brackets = 0;
  const Placed numerator = *RunOf(box, "2");
  const Placed denominator = *RunOf(box, "8");
  for (const MathItem& item : box.items) {
    if (item.kind != MathItem::Kind::Bracket) continue;
    ++brackets;
    EXPECT_LT(item.y, numerator.top);
    EXPECT_GT(item.y2, denominator.bottom);
  }
  EXPECT_EQ(brackets, 2);
  const MathBox bars = Laid("|2 ÷ 8|", Notation::Mashriq);
  for (const MathItem& line : Lines(bars)) {
    if (line.x != line.x2) continue;  // the fraction's bar
    EXPECT_LT(line.y, RunOf(bars, "2")->top);
    EXPECT_GT(line.y2, RunOf(bars, "8")->bottom);
  }
  EXPECT_EQ(Lines(bars).size(), 3u);
}

}  // namespace
}  // namespace plandrix
