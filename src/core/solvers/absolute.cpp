#include "solvers/absolute.h"

#include <array>
#include <vector>

#include "numtext/exact.h"
#include "solvers/exactroot.h"
#include "steps/formula.h"
#include "steps/recurring.h"

namespace plandrix {
namespace {

// Where a case's side lies against x0, where b·x + c = 0: the first case is
// x > x0 for b > 0 and x < x0 for b < 0; the second takes the rest, x0
// included, so that a root at x0 shows once.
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

// The relation as a maths library writes it.
std::string_view AsciiRelation(Bound bound) {
  switch (bound) {
    case Bound::AtOrBelow:
      return "<=";
    case Bound::AtOrAbove:
      return ">=";
    default:
      return Relation(bound);
  }
}

bool Holds(Bound bound, const Rational& x, const Rational& x0) {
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

// The equation's coefficients, exactly and as the steps write them.
struct Equation {
  Rational a, b, c, d, e;
  std::string ta, tb, tc, td, te;
  std::string inner, right;  // "2x − 3", "x + 5"
  Rational x0;               // where b·x + c = 0, when b ≠ 0
  std::string t0;            // x0 as the boxes show it
  std::array<Box, 5> boxes{};  // a … e's, for an error to name
};

// One sign case: the linear equation d·x = n that is left once the bars are
// taken off by factor (a or -a), and the side of x0 where it holds.
struct Case {
  int number;             // 1 for b·x + c > 0, 2 for b·x + c ≤ 0
  std::string factor;     // "2", "-2"
  Rational n, d;          // N1, D1 or N2, D2
  Bound bound;            // Everywhere when b = 0: the case holds for every x or none
  std::string condition;  // "x > 1.5"; with b = 0 the constant's sign, "-3 < 0"
};

// What the equation's cases have given, for the solution set.
struct Answers {
  std::vector<Rational> roots;
  std::vector<Bound> half_lines;  // each bounded by x0
  bool every_x = false;
};

// A case's box: its text and its exact form.
struct CaseBox {
  std::string text, exact;
};

// Check by substitution: both sides at the exact root, so that they agree to
// the last digit.
// A value as the check writes it: its digits when they are all of it, its
// fraction otherwise, so that every equality the check shows is true:
// 3·(2/3) − 1 = 1, where 3·0.666666666666667 − 1 is not 1.
std::string Checked(const Rational& x) {
  std::string text = RoundedText(x);
  return ToRational(text) == x ? text : ExactForm(x);
}

void AddCheck(const Equation& q, const Rational& x, const std::string& root, Steps& steps) {
  std::string at = Checked(x);
  if (at != root) at = Operand("(" + at + ")");
  steps.Add(StepKind::Check,
            {root, Times(q.ta, std::string("|").append(Linear(q.tb, q.tc, at)).append("|")),
             Checked(q.a * abs(q.b * x + q.c)), Linear(q.td, q.te, at), Checked(q.d * x + q.e)});
}

// The case's box: its root if the case holds there, its whole side if its x
// terms cancel to 0 = 0, or nothing.
CaseBox SolveCase(const Case& k, const Equation& q, Answers& answers, Steps& steps) {
  const std::string side = k.factor == "1" ? q.inner : Times(k.factor, "(" + q.inner + ")");
  const std::string equation = side + " = " + q.right;
  const std::string n_text = RoundedText(k.n);
  if (k.d == 0) {
    const bool all = k.n == 0;
    steps.Add(StepKind::CaseCancels, {k.condition, equation, n_text},
              all ? Verdict::Kept : Verdict::Rejected, k.number);
    if (!all) return {};
    if (k.bound == Bound::Everywhere) {
      answers.every_x = true;
      return {std::string(kEveryNumber), "all"};
    }
    answers.half_lines.push_back(k.bound);
    return {HalfLineText(Relation(k.bound), q.t0),
            std::string("x ").append(AsciiRelation(k.bound)).append(" ") + ExactForm(q.x0)};
  }
  const std::string d_text = RoundedText(k.d);
  const Rational x = k.n / k.d;
  FitsABox(x, "x", {q.boxes[0], q.boxes[1], q.boxes[2], q.boxes[3], q.boxes[4]});
  const std::string root = RoundedText(x);
  steps.Add(StepKind::CaseEquation,
            {k.condition, equation, Polynomial({{d_text, "x"}}) + " = " + n_text,
             n_text + " ÷ " + Operand(d_text), root},
            Verdict::None, k.number);
  // The exact root is screened: its 15 digits may round across x0.
  const bool keep = Holds(k.bound, x, q.x0);
  const std::string at =
      k.bound == Bound::Everywhere
          ? k.condition
          : std::string(root).append(" ").append(Relation(k.bound)).append(" ") + q.t0;
  steps.Add(StepKind::CaseRoot, {root, k.condition, at}, keep ? Verdict::Kept : Verdict::Rejected,
            k.number);
  if (!keep) return {};
  AddCheck(q, x, root, steps);
  AddRecurring(steps, root);
  answers.roots.push_back(x);
  return {root, ExactForm(x)};
}

// The solution set as the books write it: a root at a half-line's open end
// closes it (x ≥ 2, not {2} ∪ {x > 2}), and the two sides together are
// every x.
void AddSolutionSet(const Equation& q, Answers& answers, Steps& steps) {
  if (answers.half_lines.size() == 2) answers.every_x = true;
  if (answers.every_x) {
    steps.Add(StepKind::SolutionSet, {}, Verdict::None, kEveryX);
    return;
  }
  std::vector<std::string> lines;
  for (Bound bound : answers.half_lines) {
    for (auto root = answers.roots.begin(); root != answers.roots.end(); ++root) {
      if (*root != q.x0 || (bound != Bound::Above && bound != Bound::Below)) continue;
      bound = bound == Bound::Above ? Bound::AtOrAbove : Bound::AtOrBelow;
      answers.roots.erase(root);
      break;
    }
    lines.push_back(std::string("x ").append(Relation(bound)).append(" ") + q.t0);
  }
  std::vector<std::string> pieces;
  for (const Rational& root : answers.roots) pieces.push_back(RoundedText(root));
  for (std::string& line : lines) pieces.push_back(std::move(line));
  steps.Add(StepKind::SolutionSet, std::move(pieces), Verdict::None,
            static_cast<int>(lines.size()));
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
  const auto boxes = Take<5>(in);
  Rational v[5];
  for (std::size_t i = 0; i < 5; ++i) v[i] = ReadExact(boxes[i]);
  const auto& [a, b, c, d, e] = v;
  const std::string tb = RoundedText(b), tc = RoundedText(c), td = RoundedText(d),
                    te = RoundedText(e);
  Equation q{a, b, c, d, e, RoundedText(a), tb, tc, td, te, Linear(tb, tc), Linear(td, te), 0., {}};
  for (std::size_t i = 0; i < 5; ++i) q.boxes[i] = boxes[i].box;
  steps.Add(StepKind::Equation, {Times(q.ta, "|" + q.inner + "|") + " = " + q.right});

  // a(b·x + c) = d·x + e and −a(b·x + c) = d·x + e, each as D·x = N.
  Case first{1, q.ta, e - c * a, b * a - d, Bound::Everywhere, {}};
  Case second{2, RoundedText(-a), e + c * a, -b * a - d, Bound::Everywhere, {}};
  CaseBox first_box, second_box;
  Answers answers;
  if (b == 0) {
    // No x inside the bars: the constant's sign picks the one case there is.
    Case& only = c >= 0 ? first : second;
    only.condition = q.tc + (only.number == 1 ? " ≥ 0" : " < 0");
    steps.Add(StepKind::ConstantInner, {only.condition}, Verdict::None, only.number);
    (only.number == 1 ? first_box : second_box) = SolveCase(only, q, answers, steps);
  } else {
    q.x0 = -c / b;
    FitsABox(q.x0, "−c / b", {q.boxes[2], q.boxes[1]});
    q.t0 = RoundedText(q.x0);
    first.bound = b > 0 ? Bound::Above : Bound::Below;
    second.bound = b > 0 ? Bound::AtOrBelow : Bound::AtOrAbove;
    for (Case* k : {&first, &second}) {
      k->condition = std::string("x ").append(Relation(k->bound)).append(" ") + q.t0;
    }
    steps.Add(StepKind::Cases, {q.inner, q.t0, first.condition, second.condition});
    first_box = SolveCase(first, q, answers, steps);
    second_box = SolveCase(second, q, answers, steps);
  }
  AddSolutionSet(q, answers, steps);
  Answer s;
  s.Add(std::move(first_box.text), std::move(first_box.exact));
  s.Add(std::move(second_box.text), std::move(second_box.exact));
  return s;
}

}  // namespace plandrix
