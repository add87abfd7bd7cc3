/*
 * Supplies the French sentence for each message id and the French words that frame an error's
 * line, gathered into one constant table. MessagesOf hands that table out by reference, and
 * MessageText indexes its rows with the number of the id, so a row's position matters as much as
 * its text. Placeholders in braces stay in the rows as written and are filled by name only when a
 * message is turned into text. The order of the rows is checked while compiling, and nothing
 * changes the data at run time.
 */
#include "messages/table.h"

// The French messages (messages/message.h says how they read). A no-break
// space, U+00A0, stands before « : ; » and inside « ».
namespace plandrix {
namespace {

constexpr MessageRow kRows[] = {
    {MessageId::EmptyBox, "la case est vide"},
    {MessageId::NotANumber, "«\u00a0{text}\u00a0» n’est pas un nombre"},
    {MessageId::NumberTooLarge,
     "le nombre dépasse le plus grand qu’une case puisse contenir (environ 1.8E+308)"},
    {MessageId::NumberTooSmall,
     "le nombre est trop petit pour les calculs (plus proche de 0 que 2.2E-308 environ)"},
    {MessageId::NotADecimal, "«\u00a0{text}\u00a0» n’est pas un nombre décimal"},
    {MessageId::TooManyDigits,
     "le numérateur ou le dénominateur de cette fraction aurait plus de 38 chiffres"},
    {MessageId::CommaRefused,
     "dans cette notation, le séparateur décimal est le point\u00a0: écrivez 2.5, non 2,5"},
    {MessageId::TooLarge, "{what} est trop grand pour un nombre"},
    {MessageId::TooCloseToZero, "{what} est trop proche de 0 pour un nombre"},
    {MessageId::BeyondABox, "{what} sort de l’étendue des nombres qu’une case peut contenir"},
    {MessageId::NotAFraction,
     "«\u00a0{text}\u00a0» n’est ni une fraction ni un nombre fractionnaire"},
    {MessageId::ValueTooLarge, "la valeur est trop grande pour un nombre"},
    {MessageId::ZeroDenominator, "le dénominateur vaut 0"},

    {MessageId::BadLogBase,
     "la base {base} vaut {value}, mais la base d’un logarithme doit être supérieure à 0 et "
     "différente de 1"},
    {MessageId::OtherSecondBase,
     "la base n vaut {n} et m vaut {m}\u00a0: ce panneau demande que les deux logarithmes de "
     "gauche aient la même base\u00a0; laissez n vide ou tapez-y m"},
    {MessageId::ZNotPositive,
     "z vaut {z} et n’est pas supérieur à 0, donc log_k(z) n’est pas défini"},
    {MessageId::NoXInArguments,
     "a1 et a2 valent tous deux 0, donc aucun des deux arguments ne contient x"},
    {MessageId::ConstantArgumentNotPositive,
     "{name} vaut {value} et n’est pas supérieur à 0, donc log_m({name}) n’est pas défini"},
    {MessageId::PowerTooLarge, "m^(ln z / ln k) est trop grand pour un nombre"},
    {MessageId::PowerTooSmall, "m^(ln z / ln k) est trop petit pour être calculé exactement"},
    {MessageId::NegativeDiscriminant,
     "D = B² − 4·A·C vaut {d} et est inférieur à 0, donc l’équation n’a pas de racine réelle"},

    {MessageId::BothFactorsZero,
     "les facteurs s et w valent 0, donc les deux membres valent 0 pour tout x où ils sont "
     "définis\u00a0: chacun de ces x est solution, il n’y a donc pas de solution unique"},
    {MessageId::LeftFactorZero,
     "le facteur s vaut 0, donc p^(q·x + r)·s vaut 0 pour tout x et n’a pas de logarithme"},
    {MessageId::RightFactorZero,
     "le facteur w vaut 0, donc t^(u·x + v)·w vaut 0 pour tout x et n’a pas de logarithme"},
    {MessageId::ZeroBaseNegativeExponent,
     "{base} vaut 0 et {exponent} est négatif, donc {base}^{exponent} n’est pas défini"},
    {MessageId::RightSlopePowerZero, "t^u vaut 0, donc p^q / t^u n’est pas défini"},
    {MessageId::LeftSlopePowerZero,
     "p^q vaut 0 (la base p est nulle), donc p^(q·x + r)·s vaut 0 partout où q·x + r est "
     "supérieur à 0, et p^q / t^u n’a pas de logarithme"},
    {MessageId::LeftConstantPowerZero, "p^r vaut 0, donc t^v·w / (s·p^r) n’est pas défini"},
    {MessageId::RightConstantPowerZero,
     "t^v vaut 0 (la base t est nulle), donc t^(u·x + v)·w vaut 0 pour tout x et n’a pas de "
     "logarithme"},
    {MessageId::ConstantExponentNotWhole,
     "{base} est négatif et son exposant {coefficient}·x + {constant} vaut {value} pour tout x, "
     "ce qui n’est pas un entier, donc {base}^({coefficient}·x + {constant}) n’est défini pour "
     "aucun x"},
    {MessageId::SameSizeSameSign,
     "les termes en x s’annulent (ln|p^q / t^u| = 0) et les deux membres ont le même signe pour "
     "tout x, il n’y a donc pas de solution unique\u00a0: tout x est solution de l’équation"},
    {MessageId::SameSizeOppositeSigns,
     "les deux membres ont la même valeur absolue pour tout x mais des signes contraires partout "
     "où ils sont définis, donc aucun x n’est solution de l’équation"},
    {MessageId::SameSizeManyRoots,
     "les deux membres ont la même valeur absolue pour tout x, et une base négative n’a de "
     "puissance réelle qu’en un exposant entier\u00a0: les membres sont égaux en x = {roots}, "
     "l’équation a donc de nombreuses solutions, pas une seule"},
    {MessageId::XTermsCancelEveryX,
     "les termes en x s’annulent (ln(p^q / t^u) = 0), il n’y a donc pas de solution "
     "unique\u00a0: tout x est solution de l’équation"},
    {MessageId::XTermsCancelNoX,
     "les termes en x s’annulent (ln(p^q / t^u) = 0), il n’y a donc pas de solution "
     "unique\u00a0: aucun x n’est solution"},
    {MessageId::SizesCancelNoX,
     "les termes en x s’annulent (ln|p^q / t^u| = 0), il n’y a donc pas de solution "
     "unique\u00a0: aucun x n’est solution"},
    {MessageId::OppositeFactors,
     "t^v·w / (s·p^r) vaut {value} et n’est pas supérieur à 0, donc son logarithme n’est pas "
     "défini (les deux membres ont des signes contraires pour tout x)"},
    {MessageId::OppositeFactorsNoValue,
     "t^v·w / (s·p^r) n’est pas supérieur à 0, donc son logarithme n’est pas défini (les deux "
     "membres ont des signes contraires pour tout x)"},
    {MessageId::ExponentNotWholeAtRoot,
     "{base} est négatif, et en x = {root} l’exposant {coefficient}·x + {constant} n’est pas un "
     "entier, donc {base}^({coefficient}·x + {constant}) n’y est pas défini\u00a0: l’équation "
     "n’a pas de racine réelle"},
    {MessageId::OppositeSignsAtRoot,
     "en x = {root}, la seule valeur possible, les deux membres ont des signes contraires\u00a0: "
     "l’équation n’a pas de racine réelle"},
};
// Compares the row count with kMessageCount and each row's id with its index. If TooLarge and
// TooCloseToZero changed places, row 7 would hold id 8 and the build would stop; without the
// check, each of the two errors would show the other's sentence. A missing, extra or repeated row
// fails as well. Only ids are compared, so the wording and the placeholder names are not covered.
// The check needs kRows to be constexpr.
static_assert(EveryMessageInOrder(kRows), "every message has its French row, in order");

}  // namespace

// The extern declaration in table.h gives this constant external linkage, which a namespace-scope
// const would otherwise lack, so other units can link to it. The span refers to kRows without
// copying it, which holds because kRows lives as long as the program. Designated initializers must
// keep the order of ErrorWords' fields, and the kinds follow that of ErrorKind. Blanks belong to
// the words: "cases ", ", " and " et " around three symbols give "cases a, b et c". French has a
// single plural, so two_boxes and boxes are the same.
const MessageTable kFrenchMessages{kRows,
                                   {.error = "Erreur\u00a0: ",
                                    .kinds = {"Pas un nombre", "Division par zéro",
                                              "Dépassement de capacité", "Valeur non permise"},
                                    .one_box = "case ",
                                    .two_boxes = "cases ",
                                    .boxes = "cases ",
                                    .between = ", ",
                                    .last = " et ",
                                    .of = " de ",
                                    .name_comma = ", ",
                                    .colon = "\u00a0: ",
                                    .unexpected = "Erreur inattendue"}};

}  // namespace plandrix
