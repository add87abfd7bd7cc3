#include "solvers/absolute.h"

#include <cmath>
#include <vector>

#include "numtext/boxread.h"
#include "steps/formula.h"
#include "steps/recurring.h"

namespace plandrix {
namespace {

// Where a case's side lies against x0, where b·x + c = 0, as the screening
// bounds it: the first case is x > x0 for b > 0 and x < x0 for b < 0; the
// second takes the rest, x0 included, so that a root at x0 shows once.
enum class Bound : unsigned char { Everywhere, Above, Below, AtOrBelow, AtOrAbove };

std::string_view Relation(Bound bound) {
  switch (bound) {
    case Bound::Above:
      return ">";
    case Bound::Below:
      return "<";
    case Bound::AtOrBelow:
      return "≤";
    case Bound::AtOrAbove:
      return "≥";
    case Bound::Everywhere:
      break;
  }
  return "";
}

bool Holds(Bound bound, double x, double x0) {
  switch (bound) {
    case Bound::Above:
      return x > x0;
    case Bound::Below:
      return x < x0;
    case Bound::AtOrBelow:
      return x <= x0;
    case Bound::AtOrAbove:
      return x >= x0;
    case Bound::Everywhere:
      break;
  }
  return true;
}

// The equation's coefficients, as numbers and as the steps write them.
struct Equation {
  double a, b, c, d, e;
  std::string ta, tb, tc, td, te;
  std::string inner, right;  // "2x − 3", "x + 5"
  double x0 = 0;             // where b·x + c = 0, when b ≠ 0
  std::string t0;            // x0 as the boxes show it
};

// One sign case: the linear equation d·x = n that is left once the bars are
// taken off by factor (a or -a), and the side of x0 where it holds.
struct Case {
  int number;             // 1 for b·x + c ≥ 0, 2 for b·x + c < 0
  std::string factor;     // "2", "-2"
  double n, d;            // N1, D1 or N2, D2
  Bound bound;            // Everywhere when b = 0: the case holds for every x or none
  std::string condition;  // "x > 1.5"; with b = 0 the constant's sign, "-3 < 0"
};

// What the equation's cases have given, for the solution set.
struct Answers {
  std::vector<std::string> roots;
  std::vector<std::string> half_lines;  // "x > 1.5"
  bool every_x = false;
};

// The case's box text: its root if the case holds there, its whole side if
// its x terms cancel to 0 = 0, or nothing.
std::string SolveCase(const Case& k, const Equation& q, Answers& answers, Steps& steps) {
  const std::string side = k.factor == "1" ? q.inner : Times(k.factor, "(" + q.inner + ")");
  const std::string equation = side + " = " + q.right;
  const std::string n_text = ToText(k.n);
  if (k.d == 0) {
    const bool all = k.n == 0;
    steps.Add(StepKind::CaseCancels, {k.condition, equation, n_text},
              all ? Verdict::Kept : Verdict::Rejected, k.number);
    if (!all) return {};
    if (k.bound == Bound::Everywhere) {
      answers.every_x = true;
      return std::string(kEveryNumber);
    }
    answers.half_lines.push_back(k.condition);
    return HalfLineText(Relation(k.bound), q.t0);
  }
  const std::string d_text = ToText(k.d);
  std::string root = ToText(NormalizeStep(k.n / k.d, "x"));
  steps.Add(StepKind::CaseEquation,
            {k.condition, equation, Polynomial({{d_text, "x"}}) + " = " + n_text,
             n_text + " ÷ " + Operand(d_text), root},
            Verdict::None, k.number);
  // The root as shown is what is screened, and what the pupil would put back.
  const double x = ValOf(root);
  const bool keep = Holds(k.bound, x, q.x0);
  const std::string at =
      k.bound == Bound::Everywhere
          ? k.condition
          : std::string(root).append(" ").append(Relation(k.bound)).append(" ") + q.t0;
  steps.Add(StepKind::CaseRoot, {root, k.condition, at}, keep ? Verdict::Kept : Verdict::Rejected,
            k.number);
  if (!keep) return {};
  const double left = q.a * std::abs(q.b * x + q.c);
  const double value = q.d * x + q.e;
  if (std::isfinite(left) && std::isfinite(value)) {
    steps.Add(StepKind::Check,
              {root, Times(q.ta, std::string("|").append(Linear(q.tb, q.tc, root)).append("|")),
               ToText(left), Linear(q.td, q.te, root), ToText(value)});
  }
  AddRecurring(steps, root);
  answers.roots.push_back(root);
  return root;
}

}  // namespace

namespace {

// Before a half-line's boundary.
constexpr std::string_view kBeforeBoundary = " \u200E";

}  // namespace

std::string HalfLineText(std::string_view relation, std::string_view boundary) {
  return std::string("س ").append(relation).append(kBeforeBoundary).append(boundary);
}

std::optional<double> AnswerOnAxis(std::string_view answer) {
  const std::size_t boundary = answer.find(kBeforeBoundary);
  if (boundary != std::string_view::npos) answer.remove_prefix(boundary + kBeforeBoundary.size());
  if (answer.empty() || answer == kEveryNumber) return std::nullopt;
  return ToNumber(answer);
}

Answer SolveAbsoluteValue(Inputs in, Steps& steps) {
  steps.eastern_digits = TypedInEasternDigits(in);
  const auto [a, b, c, d, e] = ReadNumbers<5>(in);
  const std::string tb = ToText(b), tc = ToText(c), td = ToText(d), te = ToText(e);
  Equation q{a, b, c, d, e, ToText(a), tb, tc, td, te, Linear(tb, tc), Linear(td, te), 0., {}};
  steps.Add(StepKind::Equation, {Times(q.ta, "|" + q.inner + "|") + " = " + q.right});

  // Where a product and the number it meets agree to 15 digits, as the boxes
  // would show them, their difference is only the doubles' own error
  // (0.1·3 − 0.3 is 5.55E-17): the x terms cancel, or the right side is 0.
  const auto [ia, ib, ic, id, ie] = Take<5>(in);
  const double ba = NormalizeStep(b * a, "b·a", {ib.box, ia.box});
  const double ca = NormalizeStep(c * a, "c·a", {ic.box, ia.box});
  const double shown_d = NormalizeStep(d, "d", {id.box});
  const double shown_e = NormalizeStep(e, "e", {ie.box});
  const double n1 =
      ca == shown_e ? 0 : NormalizeStep(e - c * a, "e − c·a", {ie.box, ic.box, ia.box});
  const double d1 =
      ba == shown_d ? 0 : NormalizeStep(b * a - d, "b·a − d", {ib.box, ia.box, id.box});
  const double n2 =
      -ca == shown_e ? 0 : NormalizeStep(e + c * a, "e + c·a", {ie.box, ic.box, ia.box});
  const double d2 =
      -ba == shown_d ? 0 : NormalizeStep(b * -a - d, "−b·a − d", {ib.box, ia.box, id.box});
  Case first{1, q.ta, n1, d1, Bound::Everywhere, {}};
  Case second{2, ToText(-a), n2, d2, Bound::Everywhere, {}};
  std::string first_box, second_box;
  Answers answers;
  if (b == 0) {
    // No x inside the bars: the constant's sign picks the one case there is.
    Case& only = c >= 0 ? first : second;
    only.condition = q.tc + (only.number == 1 ? " ≥ 0" : " < 0");
    steps.Add(StepKind::ConstantInner, {only.condition}, Verdict::None, only.number);
    (only.number == 1 ? first_box : second_box) = SolveCase(only, q, answers, steps);
  } else {
    q.x0 = NormalizeStep(-c / b, "−c / b");
    q.t0 = ToText(q.x0);
    first.bound = b > 0 ? Bound::Above : Bound::Below;
    second.bound = b > 0 ? Bound::AtOrBelow : Bound::AtOrAbove;
    for (Case* k : {&first, &second}) {
      k->condition = std::string("x ").append(Relation(k->bound)).append(" ") + q.t0;
    }
    steps.Add(StepKind::Cases, {q.inner, q.t0, first.condition, second.condition});
    first_box = SolveCase(first, q, answers, steps);
    second_box = SolveCase(second, q, answers, steps);
  }
  const int half_lines = static_cast<int>(answers.half_lines.size());
  std::vector<std::string> pieces = std::move(answers.roots);
  for (std::string& line : answers.half_lines) pieces.push_back(std::move(line));
  steps.Add(StepKind::SolutionSet, std::move(pieces), Verdict::None,
            answers.every_x ? kEveryX : half_lines);
  Answer s;
  s.Add(std::move(first_box));
  s.Add(std::move(second_box));
  return s;
}

}  // namespace plandrix
