#include "layout/layout.h"

#include "layout/rows.h"
#include "shell/texts.h"

namespace plandrix {
namespace rows {
namespace {

// Lowest first. Each panel is listed right to left, the way its formula reads.
// Built on first use: Label6's design caption belongs to another unit, which
// may not be ready while this one loads.
std::span<const ControlSpec> Table() {
  static const ControlSpec kControls[] = {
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
      Label("Label9", -1, "العد د", 11040, 7320, 855, 255, kGreen, Arial(12), Align::Right),
      Label("Label11", -1, "التحويل", 11040, 7920, 855, 255, kGreen, Arial(12), Align::Right),

      // The banners last among the labels: the quadratic panel's tall bracket
      // reaches into Label25's row, and the captions must stay readable.
      Banner("Label4", 4320, 120, 7935, 495, kGreen, 20.25),
      Banner("Label6", 5040, 1440, 6735, 375, kGreen, 15.75, kLabel6Design),
      Banner("Label25", 5640, 4320, 5895, 375, {0x80, 0xFF, 0xFF}, 18),
      Banner("Label16", 120, 4920, 5055, 495, {0xC0, 0x00, 0xC0}, 18),
      Banner("Label5", 6720, 6600, 5055, 495, {0xFF, 0x80, 0x80}, 15.75),

      // Quadratic family.
      Box("Text8", 10080, 3840, kQuadratic, "المعامل أمام القوس في الدالة التربيعية",
          "quadratic family: the factor in front of the bracket"),
      Box("Text9", 8880, 3840, kQuadratic, "معامل س داخل القوس في الدالة التربيعية",
          "quadratic family: the coefficient of x inside the bracket"),
      Box("Text10", 7320, 3840, kQuadratic, "الحد الثابت داخل القوس في الدالة التربيعية",
          "quadratic family: the constant inside the bracket"),
      Box("Text13", 6600, 3240, kQuadratic, "أس القوس في الدالة التربيعية",
          "quadratic family: the exponent of the bracket"),
      Box("Text11", 6000, 3840, kQuadratic, "معامل س في الحد الخطي المضاف في الدالة التربيعية",
          "quadratic family: the coefficient of x in the added linear term"),
      Box("Text12", 4680, 3840, kQuadratic, "الحد الثابت المضاف في الدالة التربيعية",
          "quadratic family: the added constant"),

      // Rational absolute-value family.
      Sized(Box("Text14", 10080, 2520, kRational, "المعامل أمام المقياس في دالة المقياس الكسرية",
                "rational absolute-value family: the factor in front of the absolute value"),
            495, 405),
      Box("Text15", 9240, 2520, kRational, "معامل س داخل المقياس في دالة المقياس الكسرية",
          "rational absolute-value family: the coefficient of x inside the absolute value"),
      Box("Text16", 7920, 2520, kRational, "الحد الثابت داخل المقياس في دالة المقياس الكسرية",
          "rational absolute-value family: the constant inside the absolute value"),
      Sized(Box("Text19", 7320, 1920, kRational, "الأس داخل المقياس في دالة المقياس الكسرية",
                "rational absolute-value family: the exponent inside the absolute value"),
            375, 375),
      Box("Text17", 6720, 2520, kRational, "معامل س في الحد الخطي المضاف في دالة المقياس الكسرية",
          "rational absolute-value family: the coefficient of x in the added linear term"),
      Box("Text18", 5280, 2520, kRational, "الحد الثابت المضاف في دالة المقياس الكسرية",
          "rational absolute-value family: the added constant"),

      // Absolute-value equation.
      Box("Text1", 11040, 4800, kAbsolute, "أ، المعامل أمام المقياس",
          "a, the factor in front of the absolute value"),
      Box("Text2", 10080, 4800, kAbsolute, "ب، معامل س داخل المقياس",
          "b, the coefficient of x inside the absolute value"),
      Box("Text3", 8520, 4800, kAbsolute, "ج، الحد الثابت داخل المقياس",
          "c, the constant inside the absolute value"),
      Box("Text4", 7200, 4800, kAbsolute, "د، معامل س في الطرف الأيسر",
          "d, the coefficient of x on the right side"),
      Box("Text5", 5640, 4800, kAbsolute, "هـ، الحد الثابت في الطرف الأيسر",
          "e, the constant on the right side"),
      Box("Text6", 6480, 5400, kAbsoluteRoot, "الجذر في حالة ب·س + ج ≥ 0",
          "the root of the case b·x + c ≥ 0"),
      Box("Text7", 6480, 6120, kAbsoluteRoot, "الجذر في حالة ب·س + ج < 0",
          "the root of the case b·x + c < 0"),

      // Exponential equation.
      Box("Text20", 4800, 5880, kExponent, "أساس القوة في الطرف الأيمن",
          "p, the base on the left side"),
      Box("Text21", 4680, 5520, kExponentThin, "معامل س في أس الطرف الأيمن",
          "q, the coefficient of x in the left exponent"),
      Box("Text22", 3480, 5520, kExponentThin, "الحد الثابت في أس الطرف الأيمن",
          "r, the constant of the left exponent"),
      Box("Text23", 2880, 5880, kExponent, "المعامل المضروب في الطرف الأيمن",
          "s, the factor on the left side"),
      Box("Text24", 1920, 5880, kExponent, "أساس القوة في الطرف الأيسر",
          "t, the base on the right side"),
      Box("Text25", 1800, 5520, kExponent, "معامل س في أس الطرف الأيسر",
          "u, the coefficient of x in the right exponent"),
      Box("Text26", 720, 5520, kExponent, "الحد الثابت في أس الطرف الأيسر",
          "v, the constant of the right exponent"),
      Box("Text27", 120, 5880, kExponent, "المعامل المضروب في الطرف الأيسر",
          "w, the factor on the right side"),
      Box("Text28", 120, 6360, kLongRoot, "جذر المعادلة الأسية، والجذر الأول للمعادلة اللوغاريتمية",
          "the root of the exponential equation, and the first root of the logarithmic equation"),

      // Logarithmic equation.
      Box("Text33", 6600, 7920, kLogBase,
          "أساس اللوغاريتم الأول، ويؤخذ أساسا للوغاريتمين في الطرف الأيمن",
          "m, the base of the first logarithm, taken for both logarithms on the left side"),
      Box("Text29", 6240, 7440, kLogArgument, "معامل س في مقدار اللوغاريتم الأول",
          "a1, the coefficient of x in the first logarithm's argument"),
      Box("Text30", 5160, 7440, kLogArgument, "الحد الثابت في مقدار اللوغاريتم الأول",
          "b1, the constant of the first argument"),
      Box("Text34", 4200, 7920, kLogBase, "أساس اللوغاريتم الثاني، للعرض فقط ولا يدخل في الحل",
          "n, the base shown under the second logarithm; it is not read"),
      Box("Text31", 3840, 7440, kLogArgument, "معامل س في مقدار اللوغاريتم الثاني",
          "a2, the coefficient of x in the second logarithm's argument"),
      Box("Text32", 2760, 7440, kLogArgument, "الحد الثابت في مقدار اللوغاريتم الثاني",
          "b2, the constant of the second argument"),
      Box("Text35", 1680, 7920, kLogBase, "أساس اللوغاريتم في الطرف الأيسر",
          "k, the base of the logarithm on the right side"),
      Sized(Box("Text36", 1440, 7440, kLogArgument, "مقدار اللوغاريتم في الطرف الأيسر",
                "z, the argument of the logarithm on the right side"),
            495, 330),
      Box("Text37", 120, 6840, kLongRoot, "الجذر الثاني للمعادلة اللوغاريتمية",
          "the second root of the logarithmic equation"),

      // Conversion panel.
      Box("txtTop", 9480, 7200, {kCream, kBlack, 1650, 435}, "العدد المراد تحويله",
          "the number to convert"),
      Box("txtBottom", 9480, 7800, {kCream, kBlack, 1650, 450}, "نتيجة التحويل",
          "the result of the conversion"),

      Button("Command1", "مجموعة  الحل", 9480, 5760, 1455, 495, kBrown, "حل معادلة المقياس",
             "solve the absolute-value equation"),
      Button("Command2", "مسح", 5520, 5400, 855, 375, kBrown, "مسح كل خانات المعادلات والدوال",
             "clear the boxes of the equations and functions"),
      Button("Command3", "خروج", 5520, 6120, 855, 375, kBrown, "إغلاق النافذة وإنهاء البرنامج",
             "close the window and end the program"),
      Button("Command4", "رسم الدالة", 5520, 6600, 1095, 375, kRust,
             "رسم الدالة المختارة من القائمة", "plot the function chosen from the menu", kBoxFont),
      Button("Command5", "مجموعة الحل", 4080, 6480, 1215, 375, kBrown, "حل المعادلة الأسية",
             "solve the exponential equation"),
      Button("Command6", "مجموعة الحل", 120, 7560, 1215, 495, kBrown, "حل المعادلة اللوغاريتمية",
             "solve the logarithmic equation"),
      Button("cmdFraction", " من أعتيادى لعشرى Fraction to Decimal", 7560, 7200, 1650, 495, kBrown,
             "تحويل الكسر الاعتيادي إلى كسر عشري", "convert the fraction to a decimal",
             kConversionFont),
      Button("cmdDecimal", " من عشرى لاعتيادى Decimal to Fraction", 7560, 7800, 1650, 495, kBrown,
             "تحويل الكسر العشري إلى كسر اعتيادي", "convert the decimal to a fraction",
             kConversionFont),

      HelpList(),
  };
  return kControls;
}

}  // namespace
}  // namespace rows

std::span<const ControlSpec> Controls() { return rows::Table(); }

}  // namespace plandrix
