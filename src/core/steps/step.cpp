/*
 * Gives each step kind the name of its family, and tells whether a group of texts holds an Eastern
 * digit. The mapping is many to one, so a kind can't be recovered from its family name.
 */
#include "steps/step.h"

namespace plandrix {

std::string_view KindName(StepKind kind) {
  switch (kind) {
    case StepKind::Equation:
      return "equation";
    case StepKind::Cases:
    case StepKind::ConstantInner:
      return "cases";
    case StepKind::CaseEquation:
    case StepKind::CaseCancels:
    case StepKind::LinearEquation:
    case StepKind::RemoveGroup:
      return "linear";
    case StepKind::ExactFraction:
      return "fraction";
    case StepKind::TakeLogarithms:
    case StepKind::CombineLogs:
      return "logarithm";
    case StepKind::Domain:
      return "condition";
    case StepKind::Quadratic:
    case StepKind::QuadraticRoots:
      return "quadratic";
    case StepKind::CaseRoot:
    case StepKind::DomainRoot:
    case StepKind::RealRoot:
      return "root";
    case StepKind::Check:
      return "check";
    case StepKind::RecurringRoot:
    case StepKind::RecurringGroup:
      return "recurring";
    case StepKind::ExactDecimal:
      return "exact";
    case StepKind::Reduce:
      return "gcd";
    case StepKind::WholePart:
      return "whole";
    case StepKind::SignRule:
      return "sign";
    case StepKind::Improper:
      return "sum";
    case StepKind::Division:
      return "division";
    case StepKind::SolutionSet:
    case StepKind::NothingToConvert:
    case StepKind::Converted:
      return "result";
    case StepKind::Error:
      return "error";
  }
  // Reached only by a value that is no enumerator. The switch has no default, so a compiler that
  // checks enum switches can point out a new kind without a case.
  return "step";
}

bool HasEasternDigits(std::initializer_list<std::string_view> texts) {
  for (std::string_view text : texts) {
    // A single string_view picks numtext's overload, not this one, so this is no recursion. An
    // empty list gives false.
    if (HasEasternDigits(text)) return true;
  }
  return false;
}

}  // namespace plandrix
