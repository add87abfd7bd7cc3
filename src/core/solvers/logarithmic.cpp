#include "solvers/logarithmic.h"

#include <string>
#include <tuple>
#include <vector>

#include "numtext/boxread.h"
#include "numtext/exact.h"
#include "solvers/exactroot.h"
#include "solvers/logroots.h"
#include "steps/formula.h"
#include "steps/recurring.h"

namespace plandrix {
namespace {

Rational ReadBase(const BoxText& typed, std::string_view name) {
  const Rational base = ReadExact(typed);
  if (!(base > 0) || base == 1) {
    Fail(ErrorKind::InvalidArgument,
         {MessageId::BadLogBase, {std::string(name), RoundedText(base)}}, typed.box);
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
void CheckSecondBase(const BoxText& typed, const Rational& m) {
  if (IsBlankText(typed.text)) return;
  const Rational n = ReadExact(typed);
  if (n == m) return;
  Fail(ErrorKind::InvalidArgument, {MessageId::OtherSecondBase, {RoundedText(n), RoundedText(m)}},
       typed.box);
}

// The equation's texts, as the steps show them.
struct Shown {
  std::string m, k, z;
  std::string first, second;  // the arguments a1·x + b1 and a2·x + b2
};

// What a press reads, checked: the coefficients and their texts.
struct Equation {
  LogCoefficients c;
  Shown shown;
};

Equation ReadEquation(Inputs in, Steps& steps) {
  const auto [a1_box, b1_box, a2_box, b2_box, m_box, n_box, k_box, z_box] = Take<8>(in);
  steps.eastern_digits = TypedInEasternDigits(in);
  Equation q;
  LogCoefficients& c = q.c;
  c.a1 = ReadExact(a1_box);
  c.b1 = ReadExact(b1_box);
  c.a2 = ReadExact(a2_box);
  c.b2 = ReadExact(b2_box);
  c.m = ReadBase(m_box, "m");
  CheckSecondBase(n_box, c.m);
  c.k = ReadBase(k_box, "k");
  c.z = ReadExact(z_box);
  if (!(c.z > 0)) {
    Fail(ErrorKind::InvalidArgument, {MessageId::ZNotPositive, {RoundedText(c.z)}}, z_box.box);
  }
  if (c.a1 == 0 && c.a2 == 0) {
    Fail(ErrorKind::DivisionByZero, MessageId::NoXInArguments, a1_box.box);
  }
  // A constant argument must be above 0 for its logarithm to exist.
  for (const auto& [a, b, box, name] :
       {std::tuple{c.a1, c.b1, b1_box.box, "b1"}, std::tuple{c.a2, c.b2, b2_box.box, "b2"}}) {
    if (a != 0 || b > 0) continue;
    Fail(ErrorKind::InvalidArgument,
         {MessageId::ConstantArgumentNotPositive, {std::string(name), RoundedText(b)}}, box);
  }
  q.shown = {RoundedText(c.m), RoundedText(c.k), RoundedText(c.z),
             Linear(RoundedText(c.a1), RoundedText(c.b1)),
             Linear(RoundedText(c.a2), RoundedText(c.b2))};
  const Shown& s = q.shown;
  steps.Add(StepKind::Equation,
            {LogOf(s.m, s.first) + " + " + LogOf(s.m, s.second) + " = " + LogOf(s.k, s.z)});
  steps.Add(StepKind::Domain, {s.first, s.second, s.m, s.k, s.z});
  // m^(log_k z) beyond the doubles' range leaves no root a box could hold.
  const double size = PowerDecimalExponent(c);
  if (size > 308.25) {
    Fail(ErrorKind::Overflow, MessageId::PowerTooLarge);
  }
  // One so small that even many digits hold it as 0 would put the roots on
  // the arguments' zeros, where no logarithm exists.
  if (size < -100000) {
    Fail(ErrorKind::Overflow, MessageId::PowerTooSmall);
  }
  return q;
}

// log_m of the product equals log_k(z) = E: the product is m^E = P.
void CombineLogs(const Shown& s, const std::string& power, Steps& steps) {
  // The first factor needs no parentheses when it is a single term: x(x + 2).
  const std::string product =
      (s.first.find(' ') == std::string::npos ? s.first : "(" + s.first + ")") + "(" + s.second +
      ")";
  steps.Add(StepKind::CombineLogs,
            {LogOf(s.m, product) + " = " + LogOf(s.k, s.z),
             product + " = " + Power(s.m, "ln " + s.z + " ÷ ln " + s.k) + " = " + power});
}

// Keeps a root only where both logarithms exist at it; such a root solves
// the equation, since the product of the arguments is m^E there, and both
// sides are E exactly.
bool Screen(const ShownRoot& root, const Shown& s, const std::string& exponent, Steps& steps) {
  const int not_positive = (root.first_positive ? 0 : 1) | (root.second_positive ? 0 : 2);
  steps.Add(StepKind::DomainRoot, {root.text, s.first, root.first, s.second, root.second},
            not_positive == 0 ? Verdict::Kept : Verdict::Rejected, not_positive);
  if (not_positive != 0) return false;
  steps.Add(StepKind::Check,
            {root.text, LogOf(s.m, root.first_check) + " + " + LogOf(s.m, root.second_check),
             exponent, LogOf(s.k, s.z), exponent});
  AddRecurring(steps, root.text);
  return true;
}

Answer SolveQuadratic(const Equation& q, Steps& steps) {
  const ShownQuadratic r = SolveLogQuadratic(q.c);
  CombineLogs(q.shown, r.power, steps);
  steps.Add(StepKind::Quadratic,
            {Polynomial({{r.a, "x²"}, {r.b, "x"}, {r.c, ""}}) + " = 0", r.a, r.b, r.c, r.d});
  if (r.negative_d) {
    Fail(ErrorKind::InvalidArgument, {MessageId::NegativeDiscriminant, {r.d}});
  }
  for (const ShownRoot& root : r.roots) FitsABox(root.text, "x");
  steps.Add(StepKind::QuadraticRoots,
            {r.minus_b, r.sqrt_d, r.two_a, r.roots[0].text, r.roots[1].text});
  std::vector<std::string> kept;
  Answer answer;
  for (const ShownRoot& root : r.roots) {
    // A double root is screened and listed once; both boxes show it.
    const bool again = r.double_root && &root != &r.roots[0];
    const bool keep = again ? !kept.empty() : Screen(root, q.shown, r.exponent, steps);
    if (keep && !again) kept.push_back(root.text);
    answer.Add(keep ? root.text : "", keep ? root.exact : "");
  }
  steps.Add(StepKind::SolutionSet, std::move(kept));
  return answer;
}

// One argument is a constant above 0: the product is linear in x.
Answer SolveLinear(const Equation& q, Steps& steps) {
  const ShownLinear r = SolveLogLinear(q.c);
  CombineLogs(q.shown, r.power, steps);
  FitsABox(r.root.text, "x");
  steps.Add(StepKind::LinearEquation, {r.l1, r.l2, r.root.text, Operand(r.l1)});
  std::vector<std::string> kept;
  if (Screen(r.root, q.shown, r.exponent, steps)) kept.push_back(r.root.text);
  steps.Add(StepKind::SolutionSet, kept);
  Answer answer;
  answer.Add(r.root.text, r.root.exact);
  answer.Add("");
  return answer;
}

}  // namespace

Answer SolveLogarithmic(Inputs in, Steps& steps) {
  const Equation q = ReadEquation(in, steps);
  return q.c.a1 == 0 || q.c.a2 == 0 ? SolveLinear(q, steps) : SolveQuadratic(q, steps);
}

}  // namespace plandrix
