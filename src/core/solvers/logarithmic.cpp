#include "solvers/logarithmic.h"

#include <cmath>
#include <string>

#include "numtext/boxread.h"

namespace plandrix {
namespace {

double ReadBase(std::string_view box, std::string_view name, std::string_view text) {
  const double base = ReadNumber(box, text);
  if (!(base > 0) || base == 1) {
    const std::string n(name);
    const std::string shown = ToText(base);
    Fail(ErrorKind::InvalidArgument,
         "the base " + n + " is " + shown +
             ", but a logarithm's base must be greater than 0 and not 1",
         "الأساس " + n + " يساوي " + shown + "، وأساس اللوغاريتم يجب أن يكون أكبر من 0 ولا يساوي 1",
         box);
  }
  return base;
}

bool IsBlankText(std::string_view text) {
  return text.find_first_not_of(" \t") == std::string_view::npos;
}

// Both left logarithms are joined into one, which needs them to one base:
// Text34 may stay empty or repeat m, nothing else.
void CheckSecondBase(std::string_view text, double m) {
  if (IsBlankText(text)) return;
  const double n = ReadNumber("Text34", text);
  if (n == m) return;
  Fail(
      ErrorKind::InvalidArgument,
      "the base n is " + ToText(n) + " and m is " + ToText(m) +
          ": this panel needs the two left logarithms to one base; leave n empty or type m there",
      "الأساس n يساوي " + ToText(n) + " والأساس m يساوي " + ToText(m) +
          ": هذه اللوحة تحتاج أن يكون للوغاريتمين المجموعين أساس واحد؛ اترك n فارغة أو اكتب فيها m",
      "Text34");
}

// One side of the equation needs x: with a zero coefficient the product of the
// two arguments is not a quadratic.
void CheckCoefficient(double a, std::string_view name, std::string_view ordinal_en,
                      std::string_view ordinal_ar, std::string_view box) {
  if (a != 0) return;
  const std::string n(name);
  Fail(ErrorKind::DivisionByZero,
       n + " is 0, so the " + std::string(ordinal_en) +
           " logarithm's argument has no x; this panel needs x in both arguments",
       n + " تساوي 0، فلا يوجد س في وسيط اللوغاريتم " + std::string(ordinal_ar) +
           "؛ هذه اللوحة تحتاج س في الوسيطين كليهما",
       box);
}

// The value of one argument at a shown root, and whether its logarithm exists.
struct Argument {
  std::string english;  // "a1·x + b1 = 4"
  std::string arabic;
  bool positive;
};

Argument ArgumentAt(double a, double b, double x, std::string_view index) {
  const std::string i(index);
  const double value = NormalizeStep(a * x + b, "a" + i + "·x + b" + i);
  const std::string shown = ToText(value);
  return {"a" + i + "·x + b" + i + " = " + shown, "a" + i + "·س + b" + i + " = " + shown,
          value > 0};
}

// Keeps a root only where both logarithms exist at it, as it is shown; such a
// root solves the equation, since the product of the arguments is m^E there.
void Screen(std::string& root, double a1, double b1, double a2, double b2, Working& notes) {
  const double x = ValOf(root);
  const Argument first = ArgumentAt(a1, b1, x, "1");
  const Argument second = ArgumentAt(a2, b2, x, "2");
  if (first.positive && second.positive) {
    notes.push_back(
        {"س = " + root + " مقبول: " + first.arabic + " و " + second.arabic + " كلاهما أكبر من 0",
         "x = " + root + " kept: " + first.english + " and " + second.english +
             " are both above 0"});
    return;
  }
  if (!first.positive && !second.positive) {
    notes.push_back({"س = " + root + " مرفوض: " + first.arabic + " و " + second.arabic +
                         " ليستا أكبر من 0، فلا لوغاريتم لهما عنده",
                     "x = " + root + " rejected: " + first.english + " and " + second.english +
                         " are not above 0, so neither logarithm exists there"});
  } else {
    const Argument& bad = first.positive ? second : first;
    notes.push_back(
        {"س = " + root + " مرفوض: " + bad.arabic + " ليست أكبر من 0، فلا لوغاريتم لها عنده",
         "x = " + root + " rejected: " + bad.english +
             " is not above 0, so its logarithm does not exist there"});
  }
  root.clear();
}

}  // namespace

LogarithmicSolution SolveLogarithmic(const LogarithmicBoxes& boxes) {
  const double a1 = ReadNumber("Text29", boxes.a1);
  const double b1 = ReadNumber("Text30", boxes.b1);
  const double a2 = ReadNumber("Text31", boxes.a2);
  const double b2 = ReadNumber("Text32", boxes.b2);
  const double m = ReadBase("Text33", "m", boxes.m);
  CheckSecondBase(boxes.n, m);
  const double k = ReadBase("Text35", "k", boxes.k);
  const double z = ReadNumber("Text36", boxes.z);
  if (!(z > 0)) {
    Fail(ErrorKind::InvalidArgument,
         "z is " + ToText(z) + ", not above 0, so log_k(z) is undefined",
         "z تساوي " + ToText(z) + "، وليست أكبر من 0، فلا معنى للوغاريتم log_k(z)", "Text36");
  }

  // log_m of the product equals log_k(z) = E: the product is m^E, and
  // (a1·x + b1)(a2·x + b2) − m^E = 0 is the quadratic A·x² + B·x + C = 0.
  // E is a plain quotient; only C, which holds it, passes through text.
  const double power = std::pow(m, std::log(z) / std::log(k));
  if (!std::isfinite(power)) {
    Fail(ErrorKind::Overflow, "m^(ln z / ln k) is too large for a number",
         "m^(ln z ÷ ln k) أكبر مما تتسع له الأعداد");
  }
  const double b = NormalizeStep(b2 * a1 + a2 * b1, "B = a1·b2 + a2·b1");
  const double c = NormalizeStep(b2 * b1 - power, "C = b1·b2 − m^(ln z / ln k)");
  const double d = NormalizeStep(b * b - c * (4 * a1 * a2), "D = B² − 4·A·C");
  if (d < 0) {
    Fail(ErrorKind::InvalidArgument,
         "D = B² − 4·A·C is " + ToText(d) + ", below 0, so the equation has no real roots",
         "المميز D = B² − 4·A·C يساوي " + ToText(d) + "، وهو أقل من 0، فلا جذور حقيقية للمعادلة");
  }
  const double s = NormalizeStep(std::sqrt(d), "√D");
  const double r1 = NormalizeStep(-b + s, "−B + √D");
  const double r2 = NormalizeStep(-b - s, "−B − √D");
  const double q = NormalizeStep(2 * a1 * a2, "2·A");
  CheckCoefficient(a1, "a1", "first", "الأول", "Text29");
  CheckCoefficient(a2, "a2", "second", "الثاني", "Text31");
  if (q == 0) {
    Fail(ErrorKind::DivisionByZero, "2·a1·a2 is 0, so the roots (−B ± √D) / (2·A) are undefined",
         "2·a1·a2 تساوي 0، فالجذران (−B ± √D) ÷ (2·A) غير معرّفين");
  }

  LogarithmicSolution solution;
  solution.text28 = ToText(NormalizeStep(r1 / q, "(−B + √D) / (2·A)"));
  solution.text37 = ToText(NormalizeStep(r2 / q, "(−B − √D) / (2·A)"));

  Working& notes = solution.working;
  const std::string shown_power = ToText(power);
  notes.push_back(
      {"بجمع اللوغاريتمين للأساس m: (a1·س + b1)(a2·س + b2) = m^(ln z ÷ ln k) = " + shown_power,
       "joining the logarithms to base m: (a1·x + b1)(a2·x + b2) = m^(ln z / ln k) = " +
           shown_power});
  const std::string coefficients =
      "B = " + ToText(b) + ", C = " + ToText(c) + ", D = B² − 4·A·C = " + ToText(d);
  notes.push_back({"A·س² + B·س + C = 0: " + coefficients, "A·x² + B·x + C = 0: " + coefficients});
  const std::string plus_minus = "(" + ToText(-b) + " ± " + ToText(s) + ")";
  const std::string both = " = " + solution.text28 + " ، " + solution.text37;
  notes.push_back({"س = (−B ± √D) ÷ (2·A) = " + plus_minus + " ÷ " + ToText(q) + both,
                   "x = (−B ± √D) / (2·A) = " + plus_minus + " / " + ToText(q) + " = " +
                       solution.text28 + ", " + solution.text37});
  Screen(solution.text28, a1, b1, a2, b2, notes);
  Screen(solution.text37, a1, b1, a2, b2, notes);
  return solution;
}

}  // namespace plandrix
