/*
 * Supplies the English wording of the same steps, again as data: a table of sentences keyed by
 * step kind and condition, a table of phrases used inside them, and the object that binds the two
 * for rendering. A step carries its formulas and numbers as named parts, and a row decides which
 * of them appear and in what words. The rows follow the Arabic ones kind by kind and condition by
 * condition, so both languages reach the same conclusion about a step; a kind or condition added
 * to one table needs its counterpart in the other, and a part that is renamed must change in both.
 */
#include "steps/template.h"

// The English sentences of the steps (steps/template.h says how they read).
namespace plandrix {
namespace {

// IfSame compares texts after their parts are filled in, so Reduce with gcd 1 says the fraction is
// in lowest terms, while 4/6 with gcd 2 is written as 4/6 = 2/3. In DomainRoot the kept row comes
// first; after it 3 means both arguments fail, 1 the first, and the last row blames the second.
// SolutionSet asks for kEveryX before it looks for empty pieces, so a set of all x is not called
// empty. Improper with magnitude 2 and 3/4 reads (2·4 + 3)/4 = 11/4; the magnitude has no sign,
// because SignRule has already put the minus outside.
constexpr Template kSentences[] = {
    {StepKind::Equation, kAlways, "The equation: [{equation}]"},

    // With b = 1 and c = 0 the cases are the inner term's own signs.
    {StepKind::Cases, IfSame("{case1}", "{inner} > 0"),
     "[{inner} = 0] at [x = {x0}], so two cases: case 1, [{case1}], and case 2, [{case2}]"},
    {StepKind::Cases, kAlways,
     "[{inner} = 0] at [x = {x0}], so two cases: case 1, [{case1}], where [{inner} > 0], and "
     "case 2, [{case2}], where [{inner} ≤ 0]"},
    {StepKind::ConstantInner, IfWhich(1),
     "[b = 0], so there is no [x] inside the bars: [{condition}] for every [x], so only {case} "
     "applies, and its answer goes to the upper box"},
    {StepKind::ConstantInner, kAlways,
     "[b = 0], so there is no [x] inside the bars: [{condition}] for every [x], so only {case} "
     "applies, and its answer goes to the lower box"},
    // With a = 1 and no x on the right the case's equation is already linear.
    {StepKind::CaseEquation, IfSame("{linear}", "{equation}"),
     "In {case}, [{condition}]: [{equation}], so [x = {division} = {root}]"},
    {StepKind::CaseEquation, kAlways,
     "In {case}, [{condition}]: [{equation}], that is [{linear}], so [x = {division} = {root}]"},
    {StepKind::CaseCancels, IfKept(),
     "In {case}, [{condition}]: [{equation}]; the [x] terms cancel: [0 = 0]: every [x] on this side "
     "solves it"},
    {StepKind::CaseCancels, kAlways,
     "In {case}, [{condition}]: [{equation}]; the [x] terms cancel: [0 = {constant}] is false, so "
     "no [x] on this side"},
    {StepKind::CaseRoot, IfKept(),
     "[x = {root}] is kept: {case} needs [{condition}], and [{at}] holds"},
    {StepKind::CaseRoot, kAlways,
     "[x = {root}] is rejected: {case} needs [{condition}], but [{at}] is false"},

    {StepKind::TakeLogarithms, IfWhich(1),
     "A base is negative, so taking the natural logarithm of the sizes of both sides and "
     "gathering the [x] terms: [x·ln|p^q ÷ t^u| = ln|t^v·(w ÷ s) ÷ p^r|], here "
     "[x·ln|{pq} ÷ {tu:operand}| = ln|{tv}·{ws:operand} ÷ {pr:operand}|]"},
    {StepKind::TakeLogarithms, kAlways,
     "Taking the natural logarithm of both sides and gathering the [x] terms: "
     "[x·ln(p^q ÷ t^u) = ln(t^v·(w ÷ s) ÷ p^r)], here "
     "[x·ln({pq} ÷ {tu:operand}) = ln({tv}·{ws:operand} ÷ {pr:operand})]"},
    {StepKind::LinearEquation, IfWhich(1, IfSame("{root}", "")),
     "[ln(p^q ÷ t^u) = 0]: the [x] terms cancel, leaving [0·x = {l2}], which every [x] solves, so "
     "there is no single solution"},
    {StepKind::LinearEquation, IfWhich(3, IfSame("{root}", "")),
     "[ln|p^q ÷ t^u| = 0]: the [x] terms cancel, leaving [0·x = {l2}]: the two sides have the "
     "same size for every [x], so their signs decide where they are equal"},
    {StepKind::LinearEquation, IfWhich(4, IfSame("{root}", "")),
     "[ln|p^q ÷ t^u| = 0]: the [x] terms cancel, leaving [0·x = {l2}], which no [x] solves, so "
     "there is no solution"},
    {StepKind::LinearEquation, IfSame("{root}", ""),
     "[ln(p^q ÷ t^u) = 0]: the [x] terms cancel, leaving [0·x = {l2}], which no [x] solves, so "
     "there is no solution"},
    {StepKind::LinearEquation, IfWhich(5),
     "[{l1}·x = {l2}], so [x = {l2} ÷ {divisor} ≈ {root}], to [15] significant digits"},
    {StepKind::LinearEquation, kAlways, "[{l1}·x = {l2}], so [x = {l2} ÷ {divisor} = {root}]"},
    {StepKind::RealRoot, IfWhich(1),
     "[x = {root}] is kept: there{powers}, and both sides are positive"},
    {StepKind::RealRoot, kAlways,
     "[x = {root}] is kept: there{powers}, and both sides are negative"},

    {StepKind::Domain, kAlways,
     "The logarithms exist only where [{first} > 0] and [{second} > 0]; the bases [m = {m}] and "
     "[k = {k}] are above [0] and not [1], and [z = {z}] is above [0]"},
    {StepKind::CombineLogs, kAlways,
     "A sum of logarithms to one base is the logarithm of the product: [{joined}], so "
     "[{product}]"},
    {StepKind::Quadratic, kAlways,
     "Multiplying out: [{equation}], with [A = {a}], [B = {b}], [C = {c}]; the discriminant "
     "[D = B² − 4·A·C = {d}]"},
    {StepKind::QuadraticRoots, kAlways,
     "[x = (−B ± √D) ÷ (2·A) = ({minus_b} ± {sqrt_d}) ÷ {two_a:operand}]: [{root1}] or "
     "[{root2}]"},
    {StepKind::DomainRoot, IfKept(),
     "[x = {root}] is kept: there [{first} = {value1}] and [{second} = {value2}] are both above "
     "[0]"},
    {StepKind::DomainRoot, IfWhich(3),
     "[x = {root}] is rejected: there [{first} = {value1}] and [{second} = {value2}] are not "
     "above [0], so neither logarithm exists"},
    {StepKind::DomainRoot, IfWhich(1),
     "[x = {root}] is rejected: there [{first} = {value1}] is not above [0], so its logarithm "
     "does not exist"},
    {StepKind::DomainRoot, kAlways,
     "[x = {root}] is rejected: there [{second} = {value2}] is not above [0], so its logarithm "
     "does not exist"},

    {StepKind::Check, kAlways,
     "Check [x = {root}]: the first side [{side1} = {value1}], the second side "
     "[{side2} = {value2}]"},
    {StepKind::RecurringRoot, kAlways,
     "[{decimal}] is the recurring decimal [{bar}] cut at [15] digits: exactly [{fraction}]"},
    {StepKind::SolutionSet, IfWhich(kEveryX), "The solution set: every [x]"},
    {StepKind::SolutionSet, IfSame("{pieces:set}", ""), "The solution set is empty"},
    {StepKind::SolutionSet, kAlways, "The solution set: [{pieces:set}]"},

    {StepKind::RecurringGroup, IfSame("{prefix}", ""),
     "After the point, [{digits}]: the group [{group}] recurs"},
    {StepKind::RecurringGroup, kAlways,
     "After the point, [{digits}]: the group [{group}] recurs after [{prefix}]"},
    {StepKind::ExactDecimal, IfSame("{digits}", ""), "No digits follow the point"},
    {StepKind::ExactDecimal, kAlways,
     "After the point, [{digits}]: no group recurs, so the decimal is exact"},
    {StepKind::RemoveGroup, kAlways,
     "Call [x = {bar}]: subtracting [{subtraction}] removes the recurring digits, so "
     "[{equation}] and [x = {fraction}]"},
    {StepKind::ExactFraction, kAlways, "As a fraction: [{decimal} = {fraction}]"},
    {StepKind::Reduce, IfSame("{gcd}", "1"),
     "The greatest common divisor of [{numerator}] and [{denominator}] is [1]: "
     "[{numerator}/{denominator}] is already in lowest terms"},
    {StepKind::Reduce, kAlways,
     "The greatest common divisor of [{numerator}] and [{denominator}] is [{gcd}]: "
     "[{numerator}/{denominator} = {reduced}]"},

    {StepKind::WholePart, IfSame("{whole}", "0"), "There is no whole part"},
    {StepKind::WholePart, kAlways, "The whole part is [{whole}]"},
    {StepKind::SignRule, kAlways,
     "The minus sign belongs to the whole mixed number: "
     "[{whole} {numerator}/{denominator} = -({magnitude} + {numerator}/{denominator})]"},
    {StepKind::Improper, kAlways,
     "As one fraction: [{magnitude} + {numerator}/{denominator} = "
     "({magnitude}·{denominator:operand} + {numerator:operand})/{denominator:operand} = "
     "{improper}/{denominator:operand}]"},
    {StepKind::Division, kAlways, "Dividing: [{numerator} ÷ {denominator:operand} = {quotient}]"},

    {StepKind::NothingToConvert, IfWhich(1),
     "{text:typed} has no \"/\", so there is no fraction to convert"},
    {StepKind::NothingToConvert, kAlways,
     "{text:typed} has no digits after a decimal point, so there is nothing to convert"},
    {StepKind::Converted, kAlways, "So {text:typed}[ = ]{result:typed}"},

    {StepKind::Error, kAlways, "{english}"},
};

// The case number can be printed as it stands, so one row is enough for it here. The four rows for
// powers depend on their order: when both bases are empty the second row would fit too and would
// print power2 about a base that is not there, so the joined test has to come first. With base1 =
// -2 and base2 = -3 the first three rows fail and the last one names both powers. A row may name
// other phrases, as these do with power1 and power2, so a phrase must not lead back to itself.
constexpr Phrase kPhrases[] = {
    {"case", kAlways, "case {which}"},
    // The sides whose bases are negative.
    {"powers", IfSame("{base1}{base2}", ""), ""},
    {"powers", IfSame("{base1}", ""), " {power2}"},
    {"powers", IfSame("{base2}", ""), " {power1}"},
    {"powers", kAlways, " {power1} and {power2}"},
    {"power1", kAlways,
     "the first side's power of [{base1:operand}] has the whole exponent "
     "[{exponent1 = whole1}]"},
    {"power2", kAlways,
     "the second side's power of [{base2:operand}] has the whole exponent "
     "[{exponent2 = whole2}]"},
};

}  // namespace

// Pairs the sentences with the phrases they refer to; passing another language's phrases would
// leave the sentences in English with foreign words in the middle, since names such as case and
// powers are the same in both tables. The object is defined after the unnamed namespace closes,
// inside plandrix, so that the name can be seen outside while the arrays cannot. Rendering code
// should reach it through the language of the writing, as Sentence does with SentencesOf, and not
// pick a table by hand.
const SentenceTable kEnglishSentences{kSentences, kPhrases};

}  // namespace plandrix
