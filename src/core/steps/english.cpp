#include <string>
#include <utility>

#include "steps/format.h"
#include "steps/formula.h"

namespace plandrix {
namespace {

std::string CaseName(int number) { return "case " + std::to_string(number); }

}  // namespace

std::string EnglishSentence(const Step& step) {
  const std::vector<std::string>& p = step.parts;
  // A missing part reads as empty, so that a malformed step still prints.
  auto at = [&p](std::size_t i) { return i < p.size() ? p[i] : std::string(); };
  switch (step.kind) {
    case StepKind::Equation:
      return "The equation: " + at(0);
    case StepKind::Cases:
      // With b = 1 and c = 0 the cases are the inner term's own signs.
      if (at(2) == at(0) + " > 0") {
        return at(0) + " = 0 at x = " + at(1) + ", so two cases: case 1, " + at(2) +
               ", and case 2, " + at(3);
      }
      return at(0) + " = 0 at x = " + at(1) + ", so two cases: case 1, " + at(2) + ", where " +
             at(0) + " > 0, and case 2, " + at(3) + ", where " + at(0) + " ≤ 0";
    case StepKind::ConstantInner:
      return "b = 0, so there is no x inside the bars: " + at(0) + " for every x, so only " +
             CaseName(step.which) + " applies, and its answer goes to the " +
             (step.which == 1 ? "upper" : "lower") + " box";
    case StepKind::CaseEquation: {
      // With a = 1 and no x on the right the case's equation is already linear.
      std::string text = "In " + CaseName(step.which) + ", " + at(0) + ": " + at(1);
      if (at(2) != at(1)) text += ", that is " + at(2);
      return text + ", so x = " + at(3) + " = " + at(4);
    }
    case StepKind::CaseCancels: {
      const std::string text =
          "In " + CaseName(step.which) + ", " + at(0) + ": " + at(1) + "; the x terms cancel: ";
      if (step.verdict == Verdict::Kept) return text + "0 = 0: every x on this side solves it";
      return text + "0 = " + at(2) + " is false, so no x on this side";
    }
    case StepKind::CaseRoot:
      if (step.verdict == Verdict::Kept) {
        return "x = " + at(0) + " is kept: " + CaseName(step.which) + " needs " + at(1) + ", and " +
               at(2) + " holds";
      }
      return "x = " + at(0) + " is rejected: " + CaseName(step.which) + " needs " + at(1) +
             ", but " + at(2) + " is false";
    case StepKind::TakeLogarithms: {
      const bool sizes = step.which == 1;
      const char* open = sizes ? "|" : "(";
      const char* close = sizes ? "|" : ")";
      return std::string(sizes ? "A base is negative, so taking the natural logarithm of the "
                                 "sizes of both sides"
                               : "Taking the natural logarithm of both sides") +
             " and gathering the x terms: x·ln" + open + "p^q ÷ t^u" + close + " = ln" + open +
             "t^v·(w ÷ s) ÷ p^r" + close + ", here x·ln" + open + at(0) + " ÷ " + Operand(at(1)) +
             close + " = ln" + open + at(2) + "·" + Operand(at(3)) + " ÷ " + Operand(at(4)) + close;
    }
    case StepKind::LinearEquation:
      if (at(2).empty()) {
        const bool sizes = step.which > 2;
        std::string text = std::string(sizes ? "ln|p^q ÷ t^u|" : "ln(p^q ÷ t^u)") +
                           " = 0: the x terms cancel, leaving 0·x = " + at(1);
        if (step.which == 1) return text + ", which every x solves, so there is no single solution";
        if (step.which == 3) {
          return text +
                 ": the two sides have the same size for every x, so their signs decide "
                 "where they are equal";
        }
        return text + ", which no x solves, so there is no solution";
      }
      return Polynomial({{at(0), "x"}}) + " = " + at(1) + ", so x = " + at(1) + " ÷ " +
             Operand(at(0)) + " = " + at(2);
    case StepKind::RealRoot: {
      std::string text = "x = " + at(0) + " is kept: there";
      const char* joint = "";
      for (std::size_t side = 0; side < 2; ++side) {
        const std::size_t i = 1 + 3 * side;
        if (at(i).empty()) continue;
        text += std::string(std::exchange(joint, " and")) + " the " +
                (side == 0 ? "first" : "second") + " side's power of " + Operand(at(i)) +
                " has the whole exponent " + Evaluated(at(i + 1), at(i + 2));
      }
      return text + ", and both sides are " + (step.which == 1 ? "positive" : "negative");
    }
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
      if (step.which == kEveryX) return "The solution set: every x";
      if (p.empty()) return "The solution set is empty";
      return "The solution set: " + SolutionUnion(p, static_cast<std::size_t>(step.which));
    case StepKind::Error:
      return at(1);
  }
  return {};
}

}  // namespace plandrix
