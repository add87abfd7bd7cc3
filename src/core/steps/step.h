#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "numtext/arabicscript.h"

namespace plandrix {

// What one step of a solution says. Each kind has its own list of parts, the
// texts the step shows, named in steps/parts.h, where what each kind's which
// says stands beside it; the sentences are in steps/english.cpp and
// steps/arabic.cpp. Each row is a kind and the family it belongs to, as the
// driver prints it; the list makes the enum, kStepKinds and KindName.
#define PLANDRIX_STEP_KINDS(X)                           \
  /* Every solver. */                                    \
  X(Equation, "equation")                                \
  /* a·|b·x + c| = d·x + e */                         \
  X(Cases, "cases")                                      \
  X(ConstantInner, "cases")                              \
  X(CaseEquation, "linear")                              \
  X(CaseCancels, "linear")                               \
  X(CaseRoot, "root")                                    \
  /* p^(q·x + r)·s = t^(u·x + v)·w */                \
  X(TakeLogarithms, "logarithm")                         \
  X(LinearEquation, "linear")                            \
  X(RealRoot, "root")                                    \
  /* log_m(a1·x + b1) + log_m(a2·x + b2) = log_k(z) */ \
  X(Domain, "condition")                                 \
  X(CombineLogs, "logarithm")                            \
  X(Quadratic, "quadratic")                              \
  X(QuadraticRoots, "quadratic")                         \
  X(DomainRoot, "root")                                  \
  /* Every solver, for each root kept. */                \
  X(Check, "check")                                      \
  X(RecurringRoot, "recurring")                          \
  X(SolutionSet, "result")                               \
  /* Decimal to fraction. */                             \
  X(RecurringGroup, "recurring")                         \
  X(ExactDecimal, "exact")                               \
  X(RemoveGroup, "linear")                               \
  X(ExactFraction, "fraction")                           \
  X(Reduce, "gcd")                                       \
  /* Fraction to decimal. */                             \
  X(WholePart, "whole")                                  \
  X(SignRule, "sign")                                    \
  X(Improper, "sum")                                     \
  X(Division, "division")                                \
  /* Both conversions. */                                \
  X(NothingToConvert, "result")                          \
  X(Converted, "result")                                 \
  /* Every press that failed. Stays the last kind. */    \
  X(Error, "error")

#define PLANDRIX_STEP_ENUMERATOR(kind, family) kind,
#define PLANDRIX_STEP_FAMILY(kind, family) std::string_view(family),

enum class StepKind : unsigned char { PLANDRIX_STEP_KINDS(PLANDRIX_STEP_ENUMERATOR) };

// Each kind's family, in the order of StepKind.
inline constexpr std::array kStepFamilies = {PLANDRIX_STEP_KINDS(PLANDRIX_STEP_FAMILY)};

#undef PLANDRIX_STEP_ENUMERATOR
#undef PLANDRIX_STEP_FAMILY

inline constexpr std::size_t kStepKinds = std::size(kStepFamilies);
static_assert(static_cast<std::size_t>(StepKind::Error) + 1 == kStepKinds);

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

// The family a step belongs to, as the driver prints it.
constexpr std::string_view KindName(StepKind kind) {
  return kStepFamilies[static_cast<std::size_t>(kind)];
}

// Whether any of a press's box texts holds an Eastern Arabic or Persian digit
// (numtext's HasEasternDigits of one text).
bool HasEasternDigits(std::initializer_list<std::string_view> texts);

}  // namespace plandrix
