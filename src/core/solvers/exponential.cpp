#include "solvers/exponential.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "numtext/arith.h"
#include "numtext/boxread.h"
#include "steps/formula.h"
#include "steps/recurring.h"

namespace plandrix {
namespace {

// Normalize(base ^ exponent) for one of the four powers. An undefined power is
// blamed on its base: any exponent is fine for a positive base.
double StoredPower(double base, double exponent, char base_name, char exponent_name,
                   std::string_view base_box) {
  const std::string b(1, base_name);
  const std::string e(1, exponent_name);
  const std::string what = b + "^" + e;
  Checked c = TryPow(base, exponent);
  if (!c.ok() && c.fault() == ErrorKind::DivisionByZero) {
    Fail(ErrorKind::DivisionByZero,
         b + " is 0 and " + e + " is negative, so " + what + " is undefined",
         b + " تساوي 0 و " + e + " سالبة، فالقوة " + what + " غير معرّفة", base_box);
  }
  if (!c.ok() && c.fault() == ErrorKind::InvalidArgument) {
    Fail(ErrorKind::InvalidArgument,
         b + " is negative and " + e + " is not a whole number, so " + what + " is undefined",
         b + " سالبة و " + e + " ليست عددًا صحيحًا، فالقوة " + what + " غير معرّفة", base_box);
  }
  return NormalizeStep(c.ok() ? c.value() : HUGE_VAL, what);
}

// Normalize(Log(argument)), where argument is the quotient formula names.
double StoredLog(double argument, std::string_view formula_en, std::string_view formula_ar,
                 std::string_view box) {
  if (!(argument > 0)) {
    const std::string shown = ToText(argument);
    std::string english =
        std::string(formula_en) + " is " + shown + ", not above 0, so its logarithm is undefined";
    std::string arabic =
        std::string(formula_ar) + " تساوي " + shown + "، وليست أكبر من 0، فلا لوغاريتم لها";
    if (argument < 0) {
      english += " (the two sides have opposite signs for every x)";
      arabic += " (إشارتا الطرفين مختلفتان لكل س)";
    }
    Fail(ErrorKind::InvalidArgument, std::move(english), std::move(arabic), box);
  }
  return Normalize(std::log(argument));
}

// One side of the equation: base^(coefficient·x + constant) × factor.
struct Side {
  double base, coefficient, constant, factor;
  std::string_view base_name;    // "p"
  std::string_view exponent_en;  // "q·x + r"
  std::string_view exponent_ar;
  std::string_view base_box;
};

// The logarithms see only the sizes of the two sides, so the x they give is a
// real root only where each negative base has a whole exponent and the two
// sides then have one sign; since any real root would also be that x, the
// equation has none otherwise. Returns the side's sign at x.
int SignAt(const Side& side, double x) {
  const int sign = side.factor < 0 ? -1 : 1;
  if (!(side.base < 0)) return sign;
  const double e = side.coefficient * x + side.constant;
  const double whole = std::round(e);
  if (!(std::fabs(e - whole) <= 1e-9 * std::max(1.0, std::fabs(e)))) {
    const std::string at = ToText(x);
    const std::string b(side.base_name);
    Fail(ErrorKind::InvalidArgument,
         b + " is negative, and at x = " + at + " the exponent " + std::string(side.exponent_en) +
             " is not a whole number, so " + b + "^(" + std::string(side.exponent_en) +
             ") is undefined there: the equation has no real root",
         b + " سالبة، وعند س = " + at + " لا يكون الأس " + std::string(side.exponent_ar) +
             " عددًا صحيحًا، فالقوة غير معرّفة هناك: لا حل حقيقي للمعادلة",
         side.base_box);
  }
  return std::fmod(whole, 2.0) == 0 ? sign : -sign;
}

void CheckRealRoot(const Side& left, const Side& right, double x) {
  if (SignAt(left, x) == SignAt(right, x)) return;
  const std::string at = ToText(x);
  Fail(ErrorKind::InvalidArgument,
       "at x = " + at +
           ", the only candidate, the two sides have opposite signs: the equation has no real root",
       "عند س = " + at +
           "، وهي القيمة الوحيدة الممكنة، يختلف الطرفان في الإشارة: لا حل حقيقي للمعادلة");
}

}  // namespace

ExponentialSolution SolveExponential(const ExponentialBoxes& boxes) {
  Steps steps;
  ExponentialSolution solution = SolveExponential(boxes, steps);
  solution.steps = std::move(steps);
  return solution;
}

ExponentialSolution SolveExponential(const ExponentialBoxes& boxes, Steps& steps) {
  steps.eastern_digits =
      HasEasternDigits({boxes.p, boxes.q, boxes.r, boxes.s, boxes.t, boxes.u, boxes.v, boxes.w});
  const double p = ReadNumber("Text20", boxes.p);
  const double q = ReadNumber("Text21", boxes.q);
  const double r = ReadNumber("Text22", boxes.r);
  const double s = ReadNumber("Text23", boxes.s);
  const double t = ReadNumber("Text24", boxes.t);
  const double u = ReadNumber("Text25", boxes.u);
  const double v = ReadNumber("Text26", boxes.v);
  const double w = ReadNumber("Text27", boxes.w);
  const std::string tp = ToText(p), tq = ToText(q), tr = ToText(r), ts = ToText(s);
  const std::string tt = ToText(t), tu = ToText(u), tv = ToText(v), tw = ToText(w);
  steps.Add(StepKind::Equation,
            {Power(tp, Linear(tq, tr), ts) + " = " + Power(tt, Linear(tu, tv), tw)});

  // With both sides' logarithms taken, x·ln(p^q / t^u) = ln(t^v·w / (s·p^r)):
  // the whole powers are formed first so that a negative base with a whole
  // exponent still works.
  if (s == 0) {
    Fail(ErrorKind::DivisionByZero,
         "the factor s is 0, so p^(q·x + r)·s is 0 for every x and has no logarithm",
         "المعامل s يساوي 0، فيكون p^(q·س + r)·s صفرًا لكل س ولا لوغاريتم له", "Text23");
  }
  const double k = NormalizeStep(w / s, "w / s");
  const double p1 = StoredPower(t, v, 't', 'v', "Text24");
  const double p2 = StoredPower(p, r, 'p', 'r', "Text20");
  const double p3 = StoredPower(p, q, 'p', 'q', "Text20");
  const double p4 = StoredPower(t, u, 't', 'u', "Text24");

  if (p4 == 0) {  // t = 0 with u > 0
    Fail(ErrorKind::DivisionByZero, "t^u is 0, so p^q / t^u is undefined",
         "t^u تساوي 0، فلا تمكن القسمة p^q ÷ t^u", "Text24");
  }
  // A power of a non-zero base is never 0 but by underflow: a zero is the base's.
  const double l1 = StoredLog(NormalizeStep(p3 / p4, "p^q / t^u"), "p^q / t^u", "p^q ÷ t^u",
                              p == 0 ? "Text20" : "");

  if (p2 == 0) {
    Fail(ErrorKind::DivisionByZero, "p^r is 0, so t^v·w / (s·p^r) is undefined",
         "p^r تساوي 0، فلا تمكن القسمة t^v·w ÷ (s·p^r)", p == 0 ? "Text20" : "");
  }
  // A zero w is the one box that alone makes the right side vanish.
  const double l2 = StoredLog(NormalizeStep(p1 * k / p2, "t^v·w / (s·p^r)"), "t^v·w / (s·p^r)",
                              "t^v·w ÷ (s·p^r)", w == 0 ? "Text27" : "");

  const std::string l1_text = ToText(l1);
  const std::string l2_text = ToText(l2);
  steps.Add(StepKind::TakeLogarithms, {ToText(p3), ToText(p4), ToText(p1), ToText(k), ToText(p2)});
  if (l1 == 0) {
    steps.Add(StepKind::LinearEquation, {l1_text, l2_text, ""}, Verdict::None, l2 == 0 ? 1 : 2);
    Fail(ErrorKind::DivisionByZero,
         std::string("the x terms cancel (ln(p^q / t^u) = 0), so there is no single solution: ") +
             (l2 == 0 ? "every x solves the equation" : "no x solves it"),
         std::string("يختفي حد س (ln(p^q ÷ t^u) = 0)، فلا يوجد حل وحيد: ") +
             (l2 == 0 ? "كل س حل للمعادلة" : "لا يوجد س يحققها"));
  }

  const double x = NormalizeStep(l2 / l1, "x");
  ExponentialSolution solution;
  solution.text28 = ToText(x);
  const std::string& root = solution.text28;
  steps.Add(StepKind::LinearEquation, {l1_text, l2_text, root});
  // The logarithms saw only the sides' sizes: with a negative base the root
  // may not solve the equation at all.
  CheckRealRoot({p, q, r, s, "p", "q·x + r", "q·س + r", "Text20"},
                {t, u, v, w, "t", "u·x + v", "u·س + v", "Text24"}, x);
  // Both sides at the root as shown, which is what the pupil would put back.
  const double shown = ValOf(root);
  const double left = std::pow(p, q * shown + r) * s;
  const double right = std::pow(t, u * shown + v) * w;
  if (std::isfinite(left) && std::isfinite(right)) {
    steps.Add(StepKind::Check, {root, Power(tp, Linear(tq, tr, root), ts), ToText(left),
                                Power(tt, Linear(tu, tv, root), tw), ToText(right)});
  }
  AddRecurring(steps, root);
  steps.Add(StepKind::SolutionSet, {root});
  return solution;
}

}  // namespace plandrix
