#include "solvers/exponential.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "numtext/arith.h"
#include "numtext/boxread.h"
#include "steps/formula.h"
#include "steps/recurring.h"

namespace plandrix {
namespace {

// Normalize(base ^ exponent) for one of the four powers. An undefined power is
// blamed on its base: any exponent is fine for a positive base.
double StoredPower(double base, double exponent, char base_name, char exponent_name, Box base_box) {
  const std::string b(1, base_name);
  const std::string e(1, exponent_name);
  const std::string what = b + "^" + e;
  Checked c = TryPow(base, exponent);
  if (!c.ok() && c.fault() == ErrorKind::DivisionByZero) {
    Fail(ErrorKind::DivisionByZero,
         {b + " تساوي 0 و " + e + " سالبة، فالقوة " + what + " غير معرّفة",
          b + " is 0 and " + e + " is negative, so " + what + " is undefined"},
         base_box);
  }
  if (!c.ok() && c.fault() == ErrorKind::InvalidArgument) {
    Fail(ErrorKind::InvalidArgument,
         {b + " سالبة و " + e + " ليست عددًا صحيحًا، فالقوة " + what + " غير معرّفة",
          b + " is negative and " + e + " is not a whole number, so " + what + " is undefined"},
         base_box);
  }
  return NormalizeStep(c.ok() ? c.value() : HUGE_VAL, what);
}

// One side of the equation: base^(coefficient·x + constant) × factor.
struct Side {
  double base, coefficient, constant, factor;
  std::string_view base_name;    // "p"
  std::string_view exponent_en;  // "q·x + r"
  std::string_view exponent_ar;
  Box base_box;
};

// Normalize(Log(quotient)) of the quotient as computed, not rounded first; with
// a negative base the logarithms are of the sizes, the signs being checked at
// the root. A quotient of 0 or below is the caller's to explain.
double StoredLog(double quotient, bool sizes, std::string_view formula) {
  if (!std::isfinite(quotient)) {
    Fail(ErrorKind::Overflow, {std::string(formula) + " أكبر مما تتسع له الأعداد",
                               std::string(formula) + " is too large for a number"});
  }
  return Normalize(std::log(sizes ? std::fabs(quotient) : quotient));
}

// The sign of a side whose exponent is the whole number exponent (any
// exponent for a base that is not negative).
int SignWith(const Side& side, double exponent) {
  const int sign = side.factor < 0 ? -1 : 1;
  return side.base < 0 && std::fmod(exponent, 2.0) != 0 ? -sign : sign;
}

// The side's exponent at x as the whole number it must be for a negative base.
// The logarithms see only the sizes of the two sides, so the x they give is a
// real root only where each negative base has a whole exponent; since any real
// root would also be that x, the equation has none otherwise.
double WholeExponentAt(const Side& side, double x) {
  const double e = side.coefficient * x + side.constant;
  const double whole = std::round(e);
  if (side.base < 0 && !(std::fabs(e - whole) <= 1e-9 * std::max(1.0, std::fabs(e)))) {
    const std::string at = ToText(x);
    const std::string b(side.base_name);
    Fail(ErrorKind::InvalidArgument,
         {b + " سالبة، وعند س = " + at + " لا يكون الأس " + std::string(side.exponent_ar) +
              " عددًا صحيحًا، فالقوة غير معرّفة هناك: لا حل حقيقي للمعادلة",
          b + " is negative, and at x = " + at + " the exponent " + std::string(side.exponent_en) +
              " is not a whole number, so " + b + "^(" + std::string(side.exponent_en) +
              ") is undefined there: the equation has no real root"},
         side.base_box);
  }
  return side.base < 0 ? whole : e;
}

// With a negative base the two sides must also have one sign at the root; the
// step says why the root is kept.
void CheckRealRoot(const Side& left, const Side& right, const std::string& root, double x,
                   const std::string (&exponents)[2], Steps& steps) {
  const double e_left = WholeExponentAt(left, x);
  const double e_right = WholeExponentAt(right, x);
  const int sign = SignWith(left, e_left);
  if (sign != SignWith(right, e_right)) {
    Fail(ErrorKind::InvalidArgument,
         {"عند س = " + root +
              "، وهي القيمة الوحيدة الممكنة، يختلف الطرفان في الإشارة: لا حل حقيقي للمعادلة",
          "at x = " + root +
              ", the only candidate, the two sides have opposite signs: the equation has no real "
              "root"});
  }
  std::vector<std::string> parts{root};
  const Side* sides[] = {&left, &right};
  const double whole[] = {e_left, e_right};
  for (int i = 0; i < 2; ++i) {
    if (sides[i]->base < 0) {
      parts.insert(parts.end(), {ToText(sides[i]->base), exponents[i], ToText(whole[i])});
    } else {
      parts.insert(parts.end(), {"", "", ""});
    }
  }
  steps.Add(StepKind::RealRoot, std::move(parts), Verdict::Kept, sign > 0 ? 1 : 2);
}

double WholeGcd(double a, double b) {
  a = std::fabs(a);
  b = std::fabs(b);
  while (b != 0) {
    const double rest = std::fmod(a, b);
    a = b;
    b = rest;
  }
  return a;
}

// The sizes of the two sides agree for every x, and a negative base makes the
// signs decide. Its power is real only at a whole exponent, so both sides are
// real at x = k / g for every whole k, g being the greatest common divisor of
// the negative bases' x coefficients (whole numbers, or their powers would have
// failed); when those are 0, at every x. Each side's sign there depends only on
// whether k is even, so k = 0 and k = 1 decide. Always raises.
[[noreturn]] void SignsDecide(const Side& left, const Side& right) {
  double g = 0;
  for (const Side* side : {&left, &right}) {
    if (side->base < 0) g = WholeGcd(g, side->coefficient);
  }
  auto agree = [&](double k) {
    auto exponent = [&](const Side& side) {
      return g == 0 ? side.constant : side.coefficient / g * k + side.constant;
    };
    return SignWith(left, exponent(left)) == SignWith(right, exponent(right));
  };
  const bool at0 = agree(0);
  const bool at1 = g != 0 && agree(1);
  if (g == 0 && at0) {
    Fail(ErrorKind::DivisionByZero,
         {"يختفي حد س (ln|p^q ÷ t^u| = 0) وللطرفين إشارة واحدة لكل س، فلا يوجد حل وحيد: كل س حل "
          "للمعادلة",
          "the x terms cancel (ln|p^q / t^u| = 0) and the two sides have one sign for every x, so "
          "there is no single solution: every x solves the equation"});
  }
  if (!at0 && !at1) {
    Fail(
        ErrorKind::DivisionByZero,
        {"للطرفين القيمة المطلقة نفسها لكل س، لكن إشارتيهما مختلفتان حيثما كانا معرّفين، فلا يوجد س "
         "يحقق المعادلة",
         "the two sides have the same size for every x but opposite signs wherever both are "
         "defined, so no x solves the equation"});
  }
  const double first = at0 ? 0 : 1 / g;
  const double apart = at0 && at1 ? 1 / g : 2 / g;
  std::string family = "…";
  for (int k = -1; k <= 2; ++k) family += ", " + ToText(first + k * apart);
  family += ", …";
  Fail(ErrorKind::InvalidArgument,
       {"للطرفين القيمة المطلقة نفسها لكل س، وقوة الأساس السالب حقيقية فقط عند أس صحيح: يتساوى "
        "الطرفان عند س = " +
            family + "، فللمعادلة حلول كثيرة لا حل واحد",
        "the two sides have the same size for every x, and a negative base has a real power only "
        "at a whole exponent: the sides are equal at x = " +
            family + ", so the equation has many roots, not one"});
}

}  // namespace

Answer SolveExponential(Inputs in, Steps& steps) {
  steps.eastern_digits = TypedInEasternDigits(in);
  const auto [p, q, r, s, t, u, v, w] = ReadNumbers<8>(in);
  // The boxes an error may name: the bases' and the factors'.
  const auto [p_box, q_box, r_box, s_box, t_box, u_box, v_box, w_box] = Take<8>(in);
  const std::string tp = ToText(p), tq = ToText(q), tr = ToText(r), ts = ToText(s);
  const std::string tt = ToText(t), tu = ToText(u), tv = ToText(v), tw = ToText(w);
  steps.Add(StepKind::Equation,
            {Power(tp, Linear(tq, tr), ts) + " = " + Power(tt, Linear(tu, tv), tw)});

  // With both sides' logarithms taken, x·ln(p^q / t^u) = ln(t^v·w / (s·p^r)):
  // the whole powers are formed first so that a negative base with a whole
  // exponent still works.
  if (s == 0) {
    Fail(ErrorKind::DivisionByZero,
         {"المعامل s يساوي 0، فيكون p^(q·س + r)·s صفرًا لكل س ولا لوغاريتم له",
          "the factor s is 0, so p^(q·x + r)·s is 0 for every x and has no logarithm"},
         s_box.box);
  }
  const double k = NormalizeStep(w / s, "w / s");
  const double p1 = StoredPower(t, v, 't', 'v', t_box.box);
  const double p2 = StoredPower(p, r, 'p', 'r', p_box.box);
  const double p3 = StoredPower(p, q, 'p', 'q', p_box.box);
  const double p4 = StoredPower(t, u, 't', 'u', t_box.box);
  const Side left{p, q, r, s, "p", "q·x + r", "q·س + r", p_box.box};
  const Side right{t, u, v, w, "t", "u·x + v", "u·س + v", t_box.box};
  const bool sizes = p < 0 || t < 0;

  if (p4 == 0) {  // t = 0 with u > 0
    Fail(ErrorKind::DivisionByZero,
         {"t^u تساوي 0، فلا تمكن القسمة p^q ÷ t^u", "t^u is 0, so p^q / t^u is undefined"},
         t_box.box);
  }
  const double l1_argument = p3 / p4;
  // A quotient of 0 is p^q = 0: a base of 0, or a power too small for a double.
  if (l1_argument == 0 && p == 0) {
    Fail(
        ErrorKind::InvalidArgument,
        {"p^q تساوي 0 (الأساس p صفر)، فيكون p^(q·س + r)·s صفرًا حيثما كان q·س + r أكبر من 0، ولا "
         "لوغاريتم للقسمة p^q ÷ t^u",
         "p^q is 0 (the base p is 0), so p^(q·x + r)·s is 0 wherever q·x + r is above 0, and p^q / "
         "t^u has no logarithm"},
        p_box.box);
  }
  if (l1_argument == 0) {
    Fail(ErrorKind::InvalidArgument,
         {"p^q ÷ t^u تساوي 0، وليست أكبر من 0، فلا لوغاريتم لها",
          "p^q / t^u is 0, not above 0, so its logarithm is undefined"});
  }
  const double l1 = StoredLog(l1_argument, sizes, "p^q / t^u");

  if (p2 == 0) {
    Fail(ErrorKind::DivisionByZero,
         {"p^r تساوي 0، فلا تمكن القسمة t^v·w ÷ (s·p^r)",
          "p^r is 0, so t^v·w / (s·p^r) is undefined"},
         p == 0 ? std::optional(p_box.box) : std::nullopt);
  }
  const double l2_argument = p1 * k / p2;
  if (l2_argument == 0 && w == 0) {
    Fail(ErrorKind::InvalidArgument,
         {"المعامل w يساوي 0، فيكون t^(u·س + v)·w صفرًا لكل س ولا لوغاريتم له",
          "the factor w is 0, so t^(u·x + v)·w is 0 for every x and has no logarithm"},
         w_box.box);
  }
  // t^u is not 0, so t = 0 has u = 0 here: the second side is 0^v·w.
  if (l2_argument == 0 && t == 0) {
    Fail(ErrorKind::InvalidArgument,
         {"t^v تساوي 0 (الأساس t صفر)، فيكون t^(u·س + v)·w صفرًا لكل س ولا لوغاريتم له",
          "t^v is 0 (the base t is 0), so t^(u·x + v)·w is 0 for every x and has no logarithm"},
         t_box.box);
  }
  if (l2_argument == 0 || (l2_argument < 0 && !sizes)) {
    const std::string shown = ToText(l2_argument);
    std::string english =
        "t^v·w / (s·p^r) is " + shown + ", not above 0, so its logarithm is undefined";
    std::string arabic = "t^v·w ÷ (s·p^r) تساوي " + shown + "، وليست أكبر من 0، فلا لوغاريتم لها";
    // With no negative base no power is below 0: the factors give the signs.
    if (!sizes && (s < 0) != (w < 0)) {
      english += " (the two sides have opposite signs for every x)";
      arabic += " (إشارتا الطرفين مختلفتان لكل س)";
    }
    Fail(ErrorKind::InvalidArgument, {std::move(arabic), std::move(english)});
  }
  const double l2 = StoredLog(l2_argument, sizes, "t^v·w / (s·p^r)");

  const std::string l1_text = ToText(l1);
  const std::string l2_text = ToText(l2);
  steps.Add(StepKind::TakeLogarithms, {ToText(p3), ToText(p4), ToText(p1), ToText(k), ToText(p2)},
            Verdict::None, sizes ? 1 : 0);
  if (l1 == 0) {
    const int which = (l2 == 0 ? 1 : 2) + (sizes ? 2 : 0);
    steps.Add(StepKind::LinearEquation, {l1_text, l2_text, ""}, Verdict::None, which);
    if (which == 3) SignsDecide(left, right);
    const std::string cancel_en = sizes ? "ln|p^q / t^u| = 0" : "ln(p^q / t^u) = 0";
    const std::string cancel_ar = sizes ? "ln|p^q ÷ t^u| = 0" : "ln(p^q ÷ t^u) = 0";
    Fail(ErrorKind::DivisionByZero,
         {"يختفي حد س (" + cancel_ar +
              ")، فلا يوجد حل وحيد: " + (l2 == 0 ? "كل س حل للمعادلة" : "لا يوجد س يحققها"),
          "the x terms cancel (" + cancel_en + "), so there is no single solution: " +
              (l2 == 0 ? "every x solves the equation" : "no x solves it")});
  }

  const double x = NormalizeStep(l2 / l1, "x");
  Answer solution;
  solution.Add(ToText(x));
  const std::string& root = solution[0];
  steps.Add(StepKind::LinearEquation, {l1_text, l2_text, root});
  // Both sides at the root as shown, which is what the pupil would put back.
  const double shown = ValOf(root);
  const std::string exponents[] = {Linear(tq, tr, root), Linear(tu, tv, root)};
  if (sizes) CheckRealRoot(left, right, root, shown, exponents, steps);
  // A negative base's exponent is the whole number the check found it to be.
  auto value = [&](const Side& side) {
    const double e = side.coefficient * shown + side.constant;
    return std::pow(side.base, side.base < 0 ? std::round(e) : e) * side.factor;
  };
  const double first = value(left);
  const double second = value(right);
  if (std::isfinite(first) && std::isfinite(second)) {
    steps.Add(StepKind::Check, {root, Power(tp, exponents[0], ts), ToText(first),
                                Power(tt, exponents[1], tw), ToText(second)});
  }
  AddRecurring(steps, root);
  steps.Add(StepKind::SolutionSet, {root});
  return solution;
}

}  // namespace plandrix
