#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "numtext/arabicscript.h"

namespace plandrix {

// What one step of a solution says. Each kind has its own list of parts, the
// texts the step shows, named in steps/parts.h, where what each kind's which
// says stands beside it; the sentences are in steps/english.cpp and
// steps/arabic.cpp.
enum class StepKind : unsigned char {
  // Every solver.
  Equation,
  // a·|b·x + c| = d·x + e
  Cases,
  ConstantInner,
  CaseEquation,
  CaseCancels,
  CaseRoot,
  // p^(q·x + r)·s = t^(u·x + v)·w
  TakeLogarithms,
  LinearEquation,
  RealRoot,
  // log_m(a1·x + b1) + log_m(a2·x + b2) = log_k(z)
  Domain,
  CombineLogs,
  Quadratic,
  QuadraticRoots,
  DomainRoot,
  // Every solver, for each root kept.
  Check,
  RecurringRoot,
  SolutionSet,
  // Decimal to fraction.
  RecurringGroup,
  ExactDecimal,
  RemoveGroup,
  ExactFraction,
  Reduce,
  // Fraction to decimal.
  WholePart,
  SignRule,
  Improper,
  Division,
  // Both conversions.
  NothingToConvert,
  Converted,
  // Every press that failed. Stays the last kind.
  Error,
};

inline constexpr std::size_t kStepKinds = static_cast<std::size_t>(StepKind::Error) + 1;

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
