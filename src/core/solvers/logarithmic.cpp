#include "solvers/logarithmic.h"

#include <cmath>
#include <string>
#include <vector>

#include "numtext/boxread.h"
#include "steps/formula.h"
#include "steps/recurring.h"

namespace plandrix {
namespace {

double ReadBase(const BoxText& typed, std::string_view name) {
  const double base = ReadNumber(typed);
  if (!(base > 0) || base == 1) {
    const std::string n(name);
    const std::string shown = ToText(base);
    Fail(
        ErrorKind::InvalidArgument,
        {"الأساس " + n + " يساوي " + shown + "، وأساس اللوغاريتم يجب أن يكون أكبر من 0 ولا يساوي 1",
         "the base " + n + " is " + shown +
             ", but a logarithm's base must be greater than 0 and not 1"},
        typed.box);
  }
  return base;
}

// Blank as the readers see a box: blanks, tabs and marks only.
bool IsBlankText(std::string_view text) {
  std::string scratch;
  return TrimBlanks(AsciiNumberText(text, scratch)).empty();
}

// Both left logarithms are joined into one, which needs them to one base:
// n may stay empty or repeat m, nothing else.
void CheckSecondBase(const BoxText& typed, double m) {
  if (IsBlankText(typed.text)) return;
  const double n = ReadNumber(typed);
  if (n == m) return;
  Fail(
      ErrorKind::InvalidArgument,
      {"الأساس n يساوي " + ToText(n) + " والأساس m يساوي " + ToText(m) +
           ": هذه اللوحة تحتاج أن يكون للوغاريتمين المجموعين أساس واحد؛ اترك n فارغة أو اكتب فيها "
           "m",
       "the base n is " + ToText(n) + " and m is " + ToText(m) +
           ": this panel needs the two left logarithms to one base; leave n empty or type m there"},
      typed.box);
}

// One side of the equation needs x: with a zero coefficient the product of the
// two arguments is not a quadratic.
void CheckCoefficient(double a, std::string_view name, std::string_view ordinal_en,
                      std::string_view ordinal_ar, Box box) {
  if (a != 0) return;
  const std::string n(name);
  Fail(ErrorKind::DivisionByZero,
       {n + " تساوي 0، فلا يوجد س في وسيط اللوغاريتم " + std::string(ordinal_ar) +
            "؛ هذه اللوحة تحتاج س في الوسيطين كليهما",
        n + " is 0, so the " + std::string(ordinal_en) +
            " logarithm's argument has no x; this panel needs x in both arguments"},
       box);
}

// The equation's texts, as the steps show them.
struct Shown {
  std::string m, k, z;
  std::string first, second;  // the arguments a1·x + b1 and a2·x + b2
};

// Keeps a root only where both logarithms exist at it, as it is shown; such a
// root solves the equation, since the product of the arguments is m^E there.
void Screen(std::string& root, double a1, double b1, double a2, double b2, double m, double k,
            double z, const Shown& shown, Steps& steps) {
  const double x = ValOf(root);
  const double first = NormalizeStep(a1 * x + b1, "a1·x + b1");
  const double second = NormalizeStep(a2 * x + b2, "a2·x + b2");
  const int not_positive = (first > 0 ? 0 : 1) | (second > 0 ? 0 : 2);
  const std::string v1 = ToText(first);
  const std::string v2 = ToText(second);
  steps.Add(StepKind::DomainRoot, {root, shown.first, v1, shown.second, v2},
            not_positive == 0 ? Verdict::Kept : Verdict::Rejected, not_positive);
  if (not_positive != 0) {
    root.clear();
    return;
  }
  const double left = (std::log(first) + std::log(second)) / std::log(m);
  const double right = std::log(z) / std::log(k);
  steps.Add(StepKind::Check, {root, LogOf(shown.m, v1) + " + " + LogOf(shown.m, v2), ToText(left),
                              LogOf(shown.k, shown.z), ToText(right)});
  AddRecurring(steps, root);
}

}  // namespace

Answer SolveLogarithmic(Inputs in, Steps& steps) {
  const auto [a1_box, b1_box, a2_box, b2_box, m_box, n_box, k_box, z_box] = Take<8>(in);
  steps.eastern_digits = TypedInEasternDigits(in);
  const double a1 = ReadNumber(a1_box);
  const double b1 = ReadNumber(b1_box);
  const double a2 = ReadNumber(a2_box);
  const double b2 = ReadNumber(b2_box);
  const double m = ReadBase(m_box, "m");
  CheckSecondBase(n_box, m);
  const double k = ReadBase(k_box, "k");
  const double z = ReadNumber(z_box);
  if (!(z > 0)) {
    Fail(ErrorKind::InvalidArgument,
         {"z تساوي " + ToText(z) + "، وليست أكبر من 0، فلا معنى للوغاريتم log_k(z)",
          "z is " + ToText(z) + ", not above 0, so log_k(z) is undefined"},
         z_box.box);
  }
  const Shown shown{ToText(m), ToText(k), ToText(z), Linear(ToText(a1), ToText(b1)),
                    Linear(ToText(a2), ToText(b2))};
  steps.Add(StepKind::Equation, {LogOf(shown.m, shown.first) + " + " +
                                 LogOf(shown.m, shown.second) + " = " + LogOf(shown.k, shown.z)});
  steps.Add(StepKind::Domain, {shown.first, shown.second, shown.m, shown.k, shown.z});

  // log_m of the product equals log_k(z) = E: the product is m^E, and
  // (a1·x + b1)(a2·x + b2) − m^E = 0 is the quadratic A·x² + B·x + C = 0.
  // E is a plain quotient; only C, which holds it, passes through text.
  const double power = std::pow(m, std::log(z) / std::log(k));
  if (!std::isfinite(power)) {
    Fail(ErrorKind::Overflow,
         {"m^(ln z ÷ ln k) أكبر مما تتسع له الأعداد", "m^(ln z / ln k) is too large for a number"});
  }
  // The first factor needs no parentheses when it is a single term: x(x + 2).
  const std::string product =
      (shown.first.find(' ') == std::string::npos ? shown.first : "(" + shown.first + ")") + "(" +
      shown.second + ")";
  steps.Add(StepKind::CombineLogs,
            {LogOf(shown.m, product) + " = " + LogOf(shown.k, shown.z),
             product + " = " + Power(shown.m, "ln " + shown.z + " ÷ ln " + shown.k) + " = " +
                 ToText(power)});
  const double b = NormalizeStep(b2 * a1 + a2 * b1, "B = a1·b2 + a2·b1");
  const double c = NormalizeStep(b2 * b1 - power, "C = b1·b2 − m^(ln z / ln k)");
  const double d = NormalizeStep(b * b - c * (4 * a1 * a2), "D = B² − 4·A·C");
  {
    // A is shown, not stored: the steps below use 2·A and 4·A from the boxes.
    const double a = a1 * a2;
    const std::string a_text = std::isfinite(a) ? ToText(a) : "a1·a2";
    const std::string b_text = ToText(b);
    const std::string c_text = ToText(c);
    steps.Add(StepKind::Quadratic,
              {Polynomial({{a_text, "x²"}, {b_text, "x"}, {c_text, ""}}) + " = 0", a_text, b_text,
               c_text, ToText(d)});
  }
  if (d < 0) {
    Fail(ErrorKind::InvalidArgument,
         {"المميز D = B² − 4·A·C يساوي " + ToText(d) + "، وهو أقل من 0، فلا جذور حقيقية للمعادلة",
          "D = B² − 4·A·C is " + ToText(d) + ", below 0, so the equation has no real roots"});
  }
  const double s = NormalizeStep(std::sqrt(d), "√D");
  const double r1 = NormalizeStep(-b + s, "−B + √D");
  const double r2 = NormalizeStep(-b - s, "−B − √D");
  const double q = NormalizeStep(2 * a1 * a2, "2·A");
  CheckCoefficient(a1, "a1", "first", "الأول", a1_box.box);
  CheckCoefficient(a2, "a2", "second", "الثاني", a2_box.box);
  if (q == 0) {
    Fail(ErrorKind::DivisionByZero, {"2·a1·a2 تساوي 0، فالجذران (−B ± √D) ÷ (2·A) غير معرّفين",
                                     "2·a1·a2 is 0, so the roots (−B ± √D) / (2·A) are undefined"});
  }

  std::string roots[] = {ToText(NormalizeStep(r1 / q, "(−B + √D) / (2·A)")),
                         ToText(NormalizeStep(r2 / q, "(−B − √D) / (2·A)"))};
  steps.Add(StepKind::QuadraticRoots, {ToText(-b), ToText(s), ToText(q), roots[0], roots[1]});
  std::vector<std::string> kept;
  Answer answer;
  for (std::string& root : roots) {
    Screen(root, a1, b1, a2, b2, m, k, z, shown, steps);
    if (!root.empty()) kept.push_back(root);
    answer.Add(std::move(root));
  }
  steps.Add(StepKind::SolutionSet, std::move(kept));
  return answer;
}

}  // namespace plandrix
