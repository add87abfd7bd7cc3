#include "layout/theme.h"

#include <algorithm>
#include <cmath>

namespace plandrix {
namespace {

struct Pair {
  Rgb design;
  Rgb light;
};

// Text and lines: each design ink darkened in its own hue until it reads at
// 7:1 or better on white and on its box.
constexpr Pair kLightFore[] = {
    {{0x00, 0x00, 0x00}, {0x00, 0x00, 0x00}},  // the boxes' text
    {{0x00, 0xFF, 0x00}, {0x00, 0x64, 0x00}},  // the symbols, the first banners, the curve
    {{0xC0, 0xC0, 0x00}, {0x5A, 0x5A, 0x00}},  // the axes and their ticks
    {{0x00, 0xC0, 0x00}, {0x00, 0x4D, 0x00}},  // "لو"
    {{0xC0, 0x00, 0x00}, {0x8B, 0x00, 0x00}},  // the exponential and logarithmic boxes' text
    {{0x80, 0xFF, 0xFF}, {0x00, 0x55, 0x55}},  // Label25
    {{0xC0, 0x00, 0xC0}, {0x80, 0x00, 0x80}},  // Label16
    {{0xFF, 0x80, 0x80}, {0xA0, 0x00, 0x00}},  // Label5
    {{0x00, 0x40, 0x00}, {0x00, 0x40, 0x00}},  // the help list
    {{0x80, 0x00, 0x80}, {0x80, 0x00, 0x80}},  // the separators
};

// Grounds: the black sheet turns white; the pastel boxes stay as they are,
// which is what tells the panels apart; the buttons' browns turn light.
constexpr Pair kLightBack[] = {
    {{0x00, 0x00, 0x00}, {0xFF, 0xFF, 0xFF}},  // the sheet and the labels
    {{0xFF, 0xE0, 0xC0}, {0xFF, 0xE0, 0xC0}},  // quadratic family
    {{0xFF, 0xC0, 0xC0}, {0xFF, 0xC0, 0xC0}},  // rational family
    {{0xC0, 0xFF, 0xFF}, {0xC0, 0xFF, 0xFF}},  // absolute-value equation
    {{0xFF, 0xFF, 0xC0}, {0xFF, 0xFF, 0xC0}},  // results, conversion
    {{0xC0, 0xFF, 0xC0}, {0xC0, 0xFF, 0xC0}},  // exponential and logarithmic
    {{0xFF, 0xC0, 0xFF}, {0xFF, 0xC0, 0xFF}},  // the help list
    {{0x80, 0x40, 0x00}, {0xE8, 0xC9, 0xA0}},  // the buttons
    {{0xC0, 0x40, 0x00}, {0xF4, 0xB8, 0x90}},  // the plot button
};

struct InkRow {
  Ink ink;
  std::optional<Rgb> dark;
  std::optional<Rgb> light;
};
constexpr InkRow kInks[] = {
    {Ink::Sheet, Rgb{0x00, 0x00, 0x00}, Rgb{0xFF, 0xFF, 0xFF}},
    // White dots stand out from the green curve on black; black ones on white.
    {Ink::Mark, Rgb{0xFF, 0xFF, 0xFF}, Rgb{0x00, 0x00, 0x00}},
    {Ink::MarkOutline, Rgb{0x00, 0x00, 0x00}, Rgb{0xFF, 0xFF, 0xFF}},
    {Ink::Pole, Rgb{0xC0, 0xC0, 0x00}, Rgb{0x5A, 0x5A, 0x00}},
    {Ink::Trace, Rgb{0xFF, 0xFF, 0xC0}, Rgb{0x60, 0x30, 0x00}},
    {Ink::Caption, Rgb{0x00, 0xFF, 0x00}, Rgb{0x00, 0x64, 0x00}},
    {Ink::BoxBorder, std::nullopt, Rgb{0x20, 0x20, 0x20}},
    {Ink::ButtonFocus, Rgb{0xFF, 0xFF, 0xC0}, Rgb{0x00, 0x00, 0x00}},
};

template <std::size_t N>
const Pair* Find(const Pair (&table)[N], Rgb design) {
  for (const Pair& pair : table) {
    if (pair.design == design) return &pair;
  }
  return nullptr;
}

double Linear(std::uint8_t channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(Rgb c) {
  return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b);
}

}  // namespace

std::optional<Rgb> InkOf(Ink ink, Theme theme) {
  for (const InkRow& row : kInks) {
    if (row.ink == ink) return theme == Theme::Light ? row.light : row.dark;
  }
  return std::nullopt;
}

bool LightHasFore(Rgb design) { return Find(kLightFore, design) != nullptr; }
bool LightHasBack(Rgb design) { return Find(kLightBack, design) != nullptr; }

Rgb ForeOn(Rgb design, Theme theme) {
  if (theme == Theme::Dark) return design;
  const Pair* pair = Find(kLightFore, design);
  return pair ? pair->light : design;
}

Rgb BackOn(Rgb design, Theme theme) {
  if (theme == Theme::Dark) return design;
  const Pair* pair = Find(kLightBack, design);
  return pair ? pair->light : design;
}

ControlSpec Themed(const ControlSpec& spec, Theme theme) {
  ControlSpec c = spec;
  const bool unseen = spec.fore == spec.back && spec.kind != ControlKind::Line;
  c.back = BackOn(spec.back, theme);
  c.fore = unseen ? c.back : ForeOn(spec.fore, theme);
  return c;
}

double ContrastRatio(Rgb a, Rgb b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace plandrix
