#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "numtext/arabicscript.h"

namespace plandrix {

// What one step of a solution says. Each kind has its own list of parts (the
// texts the step shows: numbers as the boxes show them, formulas left to right
// with x as the unknown); the layout of the parts is given beside each kind.
enum class StepKind : unsigned char {
  // Every solver.
  Equation,  // {equation}: the equation with the typed coefficients
  // a·|b·x + c| = d·x + e
  Cases,          // {inner, x0, condition of case 1, condition of case 2}: inner = 0 at x0,
                  // case 1 takes the side where inner > 0 and case 2 the side where inner ≤ 0
  ConstantInner,  // which = the one case there is; {its condition, "-3 < 0"}: with b = 0 the
                  // inner term is a constant, whose sign holds for every x
  CaseEquation,   // which = case (1, 2); {condition, case's equation, linear equation,
                  // division, root}
  CaseCancels,    // which = case; {condition, case's equation, the constant N left in 0 = N};
                  // Kept when N is 0 (every x of the case solves it), Rejected otherwise
  CaseRoot,       // which = case; {root, the case's condition, the condition at the root}
  // p^(q·x + r)·s = t^(u·x + v)·w
  TakeLogarithms,  // {p^q, t^u, t^v, w / s, p^r}: x·ln(p^q ÷ t^u) = ln(t^v·(w ÷ s) ÷ p^r);
                   // which = 1 when a base is negative and the logarithms are of the sizes
  LinearEquation,  // {L1, L2, root}: L1·x = L2; when L1 = 0 the root is "" and which is
                   // 1 when every x solves it, 2 when none does; with the sizes' logarithms
                   // 3 when the sizes agree for every x, 4 when they never do
  RealRoot,        // which = 1 when both sides are positive at the root, 2 when both are
                   // negative; {root, then for each side: its base, its exponent at the root,
                   // the whole number it is; "", "", "" for a side whose base is not negative}
  // log_m(a1·x + b1) + log_m(a2·x + b2) = log_k(z)
  Domain,          // {first argument, second argument, m, k, z}
  CombineLogs,     // {the joined equation, the product equation}
  Quadratic,       // {quadratic equation, A, B, C, D}
  QuadraticRoots,  // {−B, √D, 2·A, first root, second root}
  DomainRoot,      // which = bit 1: the first argument is not above 0, bit 2: the second;
                   // {root, first argument, its value, second argument, its value}
  // Every solver, for each root kept.
  Check,          // {root, first side at the root, its value, second side, its value}
  RecurringRoot,  // {decimal, bar notation, exact fraction}; also a converted decimal
  SolutionSet,    // {each root kept, then each half-line kept ("x > 1.5")}; which = the
                  // number of half-lines, or kEveryX (no parts) when every x solves it
  // Decimal to fraction.
  RecurringGroup,  // {digits after the point, digits before the group, group}
  ExactDecimal,    // {digits after the point}
  RemoveGroup,     // {bar notation, the subtraction, linear equation, fraction}
  ExactFraction,   // {decimal, fraction}
  Reduce,          // {numerator, denominator, greatest common divisor, reduced fraction}
  // Fraction to decimal.
  WholePart,  // {whole part}; "0" when there is none
  SignRule,   // {whole part, its magnitude, numerator, denominator}
  Improper,   // {whole magnitude, numerator, denominator, new numerator}
  Division,   // {numerator, denominator, quotient}
  // Both conversions.
  NothingToConvert,  // which = 0: no decimal point, 1: no "/"; {text}
  Converted,         // {text, result}
  // Every press that failed: {Arabic message, English message}.
  Error,
};

// SolutionSet's which when every x solves the equation.
inline constexpr int kEveryX = -1;

// Whether a step judges a root, and how.
enum class Verdict : unsigned char { None, Kept, Rejected };

struct Step {
  StepKind kind;
  std::vector<std::string> parts;
  Verdict verdict = Verdict::None;
  int which = 0;  // what the kind says it is, 0 when it says nothing
};

// The steps of one press, in order.
struct Steps {
  std::vector<Step> list;
  // The press's input was typed with Eastern Arabic or Persian digits, so the
  // Arabic sentences show Eastern Arabic digits.
  bool eastern_digits = false;

  void Add(StepKind kind, std::vector<std::string> parts, Verdict verdict = Verdict::None,
           int which = 0) {
    list.push_back({kind, std::move(parts), verdict, which});
  }
};

// The family a step belongs to, as the driver prints it: "equation", "cases",
// "linear", "logarithm", "condition", "quadratic", "root", "check",
// "recurring", "exact", "fraction", "gcd", "whole", "sign", "sum", "division", "result"
// or "error".
std::string_view KindName(StepKind kind);

// Whether any of a press's box texts holds an Eastern Arabic or Persian digit
// (numtext's HasEasternDigits of one text).
bool HasEasternDigits(std::initializer_list<std::string_view> texts);

}  // namespace plandrix
