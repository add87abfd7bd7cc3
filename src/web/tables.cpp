// Writes the window's tables for the web page as tables.js: the layout of
// every control, the panels and the plotted families; in each language the
// menus, the help lines, the window's caption and every other text the page
// writes; and the captions and places of the sheet in each language and
// notation, so that the page builds the same sheet as the desktop from the
// core's own data. Built
// for node with the rest of the web build and run by it: the page's tables
// always come from the sources the page's module was built from.
//
// With two more files it also writes the web app manifest, named from the
// window's caption, and the window's icon as text: one line a row, each pixel
// as RRGGBB, for the build to draw at the sizes the manifest lists.
//
// Usage: plandrix-tables OUT.js [MANIFEST ICON.txt]

#include <cstdio>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "controls/controls.h"
#include "decor/icon.h"
#include "i18n/language.h"
#include "i18n/translate.h"
#include "layout/layout.h"
#include "layout/theme.h"
#include "panels/panel.h"
#include "plot/canvas.h"
#include "plot/plotter.h"
#include "plot/values.h"
#include "shell/texts.h"

namespace plandrix {
namespace {

using Json = nlohmann::ordered_json;  // keys in the order written, as the page reads them

std::string_view KindName(ControlKind kind) {
  switch (kind) {
    case ControlKind::TextBox:
      return "box";
    case ControlKind::Label:
      return "label";
    case ControlKind::Button:
      return "button";
    case ControlKind::Line:
      return "line";
    case ControlKind::List:
      return "list";
  }
  return "";
}

std::string_view AlignName(Align align) {
  switch (align) {
    case Align::Left:
      return "left";
    case Align::Centre:
      return "centre";
    case Align::Right:
      return "right";
  }
  return "";
}

std::string_view LayerName(Layer layer) {
  switch (layer) {
    case Layer::AxisLines:
      return "axisLines";
    case Layer::Background:
      return "background";
    case Layer::Labels:
      return "labels";
    case Layer::Controls:
      return "controls";
  }
  return "";
}

std::string_view AxisName(Axis axis) {
  switch (axis) {
    case Axis::None:
      return "";
    case Axis::X:
      return "x";
    case Axis::Y:
      return "y";
  }
  return "";
}

std::string Colour(Rgb c) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", c.r, c.g, c.b);
  return text;
}

Json WriteControl(const ControlSpec& c) {
  return {
      {"name", c.name},
      {"index", c.index},
      {"kind", KindName(c.kind)},
      // A line's two end points stand where a box has its corner and size.
      {"left", c.left},
      {"top", c.top},
      {"width", c.width},
      {"height", c.height},
      {"caption", c.caption},
      {"fore", Colour(c.fore)},
      {"back", Colour(c.back)},
      {"font", {{"family", c.font.family}, {"points", c.font.points}, {"bold", c.font.bold}}},
      {"align", AlignName(c.align)},
      {"lineWidth", c.line_width},
      {"layer", LayerName(c.layer)},
      {"focus", c.focus},
      {"rightToLeft", c.right_to_left},
      {"tickAxis", AxisName(c.tick_axis)},
      {"tickUnit", c.tick_unit},
      {"roleArabic", c.role_arabic},
      {"roleEnglish", c.role_english},
      {"banner", FindLabel(c.name).has_value()},
  };
}

std::string_view ItemKindName(ItemKind kind) {
  switch (kind) {
    case ItemKind::Command:
      return "command";
    case ItemKind::Toggle:
      return "toggle";
    case ItemKind::Choice:
      return "choice";
  }
  return "";
}

Json WriteMenus(Language language) {
  Json menus = Json::array();
  for (const MenuSpec& menu : MenusFor(language)) {
    Json items = Json::array();
    for (const MenuItemSpec& item : menu.items) {
      items.push_back({
          {"name", MenuItemName(item)},
          {"index", item.index},
          {"front", std::holds_alternative<FrontCommand>(item.does)},
          {"caption", item.caption},
          {"keys", item.keys},
          {"kind", ItemKindName(item.kind)},
          {"group", item.group},
      });
    }
    menus.push_back({{"name", menu.name}, {"caption", menu.caption}, {"items", items}});
  }
  return menus;
}

std::string_view UseName(Use use) {
  switch (use) {
    case Use::Input:
      return "input";
    case Use::Result:
      return "result";
    case Use::Shared:
      return "shared";
  }
  return "";
}

Json WriteWords(Words words) { return {{"arabic", words.arabic}, {"english", words.english}}; }

// Each panel as the panel table declares it: its boxes with their roles, the
// button Enter presses (chosen by the typed text where chooses says so), its
// presses and its tab stops.
Json WritePanels() {
  Json panels = Json::array();
  for (const Panel& panel : Panels()) {
    Json boxes = Json::array();
    for (const Role& role : panel.boxes) {
      boxes.push_back({{"box", BoxName(role.box)},
                       {"use", UseName(role.use)},
                       {"says", WriteWords(role.says)}});
    }
    Json presses = Json::array();
    for (const Press& press : panel.presses) {
      presses.push_back({{"button", ControlName(press.button)}, {"says", WriteWords(press.says)}});
    }
    Json focus = Json::array();
    for (const Stop& stop : panel.focus) {
      focus.push_back(stop.box ? BoxName(*stop.box) : ControlName(*stop.button));
    }
    panels.push_back({
        {"name", WriteWords(panel.name)},
        {"boxes", boxes},
        {"button", ControlName(panel.button)},
        {"chooses", panel.choose != nullptr},
        {"presses", presses},
        {"focus", focus},
    });
  }
  return panels;
}

// The function menu's families: the curve each item chooses and the boxes
// the plot button reads for it, in the order it reads them.
Json WriteFamilies() {
  Json families = Json::array();
  for (const Family& family : Families()) {
    Json boxes = Json::array();
    for (const Coefficient& c : family.coefficients) boxes.push_back(BoxName(c.box));
    families.push_back({
        {"kind", CurveKindName(family.kind)},
        {"menuIndex", family.menu_index},
        {"caption", family.caption},
        {"keys", family.keys},
        {"boxes", boxes},
    });
  }
  return families;
}

// The classroom's tables: each theme's palette (by Theme's index: the dark
// sheet, then the white board), with every control's colours in the order
// of "controls", the curve's and the inks of what the graph draws.
Json WriteThemes() {
  constexpr std::pair<Ink, std::string_view> kInkNames[] = {
      {Ink::Sheet, "sheet"},         {Ink::Mark, "mark"},
      {Ink::MarkOutline, "markOutline"}, {Ink::Pole, "pole"},
      {Ink::Trace, "trace"},         {Ink::Caption, "caption"},
      {Ink::BoxBorder, "boxBorder"}, {Ink::ButtonFocus, "buttonFocus"},
  };
  Canvas graph;
  SetUpGraph(graph);
  Json themes = Json::array();
  for (const Theme theme : {Theme::Dark, Theme::Light}) {
    Json inks = Json::object();
    for (const auto& [ink, name] : kInkNames) {
      // An ink the theme does not draw is left out.
      if (const std::optional<Rgb> c = InkOf(ink, theme)) inks[std::string(name)] = Colour(*c);
    }
    Json controls = Json::array();
    for (const ControlSpec& c : Controls()) {
      const ControlSpec themed = Themed(c, theme);
      controls.push_back({{"fore", Colour(themed.fore)}, {"back", Colour(themed.back)}});
    }
    themes.push_back({{"plotColour", Colour(ForeOn(graph.colour(), theme))},
                      {"inks", inks},
                      {"controls", controls}});
  }
  return themes;
}

constexpr Language kLanguages[] = {Language::Arabic, Language::English, Language::French};
constexpr Notation kNotations[] = {Notation::Mashriq, Notation::International, Notation::Maghreb};

std::string_view Say(Words words, Language language) {
  return TranslatePair(words.arabic, words.english, language);
}

// The page's own texts, beyond the window's: what names its regions for a
// screen reader and what it says when the program has ended.
constexpr std::pair<std::string_view, std::string_view> kPageTexts[] = {
    {"menus", QT_TRANSLATE_NOOP("Page", "القوائم — Menus")},
    {"panels", QT_TRANSLATE_NOOP("Page", "اللوحات — Panels")},
    {"graph", QT_TRANSLATE_NOOP("Page", "الرسم البياني — The graph")},
    {"values", QT_TRANSLATE_NOOP("Page", "جدول القيم — Values table")},
    {"ended", QT_TRANSLATE_NOOP("Page", "انتهى البرنامج — The program has ended.")},
    {"restart", QT_TRANSLATE_NOOP("Page", "ابدأ من جديد — Start again")},
    {"failed",
     QT_TRANSLATE_NOOP(
         "Page", "تعذر تشغيل البرنامج في هذا المتصفح — Plandrix could not start in this browser")},
};

// Everything the page writes in one language: the window's caption, the
// menus, the help lines, the steps' and teacher mode's words, each
// control's role and each panel's words for a screen reader, and the page's
// own texts.
Json WriteLanguage(Language language) {
  Json help = Json::array();
  for (std::string_view line : HelpLinesFor(language)) help.push_back(line);
  Json roles = Json::array();
  for (const ControlSpec& c : Controls()) {
    // Arabic names a control in both, as the design does.
    roles.push_back(language == Language::Arabic && !c.role_arabic.empty()
                        ? std::string(c.role_arabic) + " — " + std::string(c.role_english)
                        : std::string(TranslatePair(c.role_arabic, c.role_english, language)));
  }
  Json panels = Json::array();
  for (const Panel& panel : Panels()) {
    Json boxes = Json::array();
    for (const Role& role : panel.boxes) boxes.push_back(Say(role.says, language));
    Json presses = Json::array();
    for (const Press& press : panel.presses) presses.push_back(Say(press.says, language));
    panels.push_back({{"name", Say(panel.name, language)}, {"boxes", boxes}, {"presses", presses}});
  }
  Json page = Json::object();
  for (const auto& [key, text] : kPageTexts) page[std::string(key)] = Translate(text, language);
  page["ok"] = Translate(kOkCaption, language);
  return {
      {"code", LanguageCode(language)},
      {"rightToLeft", language == Language::Arabic},
      {"windowCaption", WindowCaptionFor(language)},
      {"menus", WriteMenus(language)},
      {"helpLines", help},
      {"steps",
       {
           {"menuItem", Translate(kStepsMenuItem, language)},
           {"title", Translate(kStepsTitle, language)},
           {"none", TranslatePair(kNoStepsArabic, kNoStepsEnglish, language)},
           {"copy", Translate(kCopyStepsCaption, language)},
           {"close", Translate(kCloseStepsCaption, language)},
       }},
      {"teacher",
       {
           {"hint", TranslatePair(kRevealHintArabic, kRevealHintEnglish, language)},
           {"next", Translate(kRevealNextCaption, language)},
           {"back", Translate(kRevealBackCaption, language)},
           {"all", Translate(kRevealAllCaption, language)},
       }},
      {"roles", roles},
      {"panels", panels},
      {"page", page},
  };
}

// The sheet as each language and notation show it. Captions change with
// both, places with the notation alone, so each look names its captions and
// its places in two pools where the same set is written once.
Json WriteLooks() {
  Json looks = Json::array();
  Json captionSets = Json::array();
  Json placeSets = Json::array();
  const auto pooled = [](Json& pool, Json set) {
    for (std::size_t i = 0; i < pool.size(); ++i) {
      if (pool[i] == set) return i;
    }
    pool.push_back(std::move(set));
    return pool.size() - 1;
  };
  for (const Language language : kLanguages) {
    for (const Notation notation : kNotations) {
      Json captions = Json::array();
      Json places = Json::array();
      for (const ControlSpec& c : ControlsFor(language, notation)) {
        captions.push_back(c.caption);
        places.push_back({{"left", c.left},
                          {"top", c.top},
                          {"width", c.width},
                          {"height", c.height},
                          {"align", AlignName(c.align)},
                          {"rightToLeft", c.right_to_left}});
      }
      looks.push_back({{"language", LanguageCode(language)},
                       {"notation", NotationName(notation)},
                       {"captions", pooled(captionSets, std::move(captions))},
                       {"places", pooled(placeSets, std::move(places))}});
    }
  }
  return {{"looks", looks}, {"captionSets", captionSets}, {"placeSets", placeSets}};
}

// How each notation writes what the page itself writes: the values table's
// column heads.
Json WriteNotations() {
  Json notations = Json::object();
  for (const Notation notation : kNotations) {
    const bool rtl = RightToLeft(notation);
    notations[std::string(NotationName(notation))] = {
        {"rightToLeft", rtl},
        {"decimalComma", DecimalComma(notation)},
        {"x", rtl ? "س" : "x"},
        {"fx", rtl ? "د(س)" : "f(x)"},
    };
  }
  return notations;
}

Json Tables() {
  Canvas graph;
  SetUpGraph(graph);
  Json controls = Json::array();
  for (const ControlSpec& c : Controls()) controls.push_back(WriteControl(c));
  Json languages = Json::object();
  for (const Language language : kLanguages) {
    languages[std::string(LanguageCode(language))] = WriteLanguage(language);
  }
  Json looks = WriteLooks();
  return {
      {"designWidth", kDesignWidth},
      {"designHeight", kDesignHeight},
      {"twipsPerPixel", kTwipsPerPixel},
      {"leastFontShare", kLeastFontShare},
      {"tickBelow", kTickBelow},
      {"tickBeside", kTickBeside},
      {"edgeClearance", kEdgeClearance},
      {"scrollBarWidth", kScrollBarWidth},
      {"traceSnapPixels", kTraceSnapPixels},
      {"traceStep", kTraceStep},
      {"plotColour", Colour(graph.colour())},
      {"controls", controls},
      {"panels", WritePanels()},
      {"families", WriteFamilies()},
      {"themes", WriteThemes()},
      {"languages", languages},
      {"notations", WriteNotations()},
      {"looks", looks["looks"]},
      {"captionSets", looks["captionSets"]},
      {"placeSets", looks["placeSets"]},
  };
}

// The sizes an installed page's icon is drawn at, each a whole multiple of
// the icon's 32 pixels.
constexpr int kIconSides[] = {192, 512};

// The caption's parts, their runs of blanks made one.
std::string OneLine(std::string_view text) {
  std::string line;
  for (char c : text) {
    if (c == ' ' && (line.empty() || line.back() == ' ')) continue;
    line += c;
  }
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

std::string Manifest() {
  Json icons = Json::array();
  for (int side : kIconSides) {
    const std::string size = std::to_string(side) + "x" + std::to_string(side);
    icons.push_back({
        {"src", "icon-" + std::to_string(side) + ".png"},
        {"sizes", size},
        {"type", "image/png"},
        {"purpose", "any"},
    });
  }
  const Json manifest = {
      {"name", OneLine(WindowCaption())},
      {"short_name", "Plandrix"},
      {"lang", "ar"},
      {"dir", "rtl"},
      {"start_url", "./index.html"},
      {"scope", "./"},
      {"display", "standalone"},
      // The sheet's black, behind the window as it opens and in the phone's bar.
      {"background_color", "#000000"},
      {"theme_color", "#000000"},
      {"icons", icons},
  };
  return manifest.dump() + "\n";
}

std::string IconText() {
  std::string text;
  const IconImage& icon = WindowIcon();
  for (int row = 0; row < kIconSize; ++row) {
    for (int column = 0; column < kIconSize; ++column) {
      const Rgb c = icon[static_cast<std::size_t>(row * kIconSize + column)];
      text += Colour(c).substr(1);
      text += column + 1 < kIconSize ? ' ' : '\n';
    }
  }
  return text;
}

bool WriteFile(const char* name, const std::string& text) {
  std::FILE* out = std::fopen(name, "wb");
  if (!out) {
    std::perror(name);
    return false;
  }
  const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
  return std::fclose(out) == 0 && written;
}

}  // namespace
}  // namespace plandrix

int main(int argc, char** argv) {
  if (argc != 2 && argc != 4) {
    std::fprintf(stderr, "usage: plandrix-tables OUT.js [MANIFEST ICON.txt]\n");
    return 2;
  }
  std::string script =
      "'use strict';\n// Written by the build from the window's tables, in the shape that\n"
      "// src/web/types/tables.d.ts gives them.\n"
      "var Plandrix = self.Plandrix || (self.Plandrix = /** @type {PlandrixNamespace} */ ({}));\n"
      "Plandrix.tables = ";
  script += plandrix::Tables().dump();
  script += ";\n";
  if (!plandrix::WriteFile(argv[1], script)) return 1;
  if (argc == 4 && (!plandrix::WriteFile(argv[2], plandrix::Manifest()) ||
                    !plandrix::WriteFile(argv[3], plandrix::IconText()))) {
    return 1;
  }
  return 0;
}
