#include "shell/errormessage.h"

#include <array>

#include "controls/controls.h"

namespace plandrix {
namespace {

struct Panel {
  std::string_view arabic;
  std::string_view english;
};

constexpr Panel kAbsolute{"معادلة المقياس", "the absolute-value equation"};
constexpr Panel kQuadratic{"الدالة التربيعية", "the quadratic function"};
constexpr Panel kRational{"دالة كسرية مقياس", "the rational absolute-value function"};
constexpr Panel kExponential{"المعادلة الأسية", "the exponential equation"};
constexpr Panel kLogarithmic{"المعادلة اللوغاريتمية", "the logarithmic equation"};
constexpr Panel kConversion{"لوحة التحويل", "the conversion panel"};

struct Role {
  std::string_view symbol;  // the letter the panel's formula gives the box
  const Panel* panel;
  // Boxes that stand for no letter have a name in each language instead.
  std::string_view arabic_name = {};
};

// What each box stands for in its panel's formula, in box order.
constexpr std::array<Role, kBoxCount> kRoles = {{
    {"a", &kAbsolute},
    {"b", &kAbsolute},
    {"c", &kAbsolute},
    {"d", &kAbsolute},
    {"e", &kAbsolute},
    {"x₁", &kAbsolute},
    {"x₂", &kAbsolute},
    // y = a·(b·x + c)^n + d·x + e: Text8, Text9, Text10, Text11, Text12, Text13
    {"a", &kQuadratic},
    {"b", &kQuadratic},
    {"c", &kQuadratic},
    {"d", &kQuadratic},
    {"e", &kQuadratic},
    {"n", &kQuadratic},
    // y = a·|(b·x + c)^n| + d·x + e: Text14 ... Text19
    {"a", &kRational},
    {"b", &kRational},
    {"c", &kRational},
    {"d", &kRational},
    {"e", &kRational},
    {"n", &kRational},
    // p^(q·x + r)·s = t^(u·x + v)·w: Text20 ... Text27, root in Text28
    {"p", &kExponential},
    {"q", &kExponential},
    {"r", &kExponential},
    {"s", &kExponential},
    {"t", &kExponential},
    {"u", &kExponential},
    {"v", &kExponential},
    {"w", &kExponential},
    {"x", &kExponential},
    // log_m(a1·x + b1) + log_n(a2·x + b2) = log_k(z): Text29 ... Text36, Text37
    {"a1", &kLogarithmic},
    {"b1", &kLogarithmic},
    {"a2", &kLogarithmic},
    {"b2", &kLogarithmic},
    {"m", &kLogarithmic},
    {"n", &kLogarithmic},
    {"k", &kLogarithmic},
    {"z", &kLogarithmic},
    {"x₂", &kLogarithmic},
    {"“number”", &kConversion, "«العدد»"},
    {"“conversion”", &kConversion, "«التحويل»"},
}};

constexpr std::array<std::string_view, 4> kHeadlineEnglish = {"Not a number", "Division by zero",
                                                              "Overflow", "Invalid argument"};
constexpr std::array<std::string_view, 4> kHeadlineArabic = {"ليس عددًا", "قسمة على صفر",
                                                             "تجاوز الحد", "قيمة غير مسموح بها"};

}  // namespace

std::string DescribeError(const RunError& error) {
  auto kind = static_cast<std::size_t>(error.kind());
  std::string arabic = "خطأ: ";
  arabic += kHeadlineArabic[kind];
  std::string english = "Error: ";
  english += kHeadlineEnglish[kind];
  if (auto box = FindBox(error.box())) {
    const Role& role = kRoles[static_cast<std::size_t>(Index(*box))];
    arabic += " — الخانة ";
    arabic += role.arabic_name.empty() ? role.symbol : role.arabic_name;
    arabic += " في ";
    arabic += role.panel->arabic;
    arabic += " (" + error.box() + ")";
    english += " — box ";
    english += role.symbol;
    english += " of ";
    english += role.panel->english;
    english += " (" + error.box() + ")";
  }
  if (!error.arabic().empty()) arabic += ": " + error.arabic();
  if (!error.english().empty()) english += ": " + error.english();
  return arabic + "\n" + english;
}

}  // namespace plandrix
