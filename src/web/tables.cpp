// Writes the window's tables for the web page as tables.js: the layout of
// every control, the menus, the help lines, the window's caption, the steps
// window's words, the panels and the plotted families, so that the page
// builds the same sheet as the desktop from the core's own data. Built
// for node with the rest of the web build and run by it: the page's tables
// always come from the sources the page's module was built from.
//
// With two more files it also writes the web app manifest, named from the
// window's caption, and the window's icon as text: one line a row, each pixel
// as RRGGBB, for the build to draw at the sizes the manifest lists.
//
// Usage: plandrix-tables OUT.js [MANIFEST ICON.txt]

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "controls/controls.h"
#include "decor/icon.h"
#include "layout/layout.h"
#include "layout/theme.h"
#include "panels/panel.h"
#include "plot/canvas.h"
#include "plot/plotter.h"
#include "shell/texts.h"

namespace plandrix {
namespace {

// Just enough JSON: objects, arrays, strings, numbers and booleans, written
// as they come. Text is UTF-8 and passes through, quotes and controls escaped.
class Json {
 public:
  Json& Begin(char bracket) {
    Separate();
    out_ += bracket;
    first_ = true;
    return *this;
  }
  Json& End(char bracket) {
    out_ += bracket;
    first_ = false;
    return *this;
  }
  Json& Key(std::string_view key) {
    String(key);
    out_ += ':';
    first_ = true;
    return *this;
  }
  Json& String(std::string_view text) {
    Separate();
    out_ += '"';
    for (char c : text) {
      const auto byte = static_cast<unsigned char>(c);
      if (c == '"' || c == '\\') {
        out_ += '\\';
        out_ += c;
      } else if (byte < 0x20) {
        char escaped[8];
        std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
        out_ += escaped;
      } else {
        out_ += c;
      }
    }
    out_ += '"';
    return *this;
  }
  Json& Number(double value) {
    Separate();
    char text[32];
    std::snprintf(text, sizeof text, "%.15g", value);
    out_ += text;
    return *this;
  }
  Json& Bool(bool value) {
    Separate();
    out_ += value ? "true" : "false";
    return *this;
  }
  const std::string& text() const { return out_; }

 private:
  void Separate() {
    if (!first_) out_ += ',';
    first_ = false;
  }
  std::string out_;
  bool first_ = true;
};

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

void WriteControl(Json& json, const ControlSpec& c) {
  json.Begin('{');
  json.Key("name").String(c.name);
  json.Key("index").Number(c.index);
  json.Key("kind").String(KindName(c.kind));
  // A line's two end points stand where a box has its corner and size.
  json.Key("left").Number(c.left).Key("top").Number(c.top);
  json.Key("width").Number(c.width).Key("height").Number(c.height);
  json.Key("caption").String(c.caption);
  json.Key("fore").String(Colour(c.fore)).Key("back").String(Colour(c.back));
  json.Key("font").Begin('{');
  json.Key("family").String(c.font.family);
  json.Key("points").Number(c.font.points).Key("bold").Bool(c.font.bold);
  json.End('}');
  json.Key("align").String(AlignName(c.align));
  json.Key("lineWidth").Number(c.line_width);
  json.Key("layer").String(LayerName(c.layer));
  json.Key("focus").Number(c.focus);
  json.Key("rightToLeft").Bool(c.right_to_left);
  json.Key("tickAxis").String(AxisName(c.tick_axis)).Key("tickUnit").Number(c.tick_unit);
  json.Key("roleArabic").String(c.role_arabic).Key("roleEnglish").String(c.role_english);
  json.Key("banner").Bool(FindLabel(c.name).has_value());
  json.End('}');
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

void WriteMenus(Json& json) {
  json.Begin('[');
  for (const MenuSpec& menu : Menus()) {
    json.Begin('{');
    json.Key("name").String(menu.name).Key("caption").String(menu.caption);
    json.Key("items").Begin('[');
    for (const MenuItemSpec& item : menu.items) {
      json.Begin('{');
      json.Key("name").String(MenuItemName(item)).Key("index").Number(item.index);
      json.Key("front").Bool(std::holds_alternative<FrontCommand>(item.does));
      json.Key("caption").String(item.caption).Key("keys").String(item.keys);
      json.Key("kind").String(ItemKindName(item.kind)).Key("group").String(item.group);
      json.End('}');
    }
    json.End(']');
    json.End('}');
  }
  json.End(']');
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

void WriteWords(Json& json, std::string_view key, Words words) {
  json.Key(key).Begin('{');
  json.Key("arabic").String(words.arabic).Key("english").String(words.english);
  json.End('}');
}

// Each panel as the panel table declares it: its boxes with their roles, the
// button Enter presses (chosen by the typed text where chooses says so), its
// presses and its tab stops.
void WritePanels(Json& json) {
  json.Begin('[');
  for (const Panel& panel : Panels()) {
    json.Begin('{');
    WriteWords(json, "name", panel.name);
    json.Key("boxes").Begin('[');
    for (const Role& role : panel.boxes) {
      json.Begin('{');
      json.Key("box").String(BoxName(role.box)).Key("use").String(UseName(role.use));
      WriteWords(json, "says", role.says);
      json.End('}');
    }
    json.End(']');
    json.Key("button").String(ControlName(panel.button));
    json.Key("chooses").Bool(panel.choose != nullptr);
    json.Key("presses").Begin('[');
    for (const Press& press : panel.presses) {
      json.Begin('{').Key("button").String(ControlName(press.button));
      WriteWords(json, "says", press.says);
      json.End('}');
    }
    json.End(']');
    json.Key("focus").Begin('[');
    for (const Stop& stop : panel.focus) {
      json.String(stop.box ? BoxName(*stop.box) : ControlName(*stop.button));
    }
    json.End(']');
    json.End('}');
  }
  json.End(']');
}

// The function menu's families: the curve each item chooses and the boxes
// the plot button reads for it, in the order it reads them.
void WriteFamilies(Json& json) {
  json.Begin('[');
  for (const Family& family : Families()) {
    json.Begin('{');
    json.Key("kind").String(CurveKindName(family.kind));
    json.Key("menuIndex").Number(family.menu_index);
    json.Key("caption").String(family.caption).Key("keys").String(family.keys);
    json.Key("boxes").Begin('[');
    for (const Coefficient& c : family.coefficients) json.String(BoxName(c.box));
    json.End(']');
    json.End('}');
  }
  json.End(']');
}

// The classroom's tables: each theme's palette (by Theme's index: the dark
// sheet, then the white board), with every control's colours in the order
// of "controls", the curve's and the inks of what the graph draws; and
// teacher mode's hint and buttons under the steps.
void WriteClassroom(Json& json) {
  constexpr std::pair<Ink, std::string_view> kInkNames[] = {
      {Ink::Sheet, "sheet"}, {Ink::Mark, "mark"},       {Ink::MarkOutline, "markOutline"},
      {Ink::Pole, "pole"},   {Ink::Trace, "trace"},     {Ink::Caption, "caption"},
      {Ink::BoxBorder, "boxBorder"}, {Ink::ButtonFocus, "buttonFocus"},
  };
  Canvas graph;
  SetUpGraph(graph);
  json.Key("themes").Begin('[');
  for (const Theme theme : {Theme::Dark, Theme::Light}) {
    json.Begin('{');
    json.Key("plotColour").String(Colour(ForeOn(graph.colour(), theme)));
    json.Key("inks").Begin('{');
    for (const auto& [ink, name] : kInkNames) {
      // An ink the theme does not draw is left out.
      if (const std::optional<Rgb> c = InkOf(ink, theme)) json.Key(name).String(Colour(*c));
    }
    json.End('}');
    json.Key("controls").Begin('[');
    for (const ControlSpec& c : Controls()) {
      const ControlSpec themed = Themed(c, theme);
      json.Begin('{').Key("fore").String(Colour(themed.fore));
      json.Key("back").String(Colour(themed.back)).End('}');
    }
    json.End(']');
    json.End('}');
  }
  json.End(']');
  json.Key("teacher").Begin('{');
  json.Key("hintArabic").String(kRevealHintArabic).Key("hintEnglish").String(kRevealHintEnglish);
  json.Key("next").String(kRevealNextCaption).Key("back").String(kRevealBackCaption);
  json.Key("all").String(kRevealAllCaption);
  json.End('}');
}

std::string Tables() {
  Json json;
  json.Begin('{');
  json.Key("designWidth").Number(kDesignWidth).Key("designHeight").Number(kDesignHeight);
  json.Key("twipsPerPixel").Number(kTwipsPerPixel);
  json.Key("windowCaption").String(WindowCaption());
  Canvas graph;
  SetUpGraph(graph);
  json.Key("plotColour").String(Colour(graph.colour()));
  json.Key("controls").Begin('[');
  for (const ControlSpec& c : Controls()) WriteControl(json, c);
  json.End(']');
  json.Key("menus");
  WriteMenus(json);
  json.Key("helpLines").Begin('[');
  for (std::string_view line : HelpLines()) json.String(line);
  json.End(']');
  json.Key("panels");
  WritePanels(json);
  json.Key("families");
  WriteFamilies(json);
  json.Key("steps").Begin('{');
  json.Key("menuItem").String(kStepsMenuItem).Key("title").String(kStepsTitle);
  json.Key("noneArabic").String(kNoStepsArabic).Key("noneEnglish").String(kNoStepsEnglish);
  json.Key("copy").String(kCopyStepsCaption).Key("close").String(kCloseStepsCaption);
  json.End('}');
  WriteClassroom(json);
  json.End('}');
  return json.text();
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
  Json json;
  json.Begin('{');
  json.Key("name").String(OneLine(WindowCaption()));
  json.Key("short_name").String("Plandrix");
  json.Key("lang").String("ar").Key("dir").String("rtl");
  json.Key("start_url").String("./index.html").Key("scope").String("./");
  json.Key("display").String("standalone");
  // The sheet's black, behind the window as it opens and in the phone's bar.
  json.Key("background_color").String("#000000").Key("theme_color").String("#000000");
  json.Key("icons").Begin('[');
  for (int side : kIconSides) {
    const std::string size = std::to_string(side) + "x" + std::to_string(side);
    json.Begin('{');
    json.Key("src").String("icon-" + std::to_string(side) + ".png");
    json.Key("sizes").String(size).Key("type").String("image/png").Key("purpose").String("any");
    json.End('}');
  }
  json.End(']');
  json.End('}');
  return json.text() + "\n";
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
      "'use strict';\n// Written by the build from the window's tables.\n"
      "var Plandrix = self.Plandrix || (self.Plandrix = {});\nPlandrix.tables = ";
  script += plandrix::Tables();
  script += ";\n";
  if (!plandrix::WriteFile(argv[1], script)) return 1;
  if (argc == 4 && (!plandrix::WriteFile(argv[2], plandrix::Manifest()) ||
                    !plandrix::WriteFile(argv[3], plandrix::IconText()))) {
    return 1;
  }
  return 0;
}
