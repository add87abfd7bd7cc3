// The layout's .ts files against the texts the layout shows: every text has
// a finished translation in each language, written as that language writes,
// and a translated caption still fits its control.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "controls/controls.h"
#include "estimate.h"
#include "i18n/translate.h"
#include "layout/layout.h"
#include "panels/panel.h"
#include "tsfile.h"

namespace plandrix {
namespace {

using tsfile::LayoutTranslation;

constexpr Language kTranslated[] = {Language::English, Language::French};
constexpr std::string_view kNoBreak = "\u00A0";

bool HasArabic(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    auto byte = static_cast<unsigned char>(c);
    return byte >= 0xD8 && byte <= 0xDB;
  });
}

bool IsBanner(const ControlSpec& c) {
  return c.name == "Label4" || c.name == "Label5" || c.name == "Label6" || c.name == "Label16" ||
         c.name == "Label25";
}

// Each language names itself in the menus, in every interface language.
bool NamesALanguage(const MenuItemSpec& item) {
  const Control* control = std::get_if<Control>(&item.does);
  return control && (*control == Control::mnuLanguage ||
                     (*control == Control::mnuSecond && item.index < kLanguageCount));
}

TEST(LayoutTranslations, EveryMessageHasAFinishedTranslation) {
  const auto en = tsfile::Read("layout", "en");
  const auto fr = tsfile::Read("layout", "fr");
  ASSERT_FALSE(en.empty());
  ASSERT_EQ(en.size(), fr.size());
  for (const auto* file : {&en, &fr}) {
    for (const tsfile::Message& m : *file) {
      SCOPED_TRACE(m.context + ": " + m.source);
      EXPECT_TRUE(m.finished);
      EXPECT_FALSE(m.translation.empty());
    }
  }
  for (std::size_t i = 0; i < en.size(); ++i) {
    EXPECT_EQ(std::tie(en[i].context, en[i].source), std::tie(fr[i].context, fr[i].source));
  }
}

// Translate finds a text by its source alone: a source given in two
// contexts needs the same translation in both.
TEST(LayoutTranslations, OneTranslationPerSource) {
  for (std::string_view code : {"en", "fr"}) {
    std::map<std::string, std::string> seen;
    for (const tsfile::Message& m : tsfile::Read("layout", code)) {
      const auto [it, added] = seen.insert({m.source, m.translation});
      EXPECT_TRUE(added || it->second == m.translation) << code << ": " << m.source;
    }
  }
}

// A translation keeps Arabic only where it quotes its source (the Mashriq's
// س and لو, the Eastern digits, the language's own name).
TEST(LayoutTranslations, ArabicInATranslationIsQuoted) {
  for (Language language : kTranslated) {
    for (const auto& [source, translation] : tsfile::Layout(language)) {
      std::string word;
      for (char c : translation + " ") {
        const bool apart = c == ' ' || c == ',' || c == '/' || c == '(' || c == ')';
        if (!apart) {
          word += c;
          continue;
        }
        if (HasArabic(word)) {
          EXPECT_NE(source.find(word), std::string::npos) << translation << " quotes " << word;
        }
        word.clear();
      }
    }
  }
}

TEST(LayoutTranslations, AccessKeysAreKept) {
  for (Language language : kTranslated) {
    for (const auto& [source, translation] : tsfile::Layout(language)) {
      EXPECT_EQ(source.starts_with('&'), translation.starts_with('&')) << translation;
      EXPECT_EQ(std::count(translation.begin(), translation.end(), '&'),
                std::count(source.begin(), source.end(), '&'))
          << translation;
    }
  }
}

// French sets a no-break space before : ; ! ? and inside « », and writes
// the typographic apostrophe.
TEST(LayoutTranslations, FrenchTypography) {
  for (const auto& [source, text] : tsfile::Layout(Language::French)) {
    SCOPED_TRACE(text);
    for (std::size_t i = 0; i < text.size(); ++i) {
      const char c = text[i];
      if (c == ':' || c == ';' || c == '!' || c == '?') {
        EXPECT_TRUE(i >= 2 && text.compare(i - 2, 2, kNoBreak) == 0) << "before " << c;
      }
    }
    for (std::size_t at = text.find("«"); at != std::string::npos; at = text.find("«", at + 1)) {
      EXPECT_EQ(text.compare(at + 2, 2, kNoBreak), 0);
    }
    for (std::size_t at = text.find("»"); at != std::string::npos; at = text.find("»", at + 1)) {
      EXPECT_TRUE(at >= 2 && text.compare(at - 2, 2, kNoBreak) == 0);
    }
    EXPECT_EQ(text.find('\''), std::string::npos);
  }
}

// The English a screen reader and an error message already have from the
// tables is the English the .ts files give, word for word.
TEST(LayoutTranslations, EnglishIsTheTablesEnglish) {
  for (const ControlSpec& c : Controls()) {
    if (c.role_arabic.empty()) continue;
    EXPECT_EQ(LayoutTranslation(c.role_arabic, Language::English), std::string(c.role_english))
        << c.name;
  }
  for (const Panel& panel : Panels()) {
    EXPECT_EQ(LayoutTranslation(panel.name.arabic, Language::English),
              std::string(panel.name.english));
    for (const Role& role : panel.boxes) {
      if (role.says.arabic.empty()) continue;
      EXPECT_EQ(LayoutTranslation(role.says.arabic, Language::English),
                std::string(role.says.english));
    }
    for (const Press& press : panel.presses) {
      EXPECT_EQ(LayoutTranslation(press.says.arabic, Language::English),
                std::string(press.says.english));
    }
  }
}

// Every Arabic text the layout and the panels show is a source of both
// files: the sheet's captions and roles in every notation, the menus, the
// help list and the window's caption. The banners' captions are the
// window model's.
TEST(LayoutTranslations, EveryShownTextIsTranslated) {
  std::set<std::string> shown;
  for (int n = 0; n < kNotationCount; ++n) {
    const auto notation = static_cast<Notation>(n);
    const auto sheet = ControlsFor(Language::Arabic, notation);
    const auto international = ControlsFor(Language::Arabic, Notation::International);
    for (std::size_t i = 0; i < sheet.size(); ++i) {
      const ControlSpec& c = sheet[i];
      // Words stay Arabic whatever the notation; the Mashriq's symbols do not.
      if (HasArabic(c.caption) && HasArabic(international[i].caption) && !IsBanner(c)) {
        shown.insert(std::string(c.caption));
      }
      if (!c.role.empty()) shown.insert(std::string(c.role));
    }
    const auto help = HelpLinesFor(Language::Arabic, notation);
    for (std::size_t i = 0; i < help.size(); ++i) {
      // The example's numbers and formula are the notation's.
      const bool notations = RightToLeft(notation) && (i == 5 || i == 8);
      if (HasArabic(help[i]) && !notations) shown.insert(std::string(help[i]));
    }
  }
  for (const MenuSpec& menu : Menus()) {
    shown.insert(std::string(menu.caption));
    for (const MenuItemSpec& item : menu.items) {
      if (!NamesALanguage(item)) shown.insert(std::string(item.caption));
      if (!item.group.empty()) shown.insert(std::string(item.group));
    }
  }
  for (const Panel& panel : Panels()) shown.insert(std::string(panel.name.arabic));
  for (Language language : kTranslated) {
    for (const std::string& text : shown) {
      EXPECT_TRUE(LayoutTranslation(text, language)) << LanguageCode(language) << ": " << text;
    }
  }
  for (const tsfile::Message& m : tsfile::Read("layout", "en")) {
    if (m.context != "Window") continue;
    EXPECT_NE(WindowCaption().find(m.source), std::string::npos) << m.source;
  }
}

TEST(LayoutTranslations, TheEstimateMeasuresLikeTheFont) {
  // "Solve" at 12 points: 2668 thousandths of an em of 240 twips.
  EXPECT_NEAR(EstimatedWidth("Solve", {"Arial", 12, true}), 640.3, 0.1);
  EXPECT_EQ(EstimatedWidth("é", {"Arial", 10, true}), EstimatedWidth("e", {"Arial", 10, true}));
  EXPECT_EQ(EstimatedWidth("؟", {"Arial", 10, true}), 200);
}

// A caption's words, translated, fit its control at the design's font (an
// estimate from the font's advances: the core has no font to measure with).
// The Arabic interface keeps the design's captions in every notation.
TEST(LayoutTranslations, TranslatedCaptionsFitTheirControls) {
  int measured = 0;
  for (const ControlSpec& c : Controls()) {
    if (c.caption.empty() || IsBanner(c)) continue;
    const auto english = LayoutTranslation(c.caption, Language::English);
    if (!english) continue;
    SCOPED_TRACE(c.name);
    ++measured;
    for (Language language : kTranslated) {
      const std::string text = *LayoutTranslation(c.caption, language);
      EXPECT_LE(EstimatedWidth(text, c.font), c.width) << text;
    }
    for (int n = 0; n < kNotationCount; ++n) {
      const auto sheet = ControlsFor(Language::Arabic, static_cast<Notation>(n));
      const auto same = std::find_if(sheet.begin(), sheet.end(), [&](const ControlSpec& s) {
        return s.name == c.name && s.index == c.index;
      });
      EXPECT_EQ(same->caption, c.caption);
    }
  }
  EXPECT_GT(measured, 0);
}

// The help's example names the boxes in the notation's reading order, its
// numbers and formula in the notation's writing.
TEST(HelpList, ExampleFollowsTheNotation) {
  struct Case {
    Notation notation;
    std::string_view english_order;  // of line 4, as the .ts file gives it
    std::string_view french_order;
    std::string_view numbers;  // line 5
    std::string_view formula;  // line 8
  };
  const Case cases[] = {
      {Notation::Mashriq, "from right to left", "de droite à gauche", "1 ، 2 ، -3، 0 ، 5، ",
       "د(س)=(س-3)^3"},
      {Notation::International, "from left to right", "de gauche à droite", "1, 2, -3, 0, 5",
       "f(x)=(x-3)^3"},
      {Notation::Maghreb, "from left to right", "de gauche à droite", "1 ; 2 ; -3 ; 0 ; 5",
       "f(x)=(x-3)^3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(NotationName(c.notation));
    const auto arabic = HelpLinesFor(Language::Arabic, c.notation);
    ASSERT_EQ(arabic.size(), 23u);
    EXPECT_NE(LayoutTranslation(arabic[4], Language::English).value_or("").find(c.english_order),
              std::string::npos);
    EXPECT_NE(LayoutTranslation(arabic[4], Language::French).value_or("").find(c.french_order),
              std::string::npos);
    for (Language language : {Language::Arabic, Language::English, Language::French}) {
      const auto lines = HelpLinesFor(language, c.notation);
      EXPECT_EQ(lines[5], c.numbers);
      EXPECT_EQ(lines[8], c.formula);
    }
  }
  // The design's lines, blanks and all, in the Arabic interface's notation.
  const auto design = HelpLines();
  EXPECT_TRUE(std::equal(design.begin(), design.end(), HelpLinesFor(Language::Arabic).begin(),
                         HelpLinesFor(Language::Arabic).end()));
  for (Language language : {Language::Arabic, Language::English, Language::French}) {
    const auto lines = HelpLinesFor(language);
    const auto own = HelpLinesFor(language, DefaultNotation(language));
    EXPECT_TRUE(std::equal(lines.begin(), lines.end(), own.begin(), own.end()));
  }
}

// Each language's menu bar has the design's menus and items, with their
// keys; the items of one submenu name the same group.
TEST(MenusInEachLanguage, KeepTheDesignsItems) {
  for (Language language : {Language::Arabic, Language::English, Language::French}) {
    SCOPED_TRACE(LanguageCode(language));
    const auto menus = MenusFor(language);
    ASSERT_EQ(menus.size(), Menus().size());
    for (std::size_t m = 0; m < menus.size(); ++m) {
      const MenuSpec& design = Menus()[m];
      EXPECT_EQ(menus[m].name, design.name);
      EXPECT_EQ(menus[m].caption, Translate(design.caption, language));
      ASSERT_EQ(menus[m].items.size(), design.items.size());
      std::map<std::string_view, std::string_view> groups;
      for (std::size_t i = 0; i < design.items.size(); ++i) {
        const MenuItemSpec& item = menus[m].items[i];
        const MenuItemSpec& was = design.items[i];
        EXPECT_EQ(MenuItemName(item), MenuItemName(was));
        EXPECT_EQ(item.index, was.index);
        EXPECT_EQ(item.keys, was.keys);
        EXPECT_EQ(item.kind, was.kind);
        EXPECT_EQ(item.caption, Translate(was.caption, language));
        if (NamesALanguage(was)) {
          EXPECT_EQ(item.caption, was.caption);
        }
        const auto group = groups.insert({was.group, item.group}).first;
        EXPECT_EQ(group->second, item.group);
        EXPECT_EQ(item.group.empty(), was.group.empty());
      }
    }
  }
  EXPECT_EQ(WindowCaptionFor(Language::Arabic), WindowCaption());
}

// Once the build writes its table from the .ts files, the sheet, the menus,
// the help list and the title show those translations.
TEST(WithTheBuildsTable, TheSheetShowsTheTsTranslations) {
  if (Translations().empty()) GTEST_SKIP() << "the build's table is not written yet";
  for (Language language : kTranslated) {
    SCOPED_TRACE(LanguageCode(language));
    const auto sheet = ControlsFor(language, DefaultNotation(language));
    for (std::size_t i = 0; i < sheet.size(); ++i) {
      const auto want = LayoutTranslation(Controls()[i].caption, language);
      if (want) {
        EXPECT_EQ(sheet[i].caption, *want);
      }
      if (!sheet[i].role.empty()) {
        EXPECT_FALSE(HasArabic(sheet[i].role)) << sheet[i].role;
      }
    }
    for (std::size_t m = 0; m < Menus().size(); ++m) {
      const MenuSpec& menu = MenusFor(language)[m];
      EXPECT_EQ(menu.caption, LayoutTranslation(Menus()[m].caption, language));
      for (std::size_t i = 0; i < menu.items.size(); ++i) {
        const MenuItemSpec& was = Menus()[m].items[i];
        if (NamesALanguage(was)) continue;
        EXPECT_EQ(menu.items[i].caption, LayoutTranslation(was.caption, language));
      }
    }
    for (std::string_view line : HelpLinesFor(language)) {
      EXPECT_FALSE(HasArabic(line)) << line;
    }
    EXPECT_FALSE(HasArabic(WindowCaptionFor(language)));
  }
}

}  // namespace
}  // namespace plandrix
