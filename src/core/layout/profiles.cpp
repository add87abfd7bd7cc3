// The sheet as each language and notation shows it, made from the design's
// table: the words translated, the formulas' symbols the notation's, and in
// a left-to-right notation every place mirrored.
#include <algorithm>
#include <array>
#include <vector>

#include "i18n/translate.h"
#include "layout/layout.h"
#include "numtext/arabicscript.h"

namespace plandrix {
namespace {

// A formula's symbols in a left-to-right notation. The brackets turn round:
// mirrored, the one that opened a group now closes it. The lead loses its
// last character, which the design hides under the box beside it and which
// no box would cover once mirrored.
struct Symbol {
  std::string_view design;
  std::string_view left_to_right;
};
constexpr Symbol kSymbols[] = {
    {" س ", " x "}, {"د ( س) = 3", "f(x) ="}, {"لو", "log"}, {"لوهـ", "ln"}, {"(", ")"}, {")", "("},
};

std::string_view SymbolIn(std::string_view caption, Notation notation) {
  if (RightToLeft(notation)) return caption;
  for (const Symbol& symbol : kSymbols) {
    if (symbol.design == caption) return symbol.left_to_right;
  }
  return caption;
}

// The axis lines and the tick labels: the graph keeps its own orientation.
bool OfTheGraph(const ControlSpec& c) {
  return c.tick_axis != Axis::None || c.name == "Line1" || c.name == "Line2";
}

// The banners, whose captions the window's timers write later.
bool IsBanner(const ControlSpec& c) {
  for (std::string_view name : {"Label4", "Label5", "Label6", "Label16", "Label25"}) {
    if (c.name == name) return true;
  }
  return false;
}

Align Mirrored(Align align) {
  switch (align) {
    case Align::Left:
      return Align::Right;
    case Align::Right:
      return Align::Left;
    case Align::Centre:
      return Align::Centre;
  }
  return align;
}

void Mirror(ControlSpec& c) {
  if (c.kind == ControlKind::Line) {
    c.left = kDesignWidth - c.left;
    c.width = kDesignWidth - c.width;  // a line's x2
  } else {
    c.left = kDesignWidth - c.left - c.width;
  }
  c.align = Mirrored(c.align);
  // The front ends keep a caption clear of the sheet's right edge, where the
  // design's labels overhang; mirrored, they overhang the left edge, so the
  // label itself starts as far inside it.
  constexpr int kClear = kEdgeClearance * kTwipsPerPixel;
  if (c.kind == ControlKind::Label && c.left < kClear) {
    c.width -= kClear - c.left;
    c.left = kClear;
  }
}

void Shift(ControlSpec& c, int by) {
  c.left += by;
  if (c.kind == ControlKind::Line) c.width += by;  // a line's x2
}

ControlSpec In(const ControlSpec& design, Language language, Notation notation) {
  ControlSpec c = design;
  const bool arabic = language == Language::Arabic;
  if (!RightToLeft(notation)) {
    if (OfTheGraph(c)) {
      Shift(c, GraphShift(notation));
    } else {
      Mirror(c);
    }
  }
  if (!OfTheGraph(c)) {
    c.caption = Translate(SymbolIn(c.caption, notation), language);
    c.right_to_left = c.kind != ControlKind::TextBox && HasArabic(c.caption);
  }
  if (IsBanner(c)) c.right_to_left = arabic;
  if (c.kind == ControlKind::List) {
    c.right_to_left = arabic;
    c.align = arabic ? Align::Right : Align::Left;
  }
  c.role = Translate(c.role_arabic, language);
  return c;
}

using Sheet = std::vector<ControlSpec>;

Sheet SheetIn(Language language, Notation notation) {
  Sheet sheet;
  for (const ControlSpec& c : Controls()) sheet.push_back(In(c, language, notation));
  return sheet;
}

}  // namespace

int GraphShift(Notation notation) {
  if (RightToLeft(notation)) return 0;
  const auto axis = std::find_if(Controls().begin(), Controls().end(),
                                 [](const ControlSpec& c) { return c.name == "Line2"; });
  return kDesignWidth - 2 * axis->left;
}

std::span<const ControlSpec> ControlsFor(Language language, Notation notation) {
  // Every profile at once, on first use: nine small copies of the table.
  static const auto kSheets = EveryProfile<Sheet>(SheetIn);
  return kSheets[ProfileIndex(language, notation)];
}

}  // namespace plandrix
