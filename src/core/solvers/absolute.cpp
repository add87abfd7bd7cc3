#include "solvers/absolute.h"

#include <cmath>

#include "numtext/boxread.h"
#include "steps/formula.h"
#include "steps/recurring.h"

namespace plandrix {
namespace {

// The sides of the equation at one sign of b·x + c, as the steps show them.
struct Case {
  int number;                    // 1 for b·x + c >= 0, 2 for b·x + c < 0
  std::string_view which;        // the case, for messages
  std::string_view denominator;  // the name of its x coefficient, for messages
  std::string factor;            // a or -a: the factor that takes off the bars
};

// The case's root, Normalize(n / d). D = 0 means the case's x terms cancel: no
// single root to show.
std::string CaseRoot(double n, double d, const Case& c, const std::string& inner,
                     const std::string& right, Steps& steps) {
  const std::string condition = inner + (c.number == 1 ? " ≥ 0" : " < 0");
  const std::string side = c.factor == "1" ? inner : Times(c.factor, "(" + inner + ")");
  const std::string equation = side + " = " + right;
  const std::string n_text = ToText(n);
  if (d == 0) {
    steps.Add(StepKind::CaseEquation, {condition, equation, "0·x = " + n_text, "", ""},
              Verdict::None, c.number);
    Fail(ErrorKind::DivisionByZero,
         "in the case " + std::string(c.which) + " the x terms cancel (" +
             std::string(c.denominator) + " = 0), so it has no single root",
         "في الحالة " + std::string(c.which) + " يختفي حد س (" + std::string(c.denominator) +
             " = 0)، فلا يوجد حل وحيد");
  }
  const std::string d_text = ToText(d);
  std::string root = ToText(NormalizeStep(n / d, "x"));
  steps.Add(StepKind::CaseEquation,
            {condition, equation, Polynomial({{d_text, "x"}}) + " = " + n_text,
             n_text + " ÷ " + Operand(d_text), root},
            Verdict::None, c.number);
  return root;
}

}  // namespace

AbsoluteSolution SolveAbsoluteValue(const AbsoluteBoxes& boxes) {
  Steps steps;
  AbsoluteSolution s = SolveAbsoluteValue(boxes, steps);
  s.steps = std::move(steps);
  return s;
}

AbsoluteSolution SolveAbsoluteValue(const AbsoluteBoxes& boxes, Steps& steps) {
  steps.eastern_digits = HasEasternDigits({boxes.a, boxes.b, boxes.c, boxes.d, boxes.e});
  const double a = ReadNumber("Text1", boxes.a);
  const double b = ReadNumber("Text2", boxes.b);
  const double c = ReadNumber("Text3", boxes.c);
  const double d = ReadNumber("Text4", boxes.d);
  const double e = ReadNumber("Text5", boxes.e);
  const std::string ta = ToText(a);
  const std::string tb = ToText(b);
  const std::string tc = ToText(c);
  const std::string td = ToText(d);
  const std::string te = ToText(e);
  const std::string inner = Linear(tb, tc);
  const std::string right = Linear(td, te);
  steps.Add(StepKind::Equation, {Times(ta, "|" + inner + "|") + " = " + right});

  const double n1 = NormalizeStep(e - c * a, "e − c·a");
  const double d1 = NormalizeStep(b * a - d, "b·a − d");
  const double n2 = NormalizeStep(e + c * a, "e + c·a");
  const double d2 = NormalizeStep(b * -a - d, "−b·a − d");

  // b = 0 is met before the cases so that the message names its real cause;
  // no box is written either way.
  if (b == 0) {
    Fail(ErrorKind::DivisionByZero, "b is 0, so there is no x inside the absolute value",
         "b تساوي صفرًا، فلا يوجد س داخل المقياس", "Text2");
  }
  steps.Add(StepKind::Cases, {inner});
  AbsoluteSolution s;
  s.text6 = CaseRoot(n1, d1, {1, "b·x + c ≥ 0", "b·a − d", ta}, inner, right, steps);
  s.text7 = CaseRoot(n2, d2, {2, "b·x + c < 0", "−b·a − d", ToText(-a)}, inner, right, steps);
  const double b0 = NormalizeStep(-c / b, "−c / b");
  s.n1 = n1;
  s.d1 = d1;

  const double r1 = ValOf(s.text6);
  const double r2 = ValOf(s.text7);
  // b·x + c >= 0 lies right of B0 when b > 0 and left of it when b < 0; the
  // root at B0 itself belongs to the second case, so it is shown once.
  const bool keep1 = b > 0 ? r1 > b0 : r1 < b0;
  const bool keep2 = b > 0 ? r2 <= b0 : r2 >= b0;

  const std::string t0 = ToText(b0);
  const std::string first_test = b > 0 ? " > " : " < ";
  const std::string second_test = b > 0 ? " ≤ " : " ≥ ";
  steps.Add(StepKind::TurningPoint, {inner, t0, "x" + first_test + t0, "x" + second_test + t0});
  std::vector<std::string> kept;
  auto judge = [&](bool keep, const std::string& root, const std::string& test, int number) {
    steps.Add(StepKind::CaseRoot, {root, "x" + test + t0, root + test + t0},
              keep ? Verdict::Kept : Verdict::Rejected, number);
    if (!keep) return;
    kept.push_back(root);
    // Both sides at the root as shown, which is what the pupil would put back.
    const double x = ValOf(root);
    const double left = a * std::abs(b * x + c);
    const double value = d * x + e;
    if (std::isfinite(left) && std::isfinite(value)) {
      steps.Add(StepKind::Check,
                {root, Times(ta, std::string("|").append(Linear(tb, tc, root)).append("|")),
                 ToText(left), Linear(td, te, root), ToText(value)});
    }
    AddRecurring(steps, root);
  };
  judge(keep1, s.text6, first_test, 1);
  judge(keep2, s.text7, second_test, 2);
  steps.Add(StepKind::SolutionSet, std::move(kept));
  if (!keep1) s.text6.clear();
  if (!keep2) s.text7.clear();
  return s;
}

}  // namespace plandrix
