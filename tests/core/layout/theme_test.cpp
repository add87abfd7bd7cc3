#include "layout/theme.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "layout/layout.h"

namespace plandrix {
namespace {

// The hue angle in degrees; none for a grey, which has no hue to keep.
std::optional<double> Hue(Rgb c) {
  const double r = c.r / 255.0, g = c.g / 255.0, b = c.b / 255.0;
  const double hi = std::max({r, g, b}), lo = std::min({r, g, b});
  if (hi - lo < 1e-9) return std::nullopt;
  double h = 0;
  if (hi == r) {
    h = std::fmod((g - b) / (hi - lo), 6.0);
  } else if (hi == g) {
    h = (b - r) / (hi - lo) + 2;
  } else {
    h = (r - g) / (hi - lo) + 4;
  }
  h *= 60;
  return h < 0 ? h + 360 : h;
}

std::string Hex(Rgb c) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%02X%02X%02X", c.r, c.g, c.b);
  return buf;
}

TEST(ContrastRatio, MeasuresAsTheGuidelinesDo) {
  struct Case {
    Rgb a, b;
    double ratio;
  };
  const Case cases[] = {
      {{0, 0, 0}, {255, 255, 255}, 21},
      {{255, 255, 255}, {0, 0, 0}, 21},  // either order
      {{0x77, 0x77, 0x77}, {0x77, 0x77, 0x77}, 1},
      {{0x76, 0x76, 0x76}, {255, 255, 255}, 4.54},  // the usual 4.5:1 grey
      {{0, 0, 255}, {255, 255, 255}, 8.59},         // blue's small weight
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(ContrastRatio(c.a, c.b), c.ratio, 0.01) << Hex(c.a) << " on " << Hex(c.b);
  }
}

bool HasText(const ControlSpec& c) {
  switch (c.kind) {
    case ControlKind::Label:
      return !c.caption.empty() && c.fore != c.back;
    case ControlKind::TextBox:
    case ControlKind::Button:
    case ControlKind::List:
      return true;
    case ControlKind::Line:
      return false;
  }
  return false;
}

// Every text of the white board, read at 7:1 or better against what lies
// beneath it: a label's ground is the sheet's own.
TEST(Whiteboard, EveryTextReadsAtSevenToOne) {
  for (const ControlSpec& spec : Controls()) {
    if (!HasText(spec)) continue;
    SCOPED_TRACE(std::string(spec.name) + " " + std::to_string(spec.index));
    EXPECT_TRUE(LightHasFore(spec.fore)) << Hex(spec.fore);
    EXPECT_TRUE(LightHasBack(spec.back)) << Hex(spec.back);
    const ControlSpec light = Themed(spec, Theme::Light);
    EXPECT_GE(ContrastRatio(light.fore, light.back), 7.0)
        << Hex(light.fore) << " on " << Hex(light.back);
  }
  const Rgb sheet = *InkOf(Ink::Sheet, Theme::Light);
  for (Ink ink : {Ink::Mark, Ink::Trace, Ink::Caption, Ink::Pole, Ink::BoxBorder}) {
    EXPECT_GE(ContrastRatio(*InkOf(ink, Theme::Light), sheet), 7.0) << static_cast<int>(ink);
  }
}

// Dark ink on a white sheet: the lines and the curve too.
TEST(Whiteboard, TheSheetIsWhiteAndItsLinesDark) {
  EXPECT_EQ(InkOf(Ink::Sheet, Theme::Light), (Rgb{0xFF, 0xFF, 0xFF}));
  for (const ControlSpec& spec : Controls()) {
    const ControlSpec light = Themed(spec, Theme::Light);
    if (spec.kind == ControlKind::Line) {
      EXPECT_TRUE(LightHasFore(spec.fore)) << spec.name;
      EXPECT_GE(ContrastRatio(light.fore, {0xFF, 0xFF, 0xFF}), 4.5) << spec.name;
    }
    if (spec.kind == ControlKind::Label) {
      EXPECT_EQ(light.back, (Rgb{0xFF, 0xFF, 0xFF}));
    }
  }
  // The curve is drawn in the canvas's green.
  EXPECT_GE(ContrastRatio(ForeOn({0x00, 0xFF, 0x00}, Theme::Light), {0xFF, 0xFF, 0xFF}), 7.0);
}

// Each colour keeps its role: text and lines keep their hue (only darker),
// and design colours that differ stay different, so the panels' boxes are
// still told apart.
TEST(Whiteboard, ColoursKeepTheirRoles) {
  std::vector<Rgb> backs, light_backs;
  for (const ControlSpec& spec : Controls()) {
    const ControlSpec light = Themed(spec, Theme::Light);
    if (const auto was = Hue(spec.fore); was && spec.fore != spec.back) {
      const auto now = Hue(light.fore);
      ASSERT_TRUE(now) << spec.name << " lost its hue";
      const double turn = std::abs(*was - *now);
      EXPECT_LE(std::min(turn, 360 - turn), 20.0) << spec.name << " " << Hex(light.fore);
    }
    if (spec.kind == ControlKind::TextBox || spec.kind == ControlKind::Button) {
      backs.push_back(spec.back);
      light_backs.push_back(light.back);
    }
  }
  for (std::size_t i = 0; i < backs.size(); ++i) {
    for (std::size_t j = 0; j < backs.size(); ++j) {
      EXPECT_EQ(backs[i] == backs[j], light_backs[i] == light_backs[j])
          << Hex(backs[i]) << " and " << Hex(backs[j]);
    }
  }
}

// The dark sheet is the design, unchanged; Label13 stays unseen on both.
TEST(Whiteboard, TheDarkThemeIsTheDesign) {
  for (const ControlSpec& spec : Controls()) {
    const ControlSpec dark = Themed(spec, Theme::Dark);
    EXPECT_EQ(dark.fore, spec.fore) << spec.name;
    EXPECT_EQ(dark.back, spec.back) << spec.name;
    if (spec.name == "Label13") {
      const ControlSpec light = Themed(spec, Theme::Light);
      EXPECT_EQ(light.fore, light.back);
    }
  }
  EXPECT_EQ(InkOf(Ink::Sheet, Theme::Dark), (Rgb{0, 0, 0}));
  EXPECT_FALSE(InkOf(Ink::BoxBorder, Theme::Dark));
}

}  // namespace
}  // namespace plandrix
