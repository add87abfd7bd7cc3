#pragma once

#include <cstddef>
#include <iterator>
#include <string_view>

#include "steps/step.h"

namespace plandrix {

// How a sentence writes a part (see steps/template.h).
enum class PartType : unsigned char {
  Formula,  // a number or a formula, x the unknown: inside a template's [ ]
  Typed,    // a text as it was typed into a box: {name:typed}
  Words,    // a sentence already made: as it stands
};

struct Part {
  constexpr Part() = default;
  constexpr Part(const char* part_name, PartType part_type = PartType::Formula)  // NOLINT: rows
      : name(part_name), type(part_type) {}

  std::string_view name;
  PartType type = PartType::Formula;
};

inline constexpr std::size_t kMostParts = 7;

// A kind's parts, by the names its sentences give them, in the order a step
// holds them: numbers as the boxes show them, formulas left to right with x
// as the unknown. A part that a step leaves out reads as empty.
struct KindParts {
  StepKind kind;
  Part parts[kMostParts];
  // The last part names every part from its place on, however many there are.
  bool list = false;
};

// What each kind's which says, where it says anything, is beside it.
inline constexpr KindParts kKindParts[] = {
    // The equation with the typed coefficients.
    {StepKind::Equation, {"equation"}},
    // a·|b·x + c| = d·x + e: inner = 0 at x0; case 1 takes the side where
    // inner > 0, case 2 the side where inner ≤ 0; each condition as the boxes
    // bound the case ("x > 1.5").
    {StepKind::Cases, {"inner", "x0", "case1", "case2"}},
    // With b = 0 the inner term is a constant, whose sign ("-3 < 0") holds for
    // every x; which = the one case there is (1, 2).
    {StepKind::ConstantInner, {"condition"}},
    // which = the case; its equation, that equation made linear, the division
    // that gives the root ("5 ÷ 2"), the root.
    {StepKind::CaseEquation, {"condition", "equation", "linear", "division", "root"}},
    // which = the case, whose x terms cancel to 0 = constant: Kept when the
    // constant is 0 (every x of the case solves it), Rejected otherwise.
    {StepKind::CaseCancels, {"condition", "equation", "constant"}},
    // which = the case; the case's condition, and that condition at the root
    // ("4 > 1.5"). Kept or Rejected.
    {StepKind::CaseRoot, {"root", "condition", "at"}},
    // p^(q·x + r)·s = t^(u·x + v)·w: x·ln(p^q ÷ t^u) = ln(t^v·(w ÷ s) ÷ p^r)
    // with the values p^q, t^u, t^v, w ÷ s and p^r, exactly (a power that is
    // not rational as the power itself); which = 1 when a base is negative and
    // the logarithms are of the sizes.
    {StepKind::TakeLogarithms, {"pq", "tu", "tv", "ws", "pr"}},
    // l1·x = l2, each exactly as a multiple of one logarithm ("ln(8)",
    // "(1/2)·ln(3)"), and the root exactly, or which = 5 and its 15 digits
    // when it is a ratio of logarithms; also the logarithmic equation with
    // one argument constant, whose product is linear. When l1 is 0 the root
    // is empty and which is 1 when every x solves it, 2 when none does; with
    // the sizes' logarithms 3 when the sizes agree for every x, 4 when they
    // never do. The divisor is l1 as the division writes it, in parentheses
    // unless it is a single factor.
    {StepKind::LinearEquation, {"l1", "l2", "root", "divisor"}},
    // Kept; which = 1 when both sides are positive at the root, 2 when both
    // are negative. For each side whose base is negative: the base, its
    // exponent at the root and the whole number that is; all three empty for
    // a side whose base is not negative.
    {StepKind::RealRoot, {"root", "base1", "exponent1", "whole1", "base2", "exponent2", "whole2"}},
    // log_m(a1·x + b1) + log_m(a2·x + b2) = log_k(z): the two arguments, the
    // bases and z.
    {StepKind::Domain, {"first", "second", "m", "k", "z"}},
    // The two logarithms joined into one, and the product equation it gives.
    {StepKind::CombineLogs, {"joined", "product"}},
    // A·x² + B·x + C = 0, A, B, C and the discriminant D.
    {StepKind::Quadratic, {"equation", "a", "b", "c", "d"}},
    // −B, √D, 2·A and the two roots.
    {StepKind::QuadraticRoots, {"minus_b", "sqrt_d", "two_a", "root1", "root2"}},
    // Kept or Rejected; which = bit 1: the first argument is not above 0, bit
    // 2: the second. Each argument at the root, and its value.
    {StepKind::DomainRoot, {"root", "first", "value1", "second", "value2"}},
    // For each root kept: each side at the root, and its value, found from
    // the exact root (a root or value that its digits do not hold is
    // written as its exact form), so that the two values agree.
    {StepKind::Check, {"root", "side1", "value1", "side2", "value2"}},
    // A root or a converted decimal that is a recurring decimal cut at 15
    // digits: in bar notation ("0.8(3)") and as its exact fraction.
    {StepKind::RecurringRoot, {"decimal", "bar", "fraction"}},
    // Each root kept, then each half-line kept ("x > 1.5"), merged as the
    // books write them (a root at a half-line's open end closes it: "x ≥ 2");
    // which = the number of half-lines, or kEveryX (no parts) when every x
    // solves the equation.
    {StepKind::SolutionSet, {"pieces"}, true},
    // Decimal to fraction: the digits after the point, those before the group,
    // the group.
    {StepKind::RecurringGroup, {"digits", "prefix", "group"}},
    // The digits after the point.
    {StepKind::ExactDecimal, {"digits"}},
    // x = the bar notation; the subtraction that removes the group, the
    // linear equation it leaves, the fraction.
    {StepKind::RemoveGroup, {"bar", "subtraction", "equation", "fraction"}},
    {StepKind::ExactFraction, {"decimal", "fraction"}},
    // The fraction, the greatest common divisor of its terms, the fraction
    // reduced.
    {StepKind::Reduce, {"numerator", "denominator", "gcd", "reduced"}},
    // Fraction to decimal: the whole part, "0" when there is none.
    {StepKind::WholePart, {"whole"}},
    // A negative whole part, its magnitude, and the fraction.
    {StepKind::SignRule, {"whole", "magnitude", "numerator", "denominator"}},
    // The whole part's magnitude, the fraction, and the numerator of the
    // fraction they make together.
    {StepKind::Improper, {"magnitude", "numerator", "denominator", "improper"}},
    {StepKind::Division, {"numerator", "denominator", "quotient"}},
    // Both conversions: which = 0: no decimal point, 1: no "/".
    {StepKind::NothingToConvert, {{"text", PartType::Typed}}},
    {StepKind::Converted, {{"text", PartType::Typed}, {"result", PartType::Typed}}},
    // Every press that failed: the message in each language; a French one
    // may be left out.
    {StepKind::Error,
     {{"arabic", PartType::Words}, {"english", PartType::Words}, {"french", PartType::Words}}},
};

static_assert(std::size(kKindParts) == kStepKinds, "every step kind names its parts");
static_assert(
    [] {
      for (std::size_t i = 0; i < std::size(kKindParts); ++i) {
        if (kKindParts[i].kind != static_cast<StepKind>(i)) return false;
      }
      return true;
    }(),
    "the parts stand in the order of the kinds");

constexpr const KindParts& PartsOf(StepKind kind) {
  return kKindParts[static_cast<std::size_t>(kind)];
}

}  // namespace plandrix
