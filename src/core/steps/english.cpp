#include <string>

#include "steps/format.h"
#include "steps/formula.h"

namespace plandrix {
namespace {

std::string CaseName(int number) { return "case " + std::to_string(number); }

std::string Joined(const std::vector<std::string>& roots) {
  std::string text;
  for (const std::string& root : roots) text += (text.empty() ? "" : ", ") + root;
  return text;
}

}  // namespace

std::string EnglishSentence(const Step& step) {
  const std::vector<std::string>& p = step.parts;
  // A missing part reads as empty, so that a malformed step still prints.
  auto at = [&p](std::size_t i) { return i < p.size() ? p[i] : std::string(); };
  switch (step.kind) {
    case StepKind::Equation:
      return "The equation: " + at(0);
    case StepKind::Cases:
      return "Two cases: " + at(0) + " ≥ 0 and " + at(0) + " < 0";
    case StepKind::CaseEquation: {
      // With a = 1 and no x on the right the case's equation is already linear.
      std::string text = "In " + CaseName(step.which) + ", " + at(0) + ": " + at(1);
      if (at(2) != at(1)) text += ", that is " + at(2);
      if (at(4).empty()) return text + ": the x terms cancel, so this case has no single root";
      return text + ", so x = " + at(3) + " = " + at(4);
    }
    case StepKind::TurningPoint:
      return at(0) + " = 0 at x = " + at(1) + ": case 1 takes " + at(2) + ", case 2 takes " + at(3);
    case StepKind::CaseRoot:
      if (step.verdict == Verdict::Kept) {
        return "x = " + at(0) + " is kept: " + CaseName(step.which) + " needs " + at(1) + ", and " +
               at(2) + " holds";
      }
      return "x = " + at(0) + " is rejected: " + CaseName(step.which) + " needs " + at(1) +
             ", but " + at(2) + " is false";
    case StepKind::TakeLogarithms:
      return "Taking the natural logarithm of both sides and gathering the x terms: x·ln(p^q ÷ "
             "t^u) = ln(t^v·(w ÷ s) ÷ p^r), here x·ln(" +
             at(0) + " ÷ " + Operand(at(1)) + ") = ln(" + at(2) + "·" + Operand(at(3)) + " ÷ " +
             Operand(at(4)) + ")";
    case StepKind::LinearEquation:
      if (at(2).empty()) {
        return "ln(p^q ÷ t^u) = 0: the x terms cancel, leaving 0·x = " + at(1) +
               (step.which == 1 ? ", which every x solves, so there is no single solution"
                                : ", which no x solves, so there is no solution");
      }
      return Polynomial({{at(0), "x"}}) + " = " + at(1) + ", so x = " + at(1) + " ÷ " +
             Operand(at(0)) + " = " + at(2);
    case StepKind::Domain:
      return "The logarithms exist only where " + at(0) + " > 0 and " + at(1) +
             " > 0; the bases m = " + at(2) + " and k = " + at(3) +
             " are above 0 and not 1, and z = " + at(4) + " is above 0";
    case StepKind::CombineLogs:
      return "A sum of logarithms to one base is the logarithm of the product: " + at(0) + ", so " +
             at(1);
    case StepKind::Quadratic:
      return "Multiplying out: " + at(0) + ", with A = " + at(1) + ", B = " + at(2) +
             ", C = " + at(3) + "; the discriminant D = B² − 4·A·C = " + at(4);
    case StepKind::QuadraticRoots:
      return "x = (−B ± √D) ÷ (2·A) = (" + at(0) + " ± " + at(1) + ") ÷ " + Operand(at(2)) + ": " +
             at(3) + " or " + at(4);
    case StepKind::DomainRoot: {
      const std::string first = at(1) + " = " + at(2);
      const std::string second = at(3) + " = " + at(4);
      if (step.verdict == Verdict::Kept) {
        return "x = " + at(0) + " is kept: there " + first + " and " + second + " are both above 0";
      }
      if (step.which == 3) {
        return "x = " + at(0) + " is rejected: there " + first + " and " + second +
               " are not above 0, so neither logarithm exists";
      }
      return "x = " + at(0) + " is rejected: there " + (step.which == 1 ? first : second) +
             " is not above 0, so its logarithm does not exist";
    }
    case StepKind::Check:
      return "Check x = " + at(0) + ": the first side " + at(1) + " = " + at(2) +
             ", the second side " + at(3) + " = " + at(4);
    case StepKind::RecurringRoot:
      return at(0) + " is the recurring decimal " + at(1) + " cut at 15 digits: exactly " + at(2);
    case StepKind::RecurringGroup:
      return "After the point, " + at(0) + ": the group " + at(2) + " recurs" +
             (at(1).empty() ? "" : " after " + at(1));
    case StepKind::ExactDecimal:
      if (at(0).empty()) return "No digits follow the point";
      return "After the point, " + at(0) + ": no group recurs, so the decimal is exact";
    case StepKind::RemoveGroup:
      return "Call x = " + at(0) + ": subtracting " + at(1) + " removes the recurring digits, so " +
             at(2) + " and x = " + at(3);
    case StepKind::ExactFraction:
      return "As a fraction: " + at(0) + " = " + at(1);
    case StepKind::Reduce:
      if (at(2) == "1") {
        return "The greatest common divisor of " + at(0) + " and " + at(1) + " is 1: " + at(0) +
               "/" + at(1) + " is already in lowest terms";
      }
      return "The greatest common divisor of " + at(0) + " and " + at(1) + " is " + at(2) + ": " +
             at(0) + "/" + at(1) + " = " + at(3);
    case StepKind::WholePart:
      return at(0) == "0" ? "There is no whole part" : "The whole part is " + at(0);
    case StepKind::SignRule:
      return "The minus sign belongs to the whole mixed number: " + at(0) + " " + at(2) + "/" +
             at(3) + " = -(" + at(1) + " + " + at(2) + "/" + at(3) + ")";
    case StepKind::Improper:
      return "As one fraction: " + at(0) + " + " + at(1) + "/" + at(2) + " = (" + at(0) + "·" +
             Operand(at(2)) + " + " + Operand(at(1)) + ")/" + Operand(at(2)) + " = " + at(3) + "/" +
             Operand(at(2));
    case StepKind::Division:
      return "Dividing: " + at(0) + " ÷ " + Operand(at(1)) + " = " + at(2);
    case StepKind::NothingToConvert:
      if (step.which == 1) return at(0) + " has no \"/\", so there is no fraction to convert";
      return at(0) + " has no digits after a decimal point, so there is nothing to convert";
    case StepKind::Converted:
      return "So " + at(0) + " = " + at(1);
    case StepKind::SolutionSet:
      if (p.empty()) return "The solution set is empty";
      return "The solution set: {" + Joined(p) + "}";
    case StepKind::Error:
      return at(1);
  }
  return {};
}

}  // namespace plandrix
