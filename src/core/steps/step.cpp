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
  return "step";
}

bool HasEasternDigits(std::string_view text) {
  // U+0660-U+0669 is D9 A0-A9 in UTF-8, U+06F0-U+06F9 is DB B0-B9.
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const auto next = static_cast<unsigned char>(text[i + 1]);
    if ((lead == 0xD9 && next >= 0xA0 && next <= 0xA9) ||
        (lead == 0xDB && next >= 0xB0 && next <= 0xB9)) {
      return true;
    }
  }
  return false;
}

bool HasEasternDigits(std::initializer_list<std::string_view> texts) {
  for (std::string_view text : texts) {
    if (HasEasternDigits(text)) return true;
  }
  return false;
}

}  // namespace plandrix
