#include "layout/layout.h"

#include <initializer_list>
#include <optional>
#include <vector>

#include "controls/controls.h"
#include "layout/rows.h"
#include "shell/texts.h"

namespace plandrix {
namespace rows {
namespace {

// The tab key walks the panels in this order, and between them the window's
// own buttons and the help list; within a panel it goes as the panel's row
// in the panel table lists its stops. The first stop holds the caret when
// the window is shown.
struct TabGroup {
  std::optional<PanelId> panel = {};
  std::optional<Control> button = {};
  bool help_list = false;
};
constexpr TabGroup kTabOrder[] = {
    {.panel = PanelId::Conversion},
    {.button = Control::Command3},
    {.button = Control::Command2},
    {.panel = PanelId::Absolute},
    {.panel = PanelId::Quadratic},
    {.panel = PanelId::RationalCurve},
    {.help_list = true},
    {.panel = PanelId::Exponential},
    {.panel = PanelId::Logarithmic},
};

constexpr bool EachPanelOnce() {
  for (int i = 0; i < kPanelCount; ++i) {
    int groups = 0;
    for (const TabGroup& group : kTabOrder) groups += group.panel == static_cast<PanelId>(i);
    if (groups != 1) return false;
  }
  return true;
}
static_assert(EachPanelOnce(), "the tab key walks every panel, once");

// The control's place in the tab order, 0 first; -1 for one it skips.
int FocusOf(const ControlSpec& c) {
  int at = 0;
  for (const TabGroup& group : kTabOrder) {
    if (!group.panel) {
      const bool here = group.button ? group.button == c.control : c.kind == ControlKind::List;
      if (here) return at;
      ++at;
      continue;
    }
    for (const Stop& stop : PanelOf(*group.panel).focus) {
      if ((stop.box && stop.box == c.box) || (stop.button && stop.button == c.control)) return at;
      ++at;
    }
  }
  return -1;
}

std::vector<ControlSpec> InTabOrder(std::initializer_list<ControlSpec> rows) {
  std::vector<ControlSpec> controls(rows);
  for (ControlSpec& c : controls) c.focus = FocusOf(c);
  return controls;
}

// Lowest first. Each panel is listed right to left, the way its formula reads.
// Built on first use: Label6's design caption and the panels' roles belong to
// other units, which may not be ready while this one loads.
std::span<const ControlSpec> Table() {
  static const std::vector<ControlSpec> kControls = InTabOrder({
      Line("Line1", -1, 960, 2520, 3960, 2520, kOlive, 2, Layer::AxisLines),
      Line("Line2", -1, 2280, 840, 2280, 3480, kOlive, 2, Layer::AxisLines),
      Background(),

      // Ticks along the x axis, then along the y axis, each with the unit it
      // marks; the "+" and "-" ends stand one unit beyond the numbers.
      Tick("Label19", "-", 600, 2640, Axis::X, -7),
      Tick("Label49", "6", 840, 2640, Axis::X, -6),
      Tick("Label37", "5", 1080, 2640, Axis::X, -5),
      Tick("Label32", "4", 1320, 2640, Axis::X, -4),
      Tick("Label31", "3", 1560, 2640, Axis::X, -3),
      Tick("Label18", "2", 1800, 2640, Axis::X, -2),
      Tick("Label38", "1", 2040, 2640, Axis::X, -1),
      Tick("Label21", "1", 2760, 2640, Axis::X, 1),
      Tick("Label29", "2", 3000, 2640, Axis::X, 2),
      Tick("Label28", "3", 3240, 2640, Axis::X, 3),
      Tick("Label24", "4", 3480, 2640, Axis::X, 4),
      Tick("Label23", "5", 3720, 2640, Axis::X, 5),
      Tick("Label50", "6", 3960, 2640, Axis::X, 6),
      Tick("Label20", "+", 4320, 2640, Axis::X, 7),
      Tick("Label41", "4", 2280, 600, Axis::Y, 4),
      Tick("Label42", "3", 2280, 1080, Axis::Y, 3),
      Tick("Label43", "2", 2280, 1560, Axis::Y, 2),
      Tick("Label39", "1", 2280, 2040, Axis::Y, 1),
      Tick("Label48", "1", 2280, 2760, Axis::Y, -1),
      Tick("Label44", "2", 2280, 3240, Axis::Y, -2),
      Tick("Label45", "3", 2280, 3720, Axis::Y, -3),
      Tick("Label46", "4", 2280, 4200, Axis::Y, -4),
      Tick("Label17", "+", 2160, -360, Axis::Y, 5),  // designed above the client area
      Tick("Label51", "-", 2160, 4320, Axis::Y, -5),

      // Quadratic family: f(x) = a (b x + c)^n + d x + e. The lead's last
      // character lies under Text8.
      Green("Label10", -1, kFunctionLead, 10320, 3840, 1695, 495, 15.75, Align::Left),
      Bracket("Label7", ")", 9600, 3480, 375, 1215, 36),
      X(0, 8280, 3840, 495),
      Plus(2, 7920, 3840, 375, 255),
      Bracket("Label8", "(", 6960, 3480, 375, 975, 36),
      Plus(3, 6480, 3840),
      X(5, 5400, 3840),
      Plus(4, 5160, 3840),

      // Rational absolute-value family: f(x) = a |(b x + c)^n| + d x + e.
      Green("Label12", -1, kFunctionLead, 10320, 2520, 1695, 495, 15.75, Align::Left),
      Bar(2, 9960, 2400, 3000),
      X(6, 8760, 2520, 495),
      Plus(5, 8400, 2520, 375, 255),
      Bar(3, 7680, 2400, 3000),
      Plus(6, 7200, 2520, 375, 255),
      X(7, 6240, 2520, 495),
      Plus(7, 5880, 2520),

      // Absolute-value equation: a |b x + c| = d x + e, and its two roots.
      Bar(0, 10800, 4680, 5280),
      X(4, 9480, 4800, 495),
      Plus(0, 9120, 4800, 375, 255),
      Bar(1, 8280, 4680, 5280),
      Equals(0, 7800, 4800),
      X(1, 6600, 4800),
      Plus(1, 6240, 4800),
      X(2, 8880, 5400, 495),
      Equals(1, 8400, 5400),
      X(3, 8880, 6120, 495),
      Equals(2, 8400, 6120),

      // Exponential equation: p^(q x + r) × s = t^(u x + v) × w, exponents on
      // the raised row.
      X(8, 4200, 5520),
      Plus(8, 3960, 5520),
      Times("Label14", 3360, 5880),
      Equals(3, 2520, 5880),
      X(9, 1320, 5520),
      Plus(9, 1200, 5520, 255),
      Times("Label15", 600, 5880),
      X(10, 2400, 6360),
      Equals(4, 2160, 6360),
      Separator("Lin19", 5400, 5400, 6960),

      // Logarithmic equation: log_m(a1 x + b1) + log_n(a2 x + b2) = log_k(z).
      Log("Label26", 6720),
      Bracket("Label27", ")", 6600, 7320, 135, 1215, 24),
      X(13, 5760, 7440),
      Plus(11, 5520, 7440),
      Bracket("Label30", "(", 5040, 7320, 375, 855, 24),
      Plus(12, 4680, 7440),
      Log("Label33", 4320),
      Bracket("Label34", ")", 4200, 7320, 135, 1215, 24),
      X(14, 3360, 7440),
      Plus(13, 3120, 7440),
      Bracket("Label35", "(", 2640, 7320, 375, 855, 24),
      Equals(6, 2280, 7440),
      Log("Label36", 1920),
      X(15, 2400, 6840),
      Equals(7, 2160, 6840),
      Separator("Lin20", 7440, 7200, 8280),

      // Conversion panel: each caption stands to the right of its box.
      Label("Label9", -1, QT_TRANSLATE_NOOP("Sheet", "العد د"), 11040, 7320, 855, 255, kGreen,
            Arial(12), Align::Right),
      Label("Label11", -1, QT_TRANSLATE_NOOP("Sheet", "التحويل"), 11040, 7920, 855, 255, kGreen,
            Arial(12), Align::Right),

      // The banners last among the labels: the quadratic panel's tall bracket
      // reaches into Label25's row, and the captions must stay readable.
      Banner("Label4", 4320, 120, 7935, 495, kGreen, 20.25),
      Banner("Label6", 5040, 1440, 6735, 375, kGreen, 15.75, kLabel6Design),
      Banner("Label25", 5640, 4320, 5895, 375, {0x80, 0xFF, 0xFF}, 18),
      Banner("Label16", 120, 4920, 5055, 495, {0xC0, 0x00, 0xC0}, 18),
      Banner("Label5", 6720, 6600, 5055, 495, {0xFF, 0x80, 0x80}, 15.75),

      // Quadratic family.
      BoxAt(Box::Text8, 10080, 3840, kQuadratic),
      BoxAt(Box::Text9, 8880, 3840, kQuadratic),
      BoxAt(Box::Text10, 7320, 3840, kQuadratic),
      BoxAt(Box::Text13, 6600, 3240, kQuadratic),
      BoxAt(Box::Text11, 6000, 3840, kQuadratic),
      BoxAt(Box::Text12, 4680, 3840, kQuadratic),

      // Rational absolute-value family.
      Sized(BoxAt(Box::Text14, 10080, 2520, kRational), 495, 405),
      BoxAt(Box::Text15, 9240, 2520, kRational),
      BoxAt(Box::Text16, 7920, 2520, kRational),
      Sized(BoxAt(Box::Text19, 7320, 1920, kRational), 375, 375),
      BoxAt(Box::Text17, 6720, 2520, kRational),
      BoxAt(Box::Text18, 5280, 2520, kRational),

      // Absolute-value equation.
      BoxAt(Box::Text1, 11040, 4800, kAbsolute),
      BoxAt(Box::Text2, 10080, 4800, kAbsolute),
      BoxAt(Box::Text3, 8520, 4800, kAbsolute),
      BoxAt(Box::Text4, 7200, 4800, kAbsolute),
      BoxAt(Box::Text5, 5640, 4800, kAbsolute),
      BoxAt(Box::Text6, 6480, 5400, kAbsoluteRoot),
      BoxAt(Box::Text7, 6480, 6120, kAbsoluteRoot),

      // Exponential equation.
      BoxAt(Box::Text20, 4800, 5880, kExponent),
      BoxAt(Box::Text21, 4680, 5520, kExponentThin),
      BoxAt(Box::Text22, 3480, 5520, kExponentThin),
      BoxAt(Box::Text23, 2880, 5880, kExponent),
      BoxAt(Box::Text24, 1920, 5880, kExponent),
      BoxAt(Box::Text25, 1800, 5520, kExponent),
      BoxAt(Box::Text26, 720, 5520, kExponent),
      BoxAt(Box::Text27, 120, 5880, kExponent),
      BoxAt(Box::Text28, 120, 6360, kLongRoot),

      // Logarithmic equation.
      BoxAt(Box::Text33, 6600, 7920, kLogBase),
      BoxAt(Box::Text29, 6240, 7440, kLogArgument),
      BoxAt(Box::Text30, 5160, 7440, kLogArgument),
      BoxAt(Box::Text34, 4200, 7920, kLogBase),
      BoxAt(Box::Text31, 3840, 7440, kLogArgument),
      BoxAt(Box::Text32, 2760, 7440, kLogArgument),
      BoxAt(Box::Text35, 1680, 7920, kLogBase),
      Sized(BoxAt(Box::Text36, 1440, 7440, kLogArgument), 495, 330),
      BoxAt(Box::Text37, 120, 6840, kLongRoot),

      // Conversion panel.
      BoxAt(Box::txtTop, 9480, 7200, {kCream, kBlack, 1650, 435}),
      BoxAt(Box::txtBottom, 9480, 7800, {kCream, kBlack, 1650, 450}),

      ButtonAt(Control::Command1, QT_TRANSLATE_NOOP("Sheet", "مجموعة  الحل"), 9480, 5760, 1455, 495,
               kBrown),
      ButtonAt(Control::Command2, QT_TRANSLATE_NOOP("Sheet", "مسح"), 5520, 5400, 855, 375, kBrown,
               {QT_TRANSLATE_NOOP("Sheet", "مسح كل خانات المعادلات والدوال"),
                "clear the boxes of the equations and functions"}),
      ButtonAt(Control::Command3, QT_TRANSLATE_NOOP("Sheet", "خروج"), 5520, 6120, 855, 375, kBrown,
               {QT_TRANSLATE_NOOP("Sheet", "إغلاق النافذة وإنهاء البرنامج"),
                "close the window and end the program"}),
      ButtonAt(Control::Command4, QT_TRANSLATE_NOOP("Sheet", "رسم الدالة"), 5520, 6600, 1095, 375,
               kRust,
               {QT_TRANSLATE_NOOP("Sheet", "رسم الدالة المختارة من القائمة"),
                "plot the function chosen from the menu"},
               kBoxFont),
      ButtonAt(Control::Command5, QT_TRANSLATE_NOOP("Sheet", "مجموعة الحل"), 4080, 6480, 1215, 375,
               kBrown),
      ButtonAt(Control::Command6, QT_TRANSLATE_NOOP("Sheet", "مجموعة الحل"), 120, 7560, 1215, 495,
               kBrown),
      ButtonAt(Control::cmdFraction,
               QT_TRANSLATE_NOOP("Sheet", " من أعتيادى لعشرى Fraction to Decimal"), 7560, 7200,
               1650, 495, kBrown, {}, kConversionFont),
      ButtonAt(Control::cmdDecimal,
               QT_TRANSLATE_NOOP("Sheet", " من عشرى لاعتيادى Decimal to Fraction"), 7560, 7800,
               1650, 495, kBrown, {}, kConversionFont),

      HelpList(),
  });
  return kControls;
}

}  // namespace
}  // namespace rows

std::span<const ControlSpec> Controls() { return rows::Table(); }

}  // namespace plandrix
