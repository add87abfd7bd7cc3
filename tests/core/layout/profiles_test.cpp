// The sheet in each language and notation: the same controls, mirrored in a
// left-to-right notation so that every formula reads left to right, the
// graph moved as one piece with positive x to the right.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "estimate.h"
#include "i18n/translate.h"
#include "layout/layout.h"
#include "plot/canvas.h"
#include "tsfile.h"

namespace plandrix {
namespace {

struct Profile {
  Language language;
  Notation notation;
};

std::string ProfileName(const testing::TestParamInfo<Profile>& info) {
  return std::string(LanguageCode(info.param.language)) + "_" +
         std::string(NotationName(info.param.notation));
}

std::vector<Profile> EveryProfile() {
  std::vector<Profile> profiles;
  for (int l = 0; l < kLanguageCount; ++l) {
    for (int n = 0; n < kNotationCount; ++n) {
      profiles.push_back({static_cast<Language>(l), static_cast<Notation>(n)});
    }
  }
  return profiles;
}

std::string Id(const ControlSpec& c) {
  std::string id(c.name);
  if (c.index >= 0) id.append("(").append(std::to_string(c.index)).append(")");
  return id;
}

bool HasArabic(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    auto byte = static_cast<unsigned char>(c);
    return byte >= 0xD8 && byte <= 0xDB;
  });
}

bool OfTheGraph(const ControlSpec& c) {
  return c.tick_axis != Axis::None || c.name == "Line1" || c.name == "Line2";
}

// How far a caption keeps from the sheet's sides, in twips.
constexpr int kClear = kEdgeClearance * kTwipsPerPixel;

// Mirrored, a label the mirror would put past the sheet's left edge starts
// clear of it instead.
bool CutAtTheLeft(const ControlSpec& design) {
  return design.kind == ControlKind::Label && !OfTheGraph(design) &&
         kDesignWidth - design.left - design.width < kClear;
}

struct Rect {
  int left, top, right, bottom;
};
bool Overlap(const Rect& a, const Rect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Where the window stands a tick label: centred on its unit as the notation's
// mapping places it, below the x axis or left of the y axis.
Rect TickAsPlaced(const ControlSpec& c, Notation notation) {
  Canvas canvas;
  canvas.SetScale(GraphScale(notation));
  const auto unit = static_cast<float>(c.tick_unit);
  const PixelPoint at =
      canvas.ToPixel(c.tick_axis == Axis::X ? UserPoint{unit, 0} : UserPoint{0, unit}, kDesignWidth,
                     kDesignHeight);
  const double left =
      c.tick_axis == Axis::X ? at.column - c.width / 2.0 : at.column - kTickBeside - c.width;
  const double top = c.tick_axis == Axis::X ? at.row + kTickBelow : at.row - c.height / 2.0;
  return {static_cast<int>(left), static_cast<int>(top), static_cast<int>(left) + c.width,
          static_cast<int>(top) + c.height};
}

Rect Placed(const ControlSpec& c, Notation notation) {
  if (c.tick_axis != Axis::None) return TickAsPlaced(c, notation);
  return {c.left, c.top, c.left + c.width, c.top + c.height};
}

const ControlSpec& Get(std::span<const ControlSpec> sheet, std::string_view name, int index = -1) {
  const auto c = std::find_if(sheet.begin(), sheet.end(), [&](const ControlSpec& spec) {
    return spec.name == name && spec.index == index;
  });
  if (c == sheet.end()) {
    ADD_FAILURE() << name << "(" << index << ") is missing";
    static const ControlSpec kNone;
    return kNone;
  }
  return *c;
}

class SheetProfile : public testing::TestWithParam<Profile> {
 protected:
  std::span<const ControlSpec> sheet() const {
    return ControlsFor(GetParam().language, GetParam().notation);
  }
  Notation notation() const { return GetParam().notation; }
  bool mirrored() const { return !RightToLeft(notation()); }
};

INSTANTIATE_TEST_SUITE_P(Profiles, SheetProfile, testing::ValuesIn(EveryProfile()), ProfileName);

// Translating and mirroring move and reword controls; they never add, drop,
// restack or restyle one, nor change the tab key's walk.
TEST_P(SheetProfile, HasTheDesignsControlsInItsOrder) {
  const auto design = Controls();
  ASSERT_EQ(sheet().size(), design.size());
  for (std::size_t i = 0; i < design.size(); ++i) {
    const ControlSpec& c = sheet()[i];
    const ControlSpec& d = design[i];
    SCOPED_TRACE(Id(d));
    EXPECT_EQ(c.name, d.name);
    EXPECT_EQ(c.index, d.index);
    EXPECT_EQ(c.kind, d.kind);
    EXPECT_EQ(c.layer, d.layer);
    EXPECT_EQ(c.focus, d.focus);
    EXPECT_EQ(c.box, d.box);
    EXPECT_EQ(c.control, d.control);
    EXPECT_EQ(c.fore, d.fore);
    EXPECT_EQ(c.back, d.back);
    EXPECT_EQ(c.font.family, d.font.family);
    EXPECT_EQ(c.font.points, d.font.points);
    EXPECT_EQ(c.line_width, d.line_width);
    EXPECT_EQ(c.top, d.top);
    EXPECT_EQ(c.height, d.height);
    EXPECT_EQ(c.tick_axis, d.tick_axis);
    EXPECT_EQ(c.tick_unit, d.tick_unit);
    if (c.kind != ControlKind::Line && !(mirrored() && CutAtTheLeft(d))) {
      EXPECT_EQ(c.width, d.width);
    }
    EXPECT_EQ(c.role_arabic, d.role_arabic);
    EXPECT_EQ(c.role_english, d.role_english);
  }
}

TEST_P(SheetProfile, PlacesAreTheDesignsOrTheirMirror) {
  const auto design = Controls();
  const int shift = GraphShift(notation());
  EXPECT_EQ(shift, mirrored() ? kDesignWidth - 2 * Get(design, "Line2").left : 0);
  for (std::size_t i = 0; i < design.size(); ++i) {
    const ControlSpec& c = sheet()[i];
    const ControlSpec& d = design[i];
    SCOPED_TRACE(Id(d));
    const bool line = d.kind == ControlKind::Line;
    if (!mirrored()) {
      EXPECT_EQ(c.left, d.left);
      EXPECT_EQ(c.width, d.width);
    } else if (OfTheGraph(d)) {
      // The graph moves as one piece: its own left and right stay.
      EXPECT_EQ(c.left, d.left + shift);
      if (line) {
        EXPECT_EQ(c.width, d.width + shift);
      }
    } else if (line) {
      EXPECT_EQ(c.left, kDesignWidth - d.left);
      EXPECT_EQ(c.width, kDesignWidth - d.width);
    } else {
      EXPECT_EQ(c.left + c.width, kDesignWidth - d.left);
      EXPECT_EQ(c.left, CutAtTheLeft(d) ? kClear : kDesignWidth - d.left - d.width);
    }
  }
}

enum Edge : unsigned { kLeftEdge = 1, kTopEdge = 2, kRightEdge = 4, kBottomEdge = 8 };

// The labels the design lets reach past the client area keep doing so, but
// for those past its right edge, which mirrored start inside the left one;
// everything else lies inside, the tick labels where the mapping stands them.
TEST_P(SheetProfile, EveryControlLiesInsideButTheDesignsOverhangs) {
  std::map<std::string, unsigned> beyond = {
      {"Label17", kTopEdge},
      {"Label13", kBottomEdge},
      {"Label27", kBottomEdge},
      {"Label34", kBottomEdge},
  };
  if (!mirrored()) {
    for (const char* name : {"Label4", "Label10", "Label12", "Label9", "Label11"}) {
      beyond[name] = kRightEdge;
    }
  }
  std::map<std::string, unsigned> found;
  for (const ControlSpec& c : sheet()) {
    Rect r{std::min(c.left, c.width), std::min(c.top, c.height), std::max(c.left, c.width),
           std::max(c.top, c.height)};
    if (c.kind != ControlKind::Line) r = {c.left, c.top, c.left + c.width, c.top + c.height};
    unsigned edges = 0;
    if (r.left < 0) edges |= kLeftEdge;
    if (r.top < 0) edges |= kTopEdge;
    if (r.right > kDesignWidth) edges |= kRightEdge;
    if (r.bottom > kDesignHeight) edges |= kBottomEdge;
    if (edges != 0) found[Id(c)] = edges;
    if (c.tick_axis != Axis::None) {
      const Rect at = TickAsPlaced(c, notation());
      EXPECT_TRUE(at.left >= 0 && at.top >= 0 && at.right <= kDesignWidth &&
                  at.bottom <= kDesignHeight)
          << Id(c) << " stands outside the sheet on its unit";
    }
  }
  EXPECT_EQ(found, beyond);
}

// What overlaps in the design overlaps in every profile and nothing else
// does: mirroring keeps the sheet's picture, the tick labels on their units
// included. No box, button or list ever covers another.
TEST_P(SheetProfile, OverlapsAreTheDesignsAlone) {
  const auto overlaps = [](std::span<const ControlSpec> controls, Notation notation) {
    std::set<std::pair<std::string, std::string>> pairs;
    for (std::size_t i = 0; i < controls.size(); ++i) {
      if (controls[i].kind == ControlKind::Line) continue;
      for (std::size_t j = i + 1; j < controls.size(); ++j) {
        if (controls[j].kind == ControlKind::Line) continue;
        if (Overlap(Placed(controls[i], notation), Placed(controls[j], notation))) {
          pairs.insert({Id(controls[i]), Id(controls[j])});
        }
      }
    }
    return pairs;
  };
  const auto in_design = overlaps(Controls(), Notation::Mashriq);
  EXPECT_EQ(overlaps(sheet(), notation()), in_design);
  // The design's boxes and buttons touch only here, by a pixel: the raised
  // row's box sits on the box beside its base.
  const std::set<std::pair<std::string, std::string>> touching = {{"Text24", "Text25"}};
  std::map<std::string, Layer> layers;
  for (const ControlSpec& c : sheet()) layers[Id(c)] = c.layer;
  for (const auto& pair : overlaps(sheet(), notation())) {
    const bool controls =
        layers[pair.first] == Layer::Controls && layers[pair.second] == Layer::Controls;
    EXPECT_TRUE(!controls || touching.count(pair)) << pair.first << " covers " << pair.second;
  }
}

// Where a front end draws a caption: in its label cut to the sheet, clear of
// the right edge, aligned as the label says and narrowed to that room when
// wider (a centred one about the label's centre). Its text, so drawn, keeps
// as far from the left edge, in every language and notation.
TEST_P(SheetProfile, EveryCaptionKeepsClearOfTheSheetsSides) {
  for (const ControlSpec& c : sheet()) {
    const std::size_t first = c.caption.find_first_not_of(' ');
    if (c.kind != ControlKind::Label || OfTheGraph(c) || first == std::string_view::npos) {
      continue;
    }
    SCOPED_TRACE(Id(c) + ": " + std::string(c.caption));
    const std::string_view text =
        c.caption.substr(first, c.caption.find_last_not_of(' ') + 1 - first);
    double left = std::max(c.left, 0);
    double right = std::min(c.left + c.width, kDesignWidth - kClear);
    const double centre = c.left + c.width / 2.0;
    if (c.align == Align::Centre) {
      const double half = std::min(centre - left, right - centre);
      left = centre - half;
      right = centre + half;
    }
    const double wide = std::min(EstimatedWidth(text, c.font), right - left);
    const double from = c.align == Align::Left    ? left
                        : c.align == Align::Right ? right - wide
                                                  : centre - wide / 2;
    EXPECT_GE(from, kClear);
    EXPECT_LE(from + wide, kDesignWidth - kClear);
  }
}

// Each formula's boxes, in formula order, stand further and further along
// the notation's reading direction; the absolute-value bars enclose b x + c.
TEST_P(SheetProfile, FormulasReadInTheNotationsDirection) {
  const std::vector<std::vector<std::string_view>> formulas = {
      {"Text8", "Text9", "Text10", "Text13", "Text11", "Text12"},
      {"Text14", "Text15", "Text16", "Text19", "Text17", "Text18"},
      {"Text1", "Text2", "Text3", "Text4", "Text5"},
      {"Text20", "Text21", "Text22", "Text23", "Text24", "Text25", "Text26", "Text27"},
      {"Text29", "Text30", "Text31", "Text32", "Text36"},
      {"Text33", "Text34", "Text35"},
      // The conversion panel: its captions, then its boxes, then its buttons.
      {"Label9", "txtTop", "cmdFraction"},
  };
  // Where along the reading the control's start stands.
  const auto along = [&](std::string_view name) {
    const ControlSpec& c = Get(sheet(), name);
    return mirrored() ? c.left : -(c.left + c.width);
  };
  for (const auto& formula : formulas) {
    for (std::size_t i = 1; i < formula.size(); ++i) {
      EXPECT_LT(along(formula[i - 1]), along(formula[i]))
          << formula[i - 1] << " should be read before " << formula[i];
    }
  }
  const auto bar = [&](int index) {
    return mirrored() ? Get(sheet(), "Lin1", index).left : -Get(sheet(), "Lin1", index).left;
  };
  const auto start = [&](std::string_view name) { return along(name); };
  const auto end = [&](std::string_view name) { return along(name) + Get(sheet(), name).width; };
  EXPECT_LT(end("Text1"), bar(0));
  EXPECT_LT(bar(0), start("Text2"));
  EXPECT_LT(end("Text3"), bar(1));
  EXPECT_LT(bar(1), start("Text4"));
}

// Mirrored, the bracket that opened a group would close it: each pair shows
// "(" on its left and ")" on its right, whatever the direction.
TEST_P(SheetProfile, BracketsOpenTowardsWhatTheyEnclose) {
  const std::pair<std::string_view, std::string_view> pairs[] = {
      {"Label7", "Label8"}, {"Label27", "Label30"}, {"Label34", "Label35"}};
  for (const auto& [one, other] : pairs) {
    const ControlSpec* a = &Get(sheet(), one);
    const ControlSpec* b = &Get(sheet(), other);
    if (a->left > b->left) std::swap(a, b);
    EXPECT_EQ(a->caption, "(") << Id(*a);
    EXPECT_EQ(b->caption, ")") << Id(*b);
  }
}

TEST_P(SheetProfile, SymbolsAreTheNotations) {
  const std::tuple<std::string_view, int, std::string_view, std::string_view> symbols[] = {
      {"Label1", 0, " س ", " x "},
      {"Label1", 15, " س ", " x "},
      {"Label10", -1, "د ( س) = 3", "f(x) ="},
      {"Label12", -1, "د ( س) = 3", "f(x) ="},
      {"Label26", -1, "لو", "log"},
      {"Label36", -1, "لو", "log"},
      {"Label2", 0, "+", "+"},
      {"Label3", 0, "=", "="},
      {"Label14", -1, "×", "×"},
  };
  for (const auto& [name, index, mashriq, ltr] : symbols) {
    EXPECT_EQ(Get(sheet(), name, index).caption, mirrored() ? ltr : mashriq) << name << index;
  }
  // No Arabic letter is left in a formula: only words (translated, or the
  // Arabic interface's own) and the banners may hold one.
  for (std::size_t i = 0; i < sheet().size(); ++i) {
    const ControlSpec& c = sheet()[i];
    const bool words =
        tsfile::LayoutTranslation(Controls()[i].caption, Language::English) || c.name == "Label6";
    if (mirrored() && !words) {
      EXPECT_FALSE(HasArabic(c.caption)) << Id(c) << ": " << c.caption;
    }
  }
}

// The graph keeps its own orientation: every tick label keeps its caption and
// unit, positive x stands to the right and the y labels to the left of the
// y axis. Mirrored, the graph stands where the design's mirror puts it.
TEST_P(SheetProfile, GraphKeepsPositiveXToTheRight) {
  std::vector<std::pair<int, int>> x_ticks;  // unit, left as placed
  std::vector<std::pair<int, int>> design_x;
  for (std::size_t i = 0; i < sheet().size(); ++i) {
    const ControlSpec& c = sheet()[i];
    if (c.tick_axis == Axis::None) continue;
    SCOPED_TRACE(Id(c));
    EXPECT_EQ(c.caption, Controls()[i].caption);
    EXPECT_EQ(c.align, Controls()[i].align);
    EXPECT_EQ(c.right_to_left, Controls()[i].right_to_left);
    const Rect at = TickAsPlaced(c, notation());
    if (c.tick_axis == Axis::X) {
      x_ticks.push_back({c.tick_unit, at.left});
      design_x.push_back({c.tick_unit, c.left});
    } else {
      Canvas canvas;
      canvas.SetScale(GraphScale(notation()));
      const double axis = canvas.ToPixel({0, 0}, kDesignWidth, kDesignHeight).column;
      EXPECT_LE(at.right + kTickBeside, axis + 1) << "y labels keep to the left of the y axis";
    }
  }
  for (auto* ticks : {&x_ticks, &design_x}) {
    std::sort(ticks->begin(), ticks->end());
    for (std::size_t i = 1; i < ticks->size(); ++i) {
      EXPECT_LT((*ticks)[i - 1].second, (*ticks)[i].second)
          << "unit " << (*ticks)[i].first << " should stand right of unit "
          << (*ticks)[i - 1].first;
    }
  }
  Canvas design, here;
  design.SetScale(GraphScale(Notation::Mashriq));
  here.SetScale(GraphScale(notation()));
  for (float x : {-8.0F, -1.0F, 0.0F, 2.5F, 8.0F}) {
    const double was = design.ToPixel({-x, 3}, kDesignWidth, kDesignHeight).column;
    const PixelPoint now = here.ToPixel({x, 3}, kDesignWidth, kDesignHeight);
    EXPECT_DOUBLE_EQ(now.column, mirrored()
                                     ? kDesignWidth - was
                                     : design.ToPixel({x, 3}, kDesignWidth, kDesignHeight).column)
        << x;
    EXPECT_DOUBLE_EQ(now.row, design.ToPixel({x, 3}, kDesignWidth, kDesignHeight).row);
  }
}

// Captions of Arabic words read right to left, any other left to right;
// the banners and the help list take the language's direction, the boxes'
// numbers always read left to right.
TEST_P(SheetProfile, DirectionsFollowTheLanguageAndTheText) {
  const bool arabic = GetParam().language == Language::Arabic;
  for (std::size_t i = 0; i < sheet().size(); ++i) {
    const ControlSpec& c = sheet()[i];
    SCOPED_TRACE(Id(c));
    const bool banner = c.name == "Label4" || c.name == "Label5" || c.name == "Label6" ||
                        c.name == "Label16" || c.name == "Label25";
    if (banner || c.kind == ControlKind::List) {
      EXPECT_EQ(c.right_to_left, arabic);
    } else if (c.kind == ControlKind::TextBox) {
      EXPECT_FALSE(c.right_to_left);
    } else {
      EXPECT_EQ(c.right_to_left, HasArabic(c.caption));
    }
    const Align design = Controls()[i].align;
    if (c.kind == ControlKind::List) {
      EXPECT_EQ(c.align, arabic ? Align::Right : Align::Left);
    } else if (mirrored() && !OfTheGraph(c) && design != Align::Centre) {
      EXPECT_NE(c.align, design) << "mirrored, a control keeps to its other side";
      EXPECT_NE(c.align, Align::Centre);
    } else {
      EXPECT_EQ(c.align, design);
    }
  }
}

TEST_P(SheetProfile, EveryBoxAndButtonHasItsRoleInTheLanguage) {
  for (const ControlSpec& c : sheet()) {
    if (c.kind != ControlKind::TextBox && c.kind != ControlKind::Button &&
        c.kind != ControlKind::List) {
      EXPECT_TRUE(c.role.empty()) << Id(c);
      continue;
    }
    SCOPED_TRACE(Id(c));
    EXPECT_FALSE(c.role.empty());
    EXPECT_EQ(c.role, Translate(c.role_arabic, GetParam().language));
    if (GetParam().language == Language::Arabic) {
      EXPECT_EQ(c.role, c.role_arabic);
    }
  }
}

// The Arabic interface in its own notation is the design, to the last field.
TEST(SheetProfiles, ArabicInTheMashriqIsTheDesign) {
  const auto sheet = ControlsFor(Language::Arabic, Notation::Mashriq);
  const auto design = Controls();
  ASSERT_EQ(sheet.size(), design.size());
  for (std::size_t i = 0; i < design.size(); ++i) {
    const ControlSpec& c = sheet[i];
    const ControlSpec& d = design[i];
    SCOPED_TRACE(Id(d));
    EXPECT_EQ(std::tie(c.left, c.top, c.width, c.height, c.caption, c.align, c.right_to_left),
              std::tie(d.left, d.top, d.width, d.height, d.caption, d.align, d.right_to_left));
    EXPECT_EQ(c.role, d.role);
    EXPECT_EQ(c.role, d.role_arabic);
  }
}

// Front ends keep the spans: each profile is built once.
TEST(SheetProfiles, EachProfileIsKept) {
  for (const Profile& p : EveryProfile()) {
    EXPECT_EQ(ControlsFor(p.language, p.notation).data(),
              ControlsFor(p.language, p.notation).data());
    EXPECT_EQ(MenusFor(p.language).data(), MenusFor(p.language).data());
    EXPECT_EQ(HelpLinesFor(p.language, p.notation).data(),
              HelpLinesFor(p.language, p.notation).data());
  }
}

}  // namespace
}  // namespace plandrix
