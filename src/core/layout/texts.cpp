// The window's fixed words outside the panels: its caption, menu bar and help list.
#include <array>
#include <iterator>
#include <string>
#include <vector>

#include "controls/controls.h"
#include "i18n/translate.h"
#include "layout/layout.h"
#include "panels/panel.h"

namespace plandrix {
namespace {

// What the sheet shows leaves the window from here, before the designed exit.
constexpr MenuItemSpec kFileItems[] = {
    {FrontCommand::SaveSheet, -1, QT_TRANSLATE_NOOP("Menus", "حفظ صورة اللوحة…"), "Ctrl+S"},
    {FrontCommand::SaveGraph, -1, QT_TRANSLATE_NOOP("Menus", "حفظ الرسم البياني…"), "Ctrl+Shift+S"},
    {FrontCommand::Print, -1, QT_TRANSLATE_NOOP("Menus", "طباعة…"), "Ctrl+P"},
    {FrontCommand::CopyResults, -1, QT_TRANSLATE_NOOP("Menus", "نسخ النتائج"), "Ctrl+Shift+C"},
    {FrontCommand::Worksheet, -1, QT_TRANSLATE_NOOP("Menus", "ورقة تمارين / Worksheet…")},
    {Control::mnuExit, -1, QT_TRANSLATE_NOOP("Menus", "خروج")},
};
// The graph's tools. Each caption says its English beside the Arabic, as
// the steps window's item does.
constexpr std::string_view kDigits = QT_TRANSLATE_NOOP("Menus", "الأرقام (Digits)");
constexpr std::string_view kWidth = QT_TRANSLATE_NOOP("Menus", "سُمك المنحنى (Curve width)");
constexpr std::string_view kNotation = QT_TRANSLATE_NOOP("Menus", "الترميز (Notation)");
// Each group caption is one constant that every row of its submenu repeats, because a row names
// its submenu by this text and not by a number. A row whose group text differed would no longer
// belong with the others.
constexpr std::string_view kSecond =
    QT_TRANSLATE_NOOP("Menus", "سطر ثانٍ في الخطوات (Steps' second line)");
// A choice is told from the others of its group by its control together with its index: the curve
// widths count from 1, the other groups from 0. The commands and toggles carry -1, as their
// control or command alone identifies them. The language names in the last group have no
// QT_TRANSLATE_NOOP, which only marks a text for extraction, yet ItemsIn still passes them through
// Translate like the rest.
constexpr MenuItemSpec kToolItems[] = {
    {FrontCommand::ValuesTable, -1, QT_TRANSLATE_NOOP("Menus", "جدول القيم (Table of values)"),
     "F3"},
    {Control::mnuMarks,
     -1,
     QT_TRANSLATE_NOOP("Menus", "الجذور والمقاطع والمقاربات (Roots, intercept, asymptotes)"),
     {},
     ItemKind::Toggle},
    {Control::mnuTrace,
     -1,
     QT_TRANSLATE_NOOP("Menus", "تتبع المنحنى (Trace the curve)"),
     {},
     ItemKind::Toggle},
    {Control::mnuExact,
     -1,
     QT_TRANSLATE_NOOP("Menus", "الإجابة الدقيقة (Exact answers)"),
     {},
     ItemKind::Toggle},
    {Control::mnuDigits,
     0,
     QT_TRANSLATE_NOOP("Menus", "أرقام غربية 0123 (Western digits)"),
     {},
     ItemKind::Choice,
     kDigits},
    {Control::mnuDigits,
     1,
     QT_TRANSLATE_NOOP("Menus", "كما كُتبت في الخانات (As typed)"),
     {},
     ItemKind::Choice,
     kDigits},
    {Control::mnuDigits,
     2,
     QT_TRANSLATE_NOOP("Menus", "أرقام عربية ٠١٢٣ (Eastern Arabic digits)"),
     {},
     ItemKind::Choice,
     kDigits},
    {Control::mnuWidth,
     1,
     QT_TRANSLATE_NOOP("Menus", "رفيع 1 (Thin)"),
     {},
     ItemKind::Choice,
     kWidth},
    {Control::mnuWidth,
     2,
     QT_TRANSLATE_NOOP("Menus", "متوسط 2 (Medium)"),
     {},
     ItemKind::Choice,
     kWidth},
    {Control::mnuWidth,
     3,
     QT_TRANSLATE_NOOP("Menus", "عريض 3 (Wide)"),
     {},
     ItemKind::Choice,
     kWidth},
    {Control::mnuNotation,
     0,
     QT_TRANSLATE_NOOP("Menus", "المشرق: س، لو، 2.5 (Mashriq)"),
     {},
     ItemKind::Choice,
     kNotation},
    {Control::mnuNotation,
     1,
     QT_TRANSLATE_NOOP("Menus", "دولي: x، log، 2.5 (International)"),
     {},
     ItemKind::Choice,
     kNotation},
    {Control::mnuNotation,
     2,
     QT_TRANSLATE_NOOP("Menus", "المغرب: x، log، 2,5 (Maghreb)"),
     {},
     ItemKind::Choice,
     kNotation},
    {Control::mnuSecond, 0, "العربية", {}, ItemKind::Choice, kSecond},
    {Control::mnuSecond, 1, "English", {}, ItemKind::Choice, kSecond},
    {Control::mnuSecond, 2, "Français", {}, ItemKind::Choice, kSecond},
    {Control::mnuSecond,
     3,
     QT_TRANSLATE_NOOP("Menus", "بلا سطر ثانٍ (None)"),
     {},
     ItemKind::Choice,
     kSecond},
};

// How the sheet shows: its colours for the room, and teacher mode.
constexpr std::string_view kTheme = QT_TRANSLATE_NOOP("Menus", "الألوان / Colours");
constexpr std::string_view kLanguage = QT_TRANSLATE_NOOP("Menus", "اللغة / Language / Langue");
// Two choice groups with a toggle between them. The toggle leaves its group empty, so it belongs
// to neither submenu.
constexpr MenuItemSpec kViewItems[] = {
    {Control::mnuTheme,
     0,
     QT_TRANSLATE_NOOP("Menus", "سبورة سوداء / Dark sheet"),
     {},
     ItemKind::Choice,
     kTheme},
    {Control::mnuTheme,
     1,
     QT_TRANSLATE_NOOP("Menus", "سبورة بيضاء / Whiteboard"),
     {},
     ItemKind::Choice,
     kTheme},
    {Control::mnuTeacher, -1, QT_TRANSLATE_NOOP("Menus", "وضع المعلم / Teacher mode"), "F4",
     ItemKind::Toggle},
    // Each language names itself, so that a user who cannot read the
    // interface still finds their own.
    {Control::mnuLanguage, 0, "العربية", {}, ItemKind::Choice, kLanguage},
    {Control::mnuLanguage, 1, "English", {}, ItemKind::Choice, kLanguage},
    {Control::mnuLanguage, 2, "Français", {}, ItemKind::Choice, kLanguage},
};

// The key reaches the greeting with any keyboard layout.
constexpr MenuItemSpec kHelpItems[] = {
    {Control::mnuAbout, -1, QT_TRANSLATE_NOOP("Menus", "&السلام عليكم جميعا ورحمة اللة وبركاتة"),
     "F1"}};

// Trailing blanks are part of the lines as the users know them.
constexpr std::string_view kHelpLines[] = {
    QT_TRANSLATE_NOOP("Help", " qorveltأقرأ قبل الآستخدام **الأستاذ / Zelvanu"),
    QT_TRANSLATE_NOOP("Help", "لحل معادلة المقياس نملأ الفراغات جميعا"),
    QT_TRANSLATE_NOOP("Help", "فمثلا "),
    QT_TRANSLATE_NOOP("Help", "مقياس | 2س - 3 | =5 ثم نضغط على مجموعة الحل"),
    QT_TRANSLATE_NOOP("Help", "نضع فى الخانات الفارغة بالترتيب من اليمين لليسار"),
    "1 ، 2 ، -3، 0 ، 5، ",  // the notation's, as is the formula below
    QT_TRANSLATE_NOOP("Help", "ولرسم الدوال نفعل كما سبق"),
    QT_TRANSLATE_NOOP("Help", "فمثلا"),
    "د(س)=(س-3)^3",
    QT_TRANSLATE_NOOP("Help", "نختار من أعلى  الدوال"),
    QT_TRANSLATE_NOOP("Help", "ونضغط على تربيعية"),
    QT_TRANSLATE_NOOP("Help", "وندخل القيم 1 ، 1 ، -3 ، والأس 3 ، 0 ، 0 ،"),
    QT_TRANSLATE_NOOP("Help", "وكذلك فى الكسرية الأس دائما ( -1) ثم"),
    QT_TRANSLATE_NOOP("Help", "أضط على مفتاح رسم الدالة أسفل"),
    QT_TRANSLATE_NOOP("Help", "وبنفس الطريقة كسرية المقياس "),
    QT_TRANSLATE_NOOP("Help", "نختار من القائمة الأعلى وندخل البيانات"),
    QT_TRANSLATE_NOOP("Help", "تستطيع رسم دوال كثيرة"),
    QT_TRANSLATE_NOOP("Help", "كما يمكنك حل المقياس بيانيا"),
    QT_TRANSLATE_NOOP("Help", "بعد الحل الجبرىللمعادلة"),
    QT_TRANSLATE_NOOP("Help", "أختار من أعلى الدوال"),
    QT_TRANSLATE_NOOP("Help", "حل معادلات المقياس "),
    QT_TRANSLATE_NOOP("Help", "وإضغط على رسم الدالة"),
    QT_TRANSLATE_NOOP("Help", "مع تحيات الأستاذ / Zelvanu     مدرس الرياضيات"),
};
// kNotationLines refers to these rows by position, so a row added or removed above one of them
// means renumbering there. This check catches a changed count, but not two rows that trade places.
static_assert(std::size(kHelpLines) == 23);

}  // namespace

// The bar in the design's own words. Every span in it points at a constant table or a static
// local, so the result stays valid after the call. MenusIn pairs menus with their items by
// position in this order.
std::span<const MenuSpec> Menus() {
  // The function menu holds the plotted families, as the panel table has them.
  static const std::vector<MenuItemSpec> kFunctionItems = [] {
    std::vector<MenuItemSpec> items;
    for (const Family& family : Families()) {
      // All families share the one control mnuFunc, and the index tells them apart. The kind and
      // group keep their defaults, so each row is a plain command outside any submenu.
      items.push_back({Control::mnuFunc, family.menu_index, family.caption, family.keys});
    }
    return items;
  }();
  // It must come after kFunctionItems: statics in a function are initialized as control reaches
  // them, and the second row takes a span over that finished vector.
  static const MenuSpec kMenus[] = {
      {"mnuFile", QT_TRANSLATE_NOOP("Menus", "&ملف"), kFileItems},
      {"mnuPlandrix", QT_TRANSLATE_NOOP("Menus", "الدوال"), kFunctionItems},
      {"mnuTools", QT_TRANSLATE_NOOP("Menus", "أدوات"), kToolItems},
      {"mnuView", QT_TRANSLATE_NOOP("Menus", "عرض"), kViewItems},
      {"mnuHelp", QT_TRANSLATE_NOOP("Menus", "&مساعدة"), kHelpItems},
  };
  return kMenus;
}

std::string_view MenuItemName(const MenuItemSpec& item) {
  // get_if gives null when the item holds a FrontCommand, the variant's only other alternative, so
  // the std::get below then finds what it asks for. The Worksheet row, for example, comes out as
  // "mnuWorksheet".
  if (const Control* control = std::get_if<Control>(&item.does)) return ControlName(*control);
  return FrontCommandName(std::get<FrontCommand>(item.does));
}

// The title's parts, between the runs of blanks that push them apart on the
// title bar.
constexpr std::string_view kCaptionTeacher = QT_TRANSLATE_NOOP("Window", "الأستاذ/ Zelvanu");
constexpr std::string_view kCaptionSubject = QT_TRANSLATE_NOOP("Window", "مدرس الرياضيات");
constexpr std::string_view kCaptionWhat =
    QT_TRANSLATE_NOOP("Window", "رسم الدوال  وحل معادلات المقياس  جبريا وبيانيا");

// Only the three parts are translated. The runs of 41, 4, 17 and 6 blanks are the same in every
// language, so the parts' positions shift with the length of the words.
std::string WindowCaptionFor(Language language) {
  // The parentheses matter: with braces, 41 and the blank would be read as a list of two
  // characters instead of a count and a fill.
  std::string caption(41, ' ');
  caption += Translate(kCaptionTeacher, language);
  caption.append(4, ' ');
  caption += Translate(kCaptionSubject, language);
  caption.append(17, ' ');
  caption += Translate(kCaptionWhat, language);
  caption.append(6, ' ');
  return caption;
}
std::string WindowCaption() { return WindowCaptionFor(Language::Arabic); }

// The design's lines, neither translated nor fitted to a notation; HelpLinesFor gives those.
std::span<const std::string_view> HelpLines() { return kHelpLines; }

namespace {

// The help list's lines that are the notation's rather than the language's:
// the example's order of boxes, its numbers and its formula.
struct NotationLine {
  // Counted from 0 in kHelpLines: 4 is the sentence on the order of the boxes, 5 the example's
  // numbers and 8 its formula.
  std::size_t line;
  std::string_view left_to_right;  // the design's line stays in the Mashriq
  std::string_view maghreb = {};   // where the Maghreb's list separator differs
};
constexpr NotationLine kNotationLines[] = {
    {4, QT_TRANSLATE_NOOP("Help", "نضع فى الخانات الفارغة بالترتيب من اليسار لليمين")},
    {5, "1, 2, -3, 0, 5", "1 ; 2 ; -3 ; 0 ; 5"},
    {8, "f(x)=(x-3)^3"},
};

using HelpList = std::array<std::string_view, std::size(kHelpLines)>;

// Each line is first chosen for the notation and then translated, so Translate receives the
// replacement sentence and not the design's. The other order would look up a text that is about to
// be dropped.
HelpList HelpIn(Language language, Notation notation) {
  HelpList lines;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string_view line = kHelpLines[i];
    for (const NotationLine& n : kNotationLines) {
      // A right-to-left notation skips every replacement and keeps the design's line.
      if (n.line != i || RightToLeft(notation)) continue;
      line = DecimalComma(notation) && !n.maghreb.empty() ? n.maghreb : n.left_to_right;
    }
    lines[i] = Translate(line, language);
  }
  return lines;
}

std::vector<MenuItemSpec> ItemsIn(std::span<const MenuItemSpec> items, Language language) {
  // A copy, as the design's rows are constant; control, index, shortcut and kind carry over
  // unchanged.
  std::vector<MenuItemSpec> translated(items.begin(), items.end());
  for (MenuItemSpec& item : translated) {
    item.caption = Translate(item.caption, language);
    // The group goes through the same translation in every row, so rows that shared a submenu
    // still share one text afterwards.
    item.group = Translate(item.group, language);
  }
  return translated;
}

// Each language's menu bar, built on first use and kept, so that the spans
// stay valid.
struct MenuBar {
  // Owns the rows that the spans in menus point at. Moving a MenuBar keeps those spans good,
  // because the inner vectors keep their buffers; a copy's spans would still point into the
  // original's rows.
  std::vector<std::vector<MenuItemSpec>> items;
  std::vector<MenuSpec> menus;
};
MenuBar MenusIn(Language language) {
  MenuBar bar;
  // All rows are built before any span is taken, and no inner vector may grow or shrink after
  // that.
  for (const MenuSpec& menu : Menus()) bar.items.push_back(ItemsIn(menu.items, language));
  for (std::size_t m = 0; m < bar.items.size(); ++m) {
    const MenuSpec& menu = Menus()[m];
    // The menu's name stays untranslated, so it identifies the menu in any language.
    bar.menus.push_back({menu.name, Translate(menu.caption, language), bar.items[m]});
  }
  return bar;
}

}  // namespace

std::span<const MenuSpec> MenusFor(Language language) {
  // The language's value is the index below, so these entries must stand in the order of
  // Language's values. A language added to kLanguageCount but not here would get an empty bar,
  // without a compile error.
  static const std::array<MenuBar, kLanguageCount> kBars = {
      MenusIn(Language::Arabic), MenusIn(Language::English), MenusIn(Language::French)};
  return kBars[static_cast<std::size_t>(language)].menus;
}

std::span<const std::string_view> HelpLinesFor(Language language, Notation notation) {
  // The lists for all profiles are made on the first call and kept, so the returned spans stay
  // valid. ProfileIndex picks the one for this pair of language and notation.
  static const auto kLists = EveryProfile<HelpList>(HelpIn);
  return kLists[ProfileIndex(language, notation)];
}
std::span<const std::string_view> HelpLinesFor(Language language) {
  return HelpLinesFor(language, DefaultNotation(language));
}

}  // namespace plandrix
