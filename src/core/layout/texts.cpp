// The window's fixed words outside the panels: its caption, menu bar and help list.
#include <iterator>
#include <string>
#include <vector>

#include "controls/controls.h"
#include "layout/layout.h"
#include "panels/panel.h"

namespace plandrix {
namespace {

// What the sheet shows leaves the window from here, before the designed exit.
constexpr MenuItemSpec kFileItems[] = {
    {FrontCommand::SaveSheet, -1, "حفظ صورة اللوحة…", "Ctrl+S"},
    {FrontCommand::SaveGraph, -1, "حفظ الرسم البياني…", "Ctrl+Shift+S"},
    {FrontCommand::Print, -1, "طباعة…", "Ctrl+P"},
    {FrontCommand::CopyResults, -1, "نسخ النتائج", "Ctrl+Shift+C"},
    {FrontCommand::Worksheet, -1, "ورقة تمارين / Worksheet…"},
    {Control::mnuExit, -1, "خروج"},
};
// The graph's tools. Each caption says its English beside the Arabic, as
// the steps window's item does.
constexpr std::string_view kDigits = "الأرقام (Digits)";
constexpr std::string_view kWidth = "سُمك المنحنى (Curve width)";
constexpr std::string_view kNotation = "الترميز (Notation)";
constexpr std::string_view kSecond = "سطر ثانٍ في الخطوات (Steps' second line)";
constexpr MenuItemSpec kToolItems[] = {
    {FrontCommand::ValuesTable, -1, "جدول القيم (Table of values)", "F3"},
    {Control::mnuMarks,
     -1,
     "الجذور والمقاطع والمقاربات (Roots, intercept, asymptotes)",
     {},
     ItemKind::Toggle},
    {Control::mnuTrace, -1, "تتبع المنحنى (Trace the curve)", {}, ItemKind::Toggle},
    {Control::mnuExact, -1, "الإجابة الدقيقة (Exact answers)", {}, ItemKind::Toggle},
    {Control::mnuDigits, 0, "أرقام غربية 0123 (Western digits)", {}, ItemKind::Choice, kDigits},
    {Control::mnuDigits, 1, "كما كُتبت في الخانات (As typed)", {}, ItemKind::Choice, kDigits},
    {Control::mnuDigits,
     2,
     "أرقام عربية ٠١٢٣ (Eastern Arabic digits)",
     {},
     ItemKind::Choice,
     kDigits},
    {Control::mnuWidth, 1, "رفيع 1 (Thin)", {}, ItemKind::Choice, kWidth},
    {Control::mnuWidth, 2, "متوسط 2 (Medium)", {}, ItemKind::Choice, kWidth},
    {Control::mnuWidth, 3, "عريض 3 (Wide)", {}, ItemKind::Choice, kWidth},
    {Control::mnuNotation, 0, "المشرق: س، لو، 2.5 (Mashriq)", {}, ItemKind::Choice, kNotation},
    {Control::mnuNotation, 1, "دولي: x، log، 2.5 (International)", {}, ItemKind::Choice, kNotation},
    {Control::mnuNotation, 2, "المغرب: x، log، 2,5 (Maghreb)", {}, ItemKind::Choice, kNotation},
    {Control::mnuSecond, 0, "العربية", {}, ItemKind::Choice, kSecond},
    {Control::mnuSecond, 1, "English", {}, ItemKind::Choice, kSecond},
    {Control::mnuSecond, 2, "Français", {}, ItemKind::Choice, kSecond},
    {Control::mnuSecond, 3, "بلا سطر ثانٍ (None)", {}, ItemKind::Choice, kSecond},
};

// How the sheet shows: its colours for the room, and teacher mode.
constexpr std::string_view kTheme = "الألوان / Colours";
constexpr std::string_view kLanguage = "اللغة / Language / Langue";
constexpr MenuItemSpec kViewItems[] = {
    {Control::mnuTheme, 0, "سبورة سوداء / Dark sheet", {}, ItemKind::Choice, kTheme},
    {Control::mnuTheme, 1, "سبورة بيضاء / Whiteboard", {}, ItemKind::Choice, kTheme},
    {Control::mnuTeacher, -1, "وضع المعلم / Teacher mode", "F4", ItemKind::Toggle},
    // Each language names itself, so that a user who cannot read the
    // interface still finds their own.
    {Control::mnuLanguage, 0, "العربية", {}, ItemKind::Choice, kLanguage},
    {Control::mnuLanguage, 1, "English", {}, ItemKind::Choice, kLanguage},
    {Control::mnuLanguage, 2, "Français", {}, ItemKind::Choice, kLanguage},
};

// The key reaches the greeting with any keyboard layout.
constexpr MenuItemSpec kHelpItems[] = {
    {Control::mnuAbout, -1, "&السلام عليكم جميعا ورحمة اللة وبركاتة", "F1"}};

// Trailing blanks are part of the lines as the users know them.
constexpr std::string_view kHelpLines[] = {
    " qorveltأقرأ قبل الآستخدام **الأستاذ / Zelvanu",
    "لحل معادلة المقياس نملأ الفراغات جميعا",
    "فمثلا ",
    "مقياس | 2س - 3 | =5 ثم نضغط على مجموعة الحل",
    "نضع فى الخانات الفارغة بالترتيب من اليمين لليسار",
    "1 ، 2 ، -3، 0 ، 5، ",
    "ولرسم الدوال نفعل كما سبق",
    "فمثلا",
    "د(س)=(س-3)^3",
    "نختار من أعلى  الدوال",
    "ونضغط على تربيعية",
    "وندخل القيم 1 ، 1 ، -3 ، والأس 3 ، 0 ، 0 ،",
    "وكذلك فى الكسرية الأس دائما ( -1) ثم",
    "أضط على مفتاح رسم الدالة أسفل",
    "وبنفس الطريقة كسرية المقياس ",
    "نختار من القائمة الأعلى وندخل البيانات",
    "تستطيع رسم دوال كثيرة",
    "كما يمكنك حل المقياس بيانيا",
    "بعد الحل الجبرىللمعادلة",
    "أختار من أعلى الدوال",
    "حل معادلات المقياس ",
    "وإضغط على رسم الدالة",
    "مع تحيات الأستاذ / Zelvanu     مدرس الرياضيات",
};
static_assert(std::size(kHelpLines) == 23);

}  // namespace

std::span<const MenuSpec> Menus() {
  // The function menu holds the plotted families, as the panel table has them.
  static const std::vector<MenuItemSpec> kFunctionItems = [] {
    std::vector<MenuItemSpec> items;
    for (const Family& family : Families()) {
      items.push_back({Control::mnuFunc, family.menu_index, family.caption, family.keys});
    }
    return items;
  }();
  static const MenuSpec kMenus[] = {
      {"mnuFile", "&ملف", kFileItems},    {"mnuPlandrix", "الدوال", kFunctionItems},
      {"mnuTools", "أدوات", kToolItems},  {"mnuView", "عرض", kViewItems},
      {"mnuHelp", "&مساعدة", kHelpItems},
  };
  return kMenus;
}

std::string_view MenuItemName(const MenuItemSpec& item) {
  if (const Control* control = std::get_if<Control>(&item.does)) return ControlName(*control);
  return FrontCommandName(std::get<FrontCommand>(item.does));
}

std::string WindowCaption() {
  // The runs of blanks push the two parts of the title apart on the title bar.
  std::string caption(41, ' ');
  caption += "الأستاذ/ Zelvanu";
  caption.append(4, ' ');
  caption += "مدرس الرياضيات";
  caption.append(17, ' ');
  caption += "رسم الدوال  وحل معادلات المقياس  جبريا وبيانيا";
  caption.append(6, ' ');
  return caption;
}

std::span<const std::string_view> HelpLines() { return kHelpLines; }

// Placeholders until the texts are translated: the design's own.
std::span<const MenuSpec> MenusFor(Language) { return Menus(); }
std::string WindowCaptionFor(Language) { return WindowCaption(); }
std::span<const std::string_view> HelpLinesFor(Language) { return HelpLines(); }

}  // namespace plandrix
