// The panel table: every panel and every plotted family of the window,
// declared once. The screen reader's words, the error messages' box names,
// Enter's button, the focus order's panel groups, the model's presses, the
// function menu and the plot button's reads all derive from these rows.
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "controls/controls.h"
#include "convert/decimaltofraction.h"
#include "convert/fractiontodecimal.h"
#include "i18n/translate.h"
#include "panels/lookup.h"
#include "panels/panel.h"
#include "solvers/absolute.h"
#include "solvers/exponential.h"
#include "solvers/logarithmic.h"

namespace plandrix {
namespace {

// Builds an input row. The Arabic words come before the English ones, as in Words; both are string
// views, so swapped arguments would still compile. arabic_symbol stays empty, which means that
// both languages write symbol.
constexpr Role In(Box box, std::string_view symbol, std::string_view arabic,
                  std::string_view english) {
  return {box, Use::Input, symbol, {arabic, english}};
}
// Builds a result row the same way. The order of such rows in a panel is the order in which its
// operation gives its answers, so moving one sends a root to another box.
constexpr Role Out(Box box, std::string_view symbol, std::string_view arabic,
                   std::string_view english) {
  return {box, Use::Result, symbol, {arabic, english}};
}

// a·|b·x + c| = d·x + e, and the root of each sign case.
constexpr Role kAbsoluteBoxes[] = {
    In(Box::Text1, "a", QT_TRANSLATE_NOOP("Panels", "أ، المعامل أمام المقياس"),
       "a, the factor in front of the absolute value"),
    In(Box::Text2, "b", QT_TRANSLATE_NOOP("Panels", "ب، معامل س داخل المقياس"),
       "b, the coefficient of x inside the absolute value"),
    In(Box::Text3, "c", QT_TRANSLATE_NOOP("Panels", "ج، الحد الثابت داخل المقياس"),
       "c, the constant inside the absolute value"),
    In(Box::Text4, "d", QT_TRANSLATE_NOOP("Panels", "د، معامل س في الطرف الأيسر"),
       "d, the coefficient of x on the right side"),
    In(Box::Text5, "e", QT_TRANSLATE_NOOP("Panels", "هـ، الحد الثابت في الطرف الأيسر"),
       "e, the constant on the right side"),
    Out(Box::Text6, "x₁", QT_TRANSLATE_NOOP("Panels", "الجذر في حالة ب·س + ج ≥ 0"),
        "the root of the case b·x + c ≥ 0"),
    Out(Box::Text7, "x₂", QT_TRANSLATE_NOOP("Panels", "الجذر في حالة ب·س + ج < 0"),
        "the root of the case b·x + c < 0"),
};
// The operation receives the five input rows above as a, b, c, d, e, by position and not by
// letter. Reordering those rows without changing the solver would feed it the wrong coefficients.
constexpr Press kAbsolutePresses[] = {
    {Control::Command1,
     {QT_TRANSLATE_NOOP("Panels", "حل معادلة المقياس"), "solve the absolute-value equation"},
     &SolveAbsoluteValue},
};
// Box and Control both convert to Stop, so one array can mix them. This walk starts at the button
// and runs through the boxes backwards, from Text7 to Text1; it is independent of the row order
// that the operation depends on.
constexpr Stop kAbsoluteFocus[] = {Control::Command1, Box::Text7, Box::Text6, Box::Text5,
                                   Box::Text4,        Box::Text3, Box::Text2, Box::Text1};

// f(x) = a·(b·x + c)^n + d·x + e
constexpr Role kQuadraticBoxes[] = {
    In(Box::Text8, "a", QT_TRANSLATE_NOOP("Panels", "المعامل أمام القوس في الدالة التربيعية"),
       "quadratic family: the factor in front of the bracket"),
    In(Box::Text9, "b", QT_TRANSLATE_NOOP("Panels", "معامل س داخل القوس في الدالة التربيعية"),
       "quadratic family: the coefficient of x inside the bracket"),
    In(Box::Text10, "c", QT_TRANSLATE_NOOP("Panels", "الحد الثابت داخل القوس في الدالة التربيعية"),
       "quadratic family: the constant inside the bracket"),
    In(Box::Text11, "d",
       QT_TRANSLATE_NOOP("Panels", "معامل س في الحد الخطي المضاف في الدالة التربيعية"),
       "quadratic family: the coefficient of x in the added linear term"),
    In(Box::Text12, "e", QT_TRANSLATE_NOOP("Panels", "الحد الثابت المضاف في الدالة التربيعية"),
       "quadratic family: the added constant"),
    In(Box::Text13, "n", QT_TRANSLATE_NOOP("Panels", "أس القوس في الدالة التربيعية"),
       "quadratic family: the exponent of the bracket"),
};
// Command4 is the plot button, which the next panel uses too. It is a stop in this walk alone, so
// the tab key meets it once.
constexpr Stop kQuadraticFocus[] = {Control::Command4, Box::Text8,  Box::Text9, Box::Text10,
                                    Box::Text11,       Box::Text12, Box::Text13};

// f(x) = a·|(b·x + c)^n| + d·x + e
constexpr Role kRationalBoxes[] = {
    In(Box::Text14, "a",
       QT_TRANSLATE_NOOP("Panels", "المعامل أمام المقياس في دالة المقياس الكسرية"),
       "rational absolute-value family: the factor in front of the absolute value"),
    In(Box::Text15, "b",
       QT_TRANSLATE_NOOP("Panels", "معامل س داخل المقياس في دالة المقياس الكسرية"),
       "rational absolute-value family: the coefficient of x inside the absolute value"),
    In(Box::Text16, "c",
       QT_TRANSLATE_NOOP("Panels", "الحد الثابت داخل المقياس في دالة المقياس الكسرية"),
       "rational absolute-value family: the constant inside the absolute value"),
    In(Box::Text17, "d",
       QT_TRANSLATE_NOOP("Panels", "معامل س في الحد الخطي المضاف في دالة المقياس الكسرية"),
       "rational absolute-value family: the coefficient of x in the added linear term"),
    In(Box::Text18, "e", QT_TRANSLATE_NOOP("Panels", "الحد الثابت المضاف في دالة المقياس الكسرية"),
       "rational absolute-value family: the added constant"),
    In(Box::Text19, "n", QT_TRANSLATE_NOOP("Panels", "الأس داخل المقياس في دالة المقياس الكسرية"),
       "rational absolute-value family: the exponent inside the absolute value"),
};
// Text17 is walked last, after Text18 and Text19, though its row stands before theirs. Command4 is
// left out because the quadratic panel's walk already has it.
constexpr Stop kRationalFocus[] = {Box::Text14, Box::Text15, Box::Text16,
                                   Box::Text18, Box::Text19, Box::Text17};

// p^(q·x + r)·s = t^(u·x + v)·w, and its root.
constexpr Role kExponentialBoxes[] = {
    In(Box::Text20, "p", QT_TRANSLATE_NOOP("Panels", "أساس القوة في الطرف الأيمن"),
       "p, the base on the left side"),
    In(Box::Text21, "q", QT_TRANSLATE_NOOP("Panels", "معامل س في أس الطرف الأيمن"),
       "q, the coefficient of x in the left exponent"),
    In(Box::Text22, "r", QT_TRANSLATE_NOOP("Panels", "الحد الثابت في أس الطرف الأيمن"),
       "r, the constant of the left exponent"),
    In(Box::Text23, "s", QT_TRANSLATE_NOOP("Panels", "المعامل المضروب في الطرف الأيمن"),
       "s, the factor on the left side"),
    In(Box::Text24, "t", QT_TRANSLATE_NOOP("Panels", "أساس القوة في الطرف الأيسر"),
       "t, the base on the right side"),
    In(Box::Text25, "u", QT_TRANSLATE_NOOP("Panels", "معامل س في أس الطرف الأيسر"),
       "u, the coefficient of x in the right exponent"),
    In(Box::Text26, "v", QT_TRANSLATE_NOOP("Panels", "الحد الثابت في أس الطرف الأيسر"),
       "v, the constant of the right exponent"),
    In(Box::Text27, "w", QT_TRANSLATE_NOOP("Panels", "المعامل المضروب في الطرف الأيسر"),
       "w, the factor on the right side"),
    Out(Box::Text28, "x",
        QT_TRANSLATE_NOOP("Panels", "جذر المعادلة الأسية، والجذر الأول للمعادلة اللوغاريتمية"),
        "the root of the exponential equation, and the first root of the logarithmic equation"),
};
// The operation takes eight inputs, p to w, which fills kMostInputs exactly. A ninth input row
// would fail the compile-time check at the end of the table until that constant is raised.
constexpr Press kExponentialPresses[] = {
    {Control::Command5,
     {QT_TRANSLATE_NOOP("Panels", "حل المعادلة الأسية"), "solve the exponential equation"},
     &SolveExponential},
};
// Follows the rows, boxes first and the button last. Text28 is a stop here, in the panel that
// gives it its role, and not in the logarithmic panel that also writes it.
constexpr Stop kExponentialFocus[] = {Box::Text20, Box::Text21,      Box::Text22, Box::Text23,
                                      Box::Text24, Box::Text25,      Box::Text26, Box::Text27,
                                      Box::Text28, Control::Command5};

// log_m(a1·x + b1) + log_n(a2·x + b2) = log_k(z), and its two roots.
constexpr Role kLogarithmicBoxes[] = {
    In(Box::Text29, "a1", QT_TRANSLATE_NOOP("Panels", "معامل س في مقدار اللوغاريتم الأول"),
       "a1, the coefficient of x in the first logarithm's argument"),
    In(Box::Text30, "b1", QT_TRANSLATE_NOOP("Panels", "الحد الثابت في مقدار اللوغاريتم الأول"),
       "b1, the constant of the first argument"),
    In(Box::Text31, "a2", QT_TRANSLATE_NOOP("Panels", "معامل س في مقدار اللوغاريتم الثاني"),
       "a2, the coefficient of x in the second logarithm's argument"),
    In(Box::Text32, "b2", QT_TRANSLATE_NOOP("Panels", "الحد الثابت في مقدار اللوغاريتم الثاني"),
       "b2, the constant of the second argument"),
    In(Box::Text33, "m",
       QT_TRANSLATE_NOOP("Panels",
                         "أساس اللوغاريتم الأول، ويؤخذ أساسا للوغاريتمين في الطرف الأيمن"),
       "m, the base of the first logarithm, taken for both logarithms on the left side"),
    In(Box::Text34, "n",
       QT_TRANSLATE_NOOP("Panels", "أساس اللوغاريتم الثاني: اتركه فارغًا أو اكتب فيه m نفسه"),
       "n, the base of the second logarithm: leave it empty or type m again"),
    In(Box::Text35, "k", QT_TRANSLATE_NOOP("Panels", "أساس اللوغاريتم في الطرف الأيسر"),
       "k, the base of the logarithm on the right side"),
    In(Box::Text36, "z", QT_TRANSLATE_NOOP("Panels", "مقدار اللوغاريتم في الطرف الأيسر"),
       "z, the argument of the logarithm on the right side"),
    // The first root goes to the exponential panel's root box, whose role says so.
    {Box::Text28, Use::Shared},
    Out(Box::Text37, "x₂", QT_TRANSLATE_NOOP("Panels", "الجذر الثاني للمعادلة اللوغاريتمية"),
        "the second root of the logarithmic equation"),
};
// Of the ten rows above, eight are inputs and two are results, since ResultCount counts the Shared
// row as well. The first answer therefore goes to Text28 and the second to Text37; dropping the
// Shared row would put the first root in Text37.
constexpr Press kLogarithmicPresses[] = {
    {Control::Command6,
     {QT_TRANSLATE_NOOP("Panels", "حل المعادلة اللوغاريتمية"), "solve the logarithmic equation"},
     &SolveLogarithmic},
};
// Text28 is absent, although this panel writes it, because it is already a stop of the exponential
// panel. Listing it here would make the tab key visit it twice.
constexpr Stop kLogarithmicFocus[] = {Box::Text29, Box::Text30,      Box::Text31, Box::Text32,
                                      Box::Text33, Box::Text34,      Box::Text35, Box::Text36,
                                      Box::Text37, Control::Command6};

// The number box and its conversion, each way.
constexpr Role kConversionBoxes[] = {
    {Box::txtTop,
     Use::Input,
     "“number”",
     {QT_TRANSLATE_NOOP("Panels", "العدد المراد تحويله"), "the number to convert"},
     QT_TRANSLATE_NOOP("Panels", "«العدد»")},
    {Box::txtBottom,
     Use::Result,
     "“conversion”",
     {QT_TRANSLATE_NOOP("Panels", "نتيجة التحويل"), "the result of the conversion"},
     QT_TRANSLATE_NOOP("Panels", "«التحويل»")},
};

// A conversion reads the number box alone. The fraction's converter trims
// the blanks around the text itself.
template <std::string (*Convert)(std::string_view, Steps&)>
Answer Converted(Inputs in, Steps& steps) {
  // The 1 matches the single input row of kConversionBoxes; another input row would need another
  // name here.
  const auto [number] = Take<1>(in);
  Answer answer;
  // The one answer goes to the panel's one result row, txtBottom.
  answer.Add(Convert(number.text, steps));
  return answer;
}

// Both buttons read and write the same two boxes, and only the converter differs. Giving it as a
// template argument makes each Converted a plain function of the Operation type, so it can stand
// in a constexpr row without holding any state.
constexpr Press kConversionPresses[] = {
    {Control::cmdDecimal,
     {QT_TRANSLATE_NOOP("Panels", "تحويل الكسر العشري إلى كسر اعتيادي"),
      "convert the decimal to a fraction"},
     &Converted<ConvertDecimalToFraction>},
    {Control::cmdFraction,
     {QT_TRANSLATE_NOOP("Panels", "تحويل الكسر الاعتيادي إلى كسر عشري"),
      "convert the fraction to a decimal"},
     &Converted<ConvertFractionToDecimal>},
};
// Each box is followed by the button whose conversion stands next to it in the walk: the result,
// the fraction button, the number, the decimal button.
constexpr Stop kConversionFocus[] = {Box::txtBottom, Control::cmdFraction, Box::txtTop,
                                     Control::cmdDecimal};

// Enter in the number box: a fraction converts to a decimal, anything else to
// a fraction.
Control DecimalOrFraction(std::string_view text) {
  // A slash anywhere decides, and the rest of the text is left to the converter: "3/4" gives
  // cmdFraction, while "0.75" and an empty text give cmdDecimal.
  return text.find('/') != std::string_view::npos ? Control::cmdFraction : Control::cmdDecimal;
}

// Rows must stand in PanelId order, because PanelOf uses the id as an index. The two plotted
// families share Command4 and have no presses, so PressOf finds no panel for that button, while
// EnterButton still answers it from their boxes. In the conversion row choose takes precedence
// over button for Enter.
constexpr Panel kPanels[] = {
    {.id = PanelId::Conversion,
     .name = {QT_TRANSLATE_NOOP("Panels", "لوحة التحويل"), "the conversion panel"},
     .boxes = kConversionBoxes,
     .button = Control::cmdDecimal,
     .choose = &DecimalOrFraction,
     .presses = kConversionPresses,
     .focus = kConversionFocus},
    {.id = PanelId::Absolute,
     .name = {QT_TRANSLATE_NOOP("Panels", "معادلة المقياس"), "the absolute-value equation"},
     .boxes = kAbsoluteBoxes,
     .button = Control::Command1,
     .presses = kAbsolutePresses,
     .focus = kAbsoluteFocus},
    {.id = PanelId::Quadratic,
     .name = {QT_TRANSLATE_NOOP("Panels", "الدالة التربيعية"), "the quadratic function"},
     .boxes = kQuadraticBoxes,
     .button = Control::Command4,
     .focus = kQuadraticFocus},
    {.id = PanelId::RationalCurve,
     .name = {QT_TRANSLATE_NOOP("Panels", "دالة كسرية مقياس"),
              "the rational absolute-value function"},
     .boxes = kRationalBoxes,
     .button = Control::Command4,
     .focus = kRationalFocus},
    {.id = PanelId::Exponential,
     .name = {QT_TRANSLATE_NOOP("Panels", "المعادلة الأسية"), "the exponential equation"},
     .boxes = kExponentialBoxes,
     .button = Control::Command5,
     .presses = kExponentialPresses,
     .focus = kExponentialFocus},
    {.id = PanelId::Logarithmic,
     .name = {QT_TRANSLATE_NOOP("Panels", "المعادلة اللوغاريتمية"), "the logarithmic equation"},
     .boxes = kLogarithmicBoxes,
     .button = Control::Command6,
     .presses = kLogarithmicPresses,
     .focus = kLogarithmicFocus},
};

using K = Coefficients;

// y = a·(b·x + c)^n + d·x + e
constexpr Coefficient kPowerOfLinear[] = {
    {Box::Text8, &K::a},  {Box::Text9, &K::b},  {Box::Text10, &K::c},
    {Box::Text13, &K::n}, {Box::Text11, &K::d}, {Box::Text12, &K::e},
};
// y = a·|(b·x + c)^n| + d·x + e, read as the formula is evaluated: the power
// before its factor.
constexpr Coefficient kAbsolutePower[] = {
    {Box::Text15, &K::b}, {Box::Text16, &K::c}, {Box::Text19, &K::n},
    {Box::Text14, &K::a}, {Box::Text17, &K::d}, {Box::Text18, &K::e},
};
// y = a·|b·x + c| − (d·x + e) from the absolute-value equation's boxes; an
// empty c counts as 0.
constexpr Coefficient kAbsoluteEquation[] = {
    {Box::Text1, &K::a}, {Box::Text2, &K::b}, {Box::Text3, &K::c, true},
    {Box::Text4, &K::d}, {Box::Text5, &K::e},
};

// The third family's roots are the absolute-value equation's, as its press
// answers them, with the 15 digits its boxes show: each root, and each
// half-line's boundary, where the curve reaches the axis and runs along it.
void AbsoluteEquationRoots(BoxTexts texts, Marks& marks) {
  // InputsOf returns a view into this array, so it must live until the solver has returned.
  InputRoom room;
  // The solver needs somewhere to record its steps; they are dropped here, since only the roots
  // are wanted.
  Steps steps;
  // Declared outside the try block so that the roots can be read after it.
  Answer answer;
  try {
    // Solving comes before any change to marks. If the erase came first, an equation that cannot
    // be read would lose the curve's own root marks as well.
    answer = SolveAbsoluteValue(InputsOf(PanelOf(PanelId::Absolute), texts, room), steps);
  } catch (const RunError&) {
    return;
  }
  // Marks of other kinds belong to the curve and stay; only its roots give way to the equation's.
  std::erase_if(marks, [](const Mark& mark) { return mark.kind == MarkKind::Root; });
  for (std::size_t i = 0; i < answer.size(); ++i) {
    // An answer with no place on the axis comes back as nullopt. The 0 that value_or puts in the
    // mark below is then never stored, because the condition tests x first.
    const std::optional<double> x = AnswerOnAxis(answer[i]);
    // A root and a half-line's boundary may be the same point (|x| = x: 0
    // and x > 0); it is one mark.
    const Mark root{MarkKind::Root, x.value_or(0), 0};
    // Both ends are included, matching the x axis that SetUpGraph draws from -8 to 8: a root at 8
    // is marked and one at 9 is not. The search runs over the whole list, so an equal mark added
    // earlier in this loop also counts.
    if (x && *x >= -8 && *x <= 8 && std::find(marks.begin(), marks.end(), root) == marks.end()) {
      marks.push_back(root);
    }
  }
  // The roots were appended after the kept marks, so the list has to be put back in order of x. A
  // stable sort leaves a kept mark ahead of a root with the same x.
  std::stable_sort(marks.begin(), marks.end(),
                   [](const Mark& a, const Mark& b) { return a.x < b.x; });
}

// The item indexes are the design's; the keys reach each family with any
// keyboard layout.
constexpr Family kFamilies[] = {
    {CurveKind::PowerOfLinear, 1, QT_TRANSLATE_NOOP("Menus", "f(x)=تربيعية"), "Ctrl+1",
     kPowerOfLinear},
    {CurveKind::AbsolutePower, 5, QT_TRANSLATE_NOOP("Menus", "f(x)=كسرية مقياس"), "Ctrl+2",
     kAbsolutePower},
    {CurveKind::AbsoluteEquation, 12, QT_TRANSLATE_NOOP("Menus", "f(x)=حل معادلات المقياس"),
     "Ctrl+3", kAbsoluteEquation, &AbsoluteEquationRoots},
};

// What the compiler can hold the rows to: each panel at its id, and each box
// given its role by exactly one panel, which a panel that shares it does not.
constexpr bool EachPanelAtItsId() {
  // The count comes from kPanelCount and not from the array. With a row too few, the index would
  // pass the end, which is an error in a constant expression, so the build stops in that case too.
  for (int i = 0; i < kPanelCount; ++i) {
    if (kPanels[i].id != static_cast<PanelId>(i)) return false;
  }
  // Catches surplus rows, which the loop above never reaches.
  return std::size(kPanels) == kPanelCount;
}
static_assert(EachPanelAtItsId(), "the panels are listed in the order of PanelId");

// Counts the rows that give box its role. Each comparison adds 0 or 1, and Shared rows add
// nothing, so Text28 counts 1 although two panels list it.
constexpr int Owners(Box box) {
  int owners = 0;
  for (const Panel& panel : kPanels) {
    for (const Role& role : panel.boxes) owners += role.box == box && role.use != Use::Shared;
  }
  return owners;
}
// Fails on 0 as well as on 2 or more. A new Box value therefore needs a row before the program
// builds, and OwnerOf, which stops at its first match, has just one row it can find.
constexpr bool EachBoxHasOneRole() {
  for (int i = 0; i < kBoxCount; ++i) {
    if (Owners(static_cast<Box>(i)) != 1) return false;
  }
  return true;
}
static_assert(EachBoxHasOneRole(), "every box has its role in exactly one panel");

// InputsOf fills its fixed array without checking the index, and relies on this limit. Results are
// held to theirs with Shared rows included.
constexpr bool EachFitsItsRoom() {
  for (const Panel& panel : kPanels) {
    if (InputCount(panel) > kMostInputs || ResultCount(panel) > kMostResults) return false;
  }
  return true;
}
static_assert(EachFitsItsRoom(), "a panel has more boxes than kMostInputs or kMostResults");

}  // namespace

// The array has static storage, so the span, and the panel, role and press pointers that lookups
// take from it, stay valid for the whole run.
std::span<const Panel> Panels() { return kPanels; }
// A family's position here is not its menu index: the three rows carry 1, 5 and 12, so FamilyAt
// has to search for a match.
std::span<const Family> Families() { return kFamilies; }

}  // namespace plandrix
