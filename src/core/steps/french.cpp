/*
 * Puts a worked step into French prose by data alone: one table maps a step's kind, and a
 * condition on that step, to a sentence, and a second supplies wordings that sentences name but
 * the step does not hold, such as {case}. The step's parts, under the names steps/parts.h gives
 * them, fill the other braces, and square brackets mark the formulas, which are written in the
 * reader's notation. The rows of a kind run from the narrowest condition down to kAlways, so they
 * have to be read from the top and the first that holds taken. Both tables leave here together as
 * kFrenchSentences.
 */
#include "steps/template.h"

// The French sentences of the steps (steps/template.h says how they read),
// as the French and Maghreb school books write them: a no-break space before
// « : ; ! ? » and inside « ».
namespace plandrix {
namespace {

// Moving a row within its kind changes the wording. For LinearEquation with an empty root, which =
// 1, 3 or 4 has its own row and 2 falls to the plain empty-root row; all four precede the rows
// that divide, because l1 is 0 there. For SolutionSet, kEveryX must precede the empty-set test:
// such a step has no parts, so its pieces are empty too and S = ∅ would replace S = ℝ. For
// DomainRoot, which = 3 means both arguments fail, 1 only the first, and 2 reaches the last row.
// Even a lone x is bracketed, since Mashriq notation writes it س.
constexpr Template kSentences[] = {
    {StepKind::Equation, kAlways, "L’équation\u00A0: [{equation}]"},

    // With b = 1 and c = 0 the cases are the inner term's own signs.
    {StepKind::Cases, IfSame("{case1}", "{inner} > 0"),
     "[{inner} = 0] pour [x = {x0}]\u00A0; on distingue deux cas\u00A0: premier cas, "
     "[{case1}]\u00A0; "
     "second cas, [{case2}]"},
    {StepKind::Cases, kAlways,
     "[{inner} = 0] pour [x = {x0}]\u00A0; on distingue deux cas\u00A0: premier cas, [{case1}], où "
     "[{inner} > 0]\u00A0; second cas, [{case2}], où [{inner} ≤ 0]"},
    {StepKind::ConstantInner, IfWhich(1),
     "[b = 0], donc [x] ne figure pas dans la valeur absolue\u00A0: [{condition}] pour tout [x], seul "
     "{case} s’applique, et sa solution s’inscrit dans la case du haut"},
    {StepKind::ConstantInner, kAlways,
     "[b = 0], donc [x] ne figure pas dans la valeur absolue\u00A0: [{condition}] pour tout [x], seul "
     "{case} s’applique, et sa solution s’inscrit dans la case du bas"},
    // With a = 1 and no x on the right the case's equation is already linear.
    {StepKind::CaseEquation, IfSame("{linear}", "{equation}"),
     "Dans {case}, [{condition}]\u00A0: [{equation}], donc [x = {division} = {root}]"},
    {StepKind::CaseEquation, kAlways,
     "Dans {case}, [{condition}]\u00A0: [{equation}], soit [{linear}], donc "
     "[x = {division} = {root}]"},
    {StepKind::CaseCancels, IfKept(),
     "Dans {case}, [{condition}]\u00A0: [{equation}]\u00A0; les termes en [x] s’éliminent\u00A0: "
     "[0 = 0], donc tout [x] de cet intervalle est solution"},
    {StepKind::CaseCancels, kAlways,
     "Dans {case}, [{condition}]\u00A0: [{equation}]\u00A0; les termes en [x] s’éliminent\u00A0: "
     "[0 = {constant}] est faux, donc aucune solution dans cet intervalle"},
    {StepKind::CaseRoot, IfKept(),
     "[x = {root}] convient\u00A0: {case} exige [{condition}], et [{at}] est vrai"},
    {StepKind::CaseRoot, kAlways,
     "On rejette [x = {root}]\u00A0: {case} exige [{condition}], or [{at}] est faux"},

    {StepKind::TakeLogarithms, IfWhich(1),
     "Une base est négative\u00A0: on prend le logarithme népérien des valeurs absolues des deux "
     "membres et on regroupe les termes en [x]\u00A0: [x·ln|p^q ÷ t^u| = ln|t^v·(w ÷ s) ÷ p^r|], ici "
     "[x·ln|{pq} ÷ {tu:operand}| = ln|{tv}·{ws:operand} ÷ {pr:operand}|]"},
    {StepKind::TakeLogarithms, kAlways,
     "On prend le logarithme népérien des deux membres et on regroupe les termes en [x]\u00A0: "
     "[x·ln(p^q ÷ t^u) = ln(t^v·(w ÷ s) ÷ p^r)], ici "
     "[x·ln({pq} ÷ {tu:operand}) = ln({tv}·{ws:operand} ÷ {pr:operand})]"},
    {StepKind::LinearEquation, IfWhich(1, IfSame("{root}", "")),
     "[ln(p^q ÷ t^u) = 0]\u00A0: les termes en [x] s’éliminent et il reste [0·x = {l2}], que tout [x] "
     "vérifie\u00A0: il n’y a pas de solution unique"},
    {StepKind::LinearEquation, IfWhich(3, IfSame("{root}", "")),
     "[ln|p^q ÷ t^u| = 0]\u00A0: les termes en [x] s’éliminent et il reste [0·x = {l2}]\u00A0: les "
     "deux membres ont la même valeur absolue pour tout [x], et leurs signes décident où ils sont "
     "égaux"},
    {StepKind::LinearEquation, IfWhich(4, IfSame("{root}", "")),
     "[ln|p^q ÷ t^u| = 0]\u00A0: les termes en [x] s’éliminent et il reste [0·x = {l2}], qu’aucun [x] "
     "ne vérifie\u00A0: l’équation n’a pas de solution"},
    {StepKind::LinearEquation, IfSame("{root}", ""),
     "[ln(p^q ÷ t^u) = 0]\u00A0: les termes en [x] s’éliminent et il reste [0·x = {l2}], qu’aucun [x] "
     "ne vérifie\u00A0: l’équation n’a pas de solution"},
    {StepKind::LinearEquation, IfWhich(5),
     "[{l1}·x = {l2}], donc [x = {l2} ÷ {divisor} ≈ {root}], à [15] chiffres significatifs"},
    {StepKind::LinearEquation, kAlways, "[{l1}·x = {l2}], donc [x = {l2} ÷ {divisor} = {root}]"},
    {StepKind::RealRoot, IfWhich(1),
     "[x = {root}] convient\u00A0: en ce point{powers}, et les deux membres sont positifs"},
    {StepKind::RealRoot, kAlways,
     "[x = {root}] convient\u00A0: en ce point{powers}, et les deux membres sont négatifs"},

    {StepKind::Domain, kAlways,
     "Les logarithmes ne sont définis que si [{first} > 0] et [{second} > 0]\u00A0; les bases "
     "[m = {m}] et [k = {k}] sont strictement supérieures à [0] et différentes de [1], et "
     "[z = {z}] est strictement supérieur à [0]"},
    {StepKind::CombineLogs, kAlways,
     "La somme de deux logarithmes de même base est le logarithme du produit\u00A0: [{joined}], "
     "donc [{product}]"},
    {StepKind::Quadratic, kAlways,
     "En développant\u00A0: [{equation}], avec [A = {a}], [B = {b}], [C = {c}]\u00A0; le "
     "discriminant [D = B² − 4·A·C = {d}]"},
    {StepKind::QuadraticRoots, kAlways,
     "[x = (−B ± √D) ÷ (2·A) = ({minus_b} ± {sqrt_d}) ÷ {two_a:operand}]\u00A0: [{root1}] ou "
     "[{root2}]"},
    {StepKind::DomainRoot, IfKept(),
     "[x = {root}] convient\u00A0: en ce point [{first} = {value1}] et [{second} = {value2}] sont "
     "tous deux strictement supérieurs à [0]"},
    {StepKind::DomainRoot, IfWhich(3),
     "On rejette [x = {root}]\u00A0: en ce point [{first} = {value1}] et [{second} = {value2}] ne "
     "sont pas strictement supérieurs à [0], donc aucun des deux logarithmes n’est défini"},
    {StepKind::DomainRoot, IfWhich(1),
     "On rejette [x = {root}]\u00A0: en ce point [{first} = {value1}] n’est pas strictement "
     "supérieur à [0], donc son logarithme n’est pas défini"},
    {StepKind::DomainRoot, kAlways,
     "On rejette [x = {root}]\u00A0: en ce point [{second} = {value2}] n’est pas strictement "
     "supérieur à [0], donc son logarithme n’est pas défini"},

    {StepKind::Check, kAlways,
     "Vérification pour [x = {root}]\u00A0: premier membre [{side1} = {value1}], second membre "
     "[{side2} = {value2}]"},
    {StepKind::RecurringRoot, kAlways,
     "[{decimal}] est le développement décimal périodique [{bar}] arrêté à [15] chiffres\u00A0: "
     "sa valeur exacte est [{fraction}]"},
    {StepKind::SolutionSet, IfWhich(kEveryX), "Tout réel [x] est solution\u00A0: S = ℝ"},
    {StepKind::SolutionSet, IfSame("{pieces:set}", ""),
     "L’équation n’a pas de solution\u00A0: S = ∅"},
    {StepKind::SolutionSet, kAlways, "Ensemble des solutions\u00A0: [S = {pieces:set}]"},

    {StepKind::RecurringGroup, IfSame("{prefix}", ""),
     "Après la virgule, [{digits}]\u00A0: la période [{group}] se répète"},
    {StepKind::RecurringGroup, kAlways,
     "Après la virgule, [{digits}]\u00A0: la période [{group}] se répète après [{prefix}]"},
    {StepKind::ExactDecimal, IfSame("{digits}", ""), "Aucun chiffre après la virgule"},
    {StepKind::ExactDecimal, kAlways,
     "Après la virgule, [{digits}]\u00A0: aucune période ne se répète, le développement décimal "
     "est donc fini"},
    {StepKind::RemoveGroup, kAlways,
     "Posons [x = {bar}]\u00A0: en soustrayant [{subtraction}], les chiffres qui se répètent "
     "disparaissent, donc [{equation}] et [x = {fraction}]"},
    {StepKind::ExactFraction, kAlways, "Sous forme de fraction\u00A0: [{decimal} = {fraction}]"},
    {StepKind::Reduce, IfSame("{gcd}", "1"),
     "Le plus grand commun diviseur de [{numerator}] et de [{denominator}] est [1]\u00A0: "
     "[{numerator}/{denominator}] est déjà irréductible"},
    {StepKind::Reduce, kAlways,
     "Le plus grand commun diviseur de [{numerator}] et de [{denominator}] est [{gcd}]\u00A0: "
     "[{numerator}/{denominator} = {reduced}]"},

    {StepKind::WholePart, IfSame("{whole}", "0"), "Il n’y a pas de partie entière"},
    {StepKind::WholePart, kAlways, "La partie entière est [{whole}]"},
    {StepKind::SignRule, kAlways,
     "Le signe moins porte sur le nombre tout entier\u00A0: "
     "[{whole} {numerator}/{denominator} = -({magnitude} + {numerator}/{denominator})]"},
    {StepKind::Improper, kAlways,
     "En une seule fraction\u00A0: [{magnitude} + {numerator}/{denominator} = "
     "({magnitude}·{denominator:operand} + {numerator:operand})/{denominator:operand} = "
     "{improper}/{denominator:operand}]"},
    {StepKind::Division, kAlways,
     "On effectue la division\u00A0: [{numerator} ÷ {denominator:operand} = {quotient}]"},

    {StepKind::NothingToConvert, IfWhich(1),
     "{text:typed} ne contient pas de «\u00A0/\u00A0», il n’y a donc pas de fraction à convertir"},
    {StepKind::NothingToConvert, kAlways,
     "{text:typed} n’a aucun chiffre après la virgule, il n’y a donc rien à convertir"},
    {StepKind::Converted, kAlways, "Donc {text:typed}[ = ]{result:typed}"},

    // A press's error in French once its message has one, in English until then.
    {StepKind::Error, IfSame("{french}", ""), "{english}"},
    {StepKind::Error, kAlways, "{french}"},
};

// Several rows may share a name, again narrowest first. {case} reads the step's which, so it suits
// only kinds where which is the case number: 1 gives the first case, anything else the second.
// {powers} tests both bases joined, which is empty only when neither is negative; below the
// {base1} row, that test would come too late and {power2} would be written around empty numbers.
// With base1 = -8 and base2 empty, the third row gives {power1} alone. Each filled wording starts
// with its own blank because the sentence has none before {powers}, so the empty one leaves "en ce
// point, et" intact.
constexpr Phrase kPhrases[] = {
    {"case", IfWhich(1), "le premier cas"},
    {"case", kAlways, "le second cas"},
    // The sides whose bases are negative.
    {"powers", IfSame("{base1}{base2}", ""), ""},
    {"powers", IfSame("{base1}", ""), " {power2}"},
    {"powers", IfSame("{base2}", ""), " {power1}"},
    {"powers", kAlways, " {power1} et {power2}"},
    {"power1", kAlways,
     "la puissance de [{base1:operand}] au premier membre a pour exposant l’entier "
     "[{exponent1 = whole1}]"},
    {"power2", kAlways,
     "la puissance de [{base2:operand}] au second membre a pour exposant l’entier "
     "[{exponent2 = whole2}]"},
};

}  // namespace

// The two arrays are local to this file, so other code reaches the French wording only through
// this object. Sentences come first, phrases second: a sentence's {case} or {powers} has no part
// of that name in its step and can be filled only from the phrases handed over here. Both arrays
// are constexpr at namespace scope, so they are complete before any run-time initialisation and
// last as long as the program. A const object at this scope is itself private to its file unless
// an earlier declaration makes it extern, so such a declaration must come in through the include
// above.
const SentenceTable kFrenchSentences{kSentences, kPhrases};

}  // namespace plandrix
