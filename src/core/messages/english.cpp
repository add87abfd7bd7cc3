/*
 * Gives the English wording of the error messages: fixed templates by message id, and the small
 * words that frame them. Nothing is filled in or chosen here; kEnglishMessages offers both parts
 * as one table, and kRows stays hidden behind it. The rows follow the same order of ids as the
 * Arabic ones, so a new message or a changed meaning has to be made in both languages.
 */
#include "messages/table.h"

// The English messages (messages/message.h says how they read).
namespace plandrix {
namespace {

// In the last group the equation is p^(q·x + r)·s = t^(u·x + v)·w, and x drops out when p^q and
// t^u are equal in size. With p = 2, q = 2, t = 4 and u = 1 the quotient is 4 / 4 = 1 and its
// logarithm 0, so every x solves it or none does. With p = −2, t = 2, q = u = 1, r = v = 0 and s =
// w = 1 the quotient is −1, whose size gives ln 1 = 0; (−2)^x and 2^x then meet at each even x,
// the case of many roots.
constexpr MessageRow kRows[] = {
    {MessageId::EmptyBox, "the box is empty"},
    {MessageId::NotANumber, "\"{text}\" is not a number"},
    {MessageId::NumberTooLarge,
     "the number is beyond the largest one a box can hold (about 1.8E+308)"},
    {MessageId::NumberTooSmall,
     "the number is too small to compute with (nearer to 0 than about 2.2E-308)"},
    {MessageId::NotADecimal, "\"{text}\" is not a decimal"},
    {MessageId::TooManyDigits,
     "the numerator or the denominator of this fraction would have more than 38 digits"},
    {MessageId::CommaRefused, "the decimal mark in this notation is the point: write 2.5, not 2,5"},
    {MessageId::TooLarge, "{what} is too large for a number"},
    {MessageId::TooCloseToZero, "{what} is too close to 0 for a number"},
    {MessageId::BeyondABox, "{what} lies beyond the range of numbers a box can hold"},
    {MessageId::NotAFraction, "\"{text}\" is not a fraction or a mixed number"},
    {MessageId::ValueTooLarge, "the value is too large for a number"},
    {MessageId::ZeroDenominator, "the denominator is 0"},

    {MessageId::BadLogBase,
     "the base {base} is {value}, but a logarithm's base must be greater than 0 and not 1"},
    {MessageId::OtherSecondBase,
     "the base n is {n} and m is {m}: this panel needs the two left logarithms to one base; "
     "leave n empty or type m there"},
    {MessageId::ZNotPositive, "z is {z}, not above 0, so log_k(z) is undefined"},
    {MessageId::NoXInArguments, "a1 and a2 are both 0, so neither argument has an x"},
    {MessageId::ConstantArgumentNotPositive,
     "{name} is {value}, not above 0, so log_m({name}) is undefined"},
    {MessageId::PowerTooLarge, "m^(ln z / ln k) is too large for a number"},
    {MessageId::PowerTooSmall, "m^(ln z / ln k) is too small to be computed exactly"},
    {MessageId::NegativeDiscriminant,
     "D = B² − 4·A·C is {d}, below 0, so the equation has no real roots"},

    {MessageId::BothFactorsZero,
     "the factors s and w are 0, so both sides are 0 at every x where they are defined: every "
     "such x solves the equation, so there is no single solution"},
    {MessageId::LeftFactorZero,
     "the factor s is 0, so p^(q·x + r)·s is 0 for every x and has no logarithm"},
    {MessageId::RightFactorZero,
     "the factor w is 0, so t^(u·x + v)·w is 0 for every x and has no logarithm"},
    {MessageId::ZeroBaseNegativeExponent,
     "{base} is 0 and {exponent} is negative, so {base}^{exponent} is undefined"},
    {MessageId::RightSlopePowerZero, "t^u is 0, so p^q / t^u is undefined"},
    {MessageId::LeftSlopePowerZero,
     "p^q is 0 (the base p is 0), so p^(q·x + r)·s is 0 wherever q·x + r is above 0, and p^q / "
     "t^u has no logarithm"},
    {MessageId::LeftConstantPowerZero, "p^r is 0, so t^v·w / (s·p^r) is undefined"},
    {MessageId::RightConstantPowerZero,
     "t^v is 0 (the base t is 0), so t^(u·x + v)·w is 0 for every x and has no logarithm"},
    {MessageId::ConstantExponentNotWhole,
     "{base} is negative and its exponent {coefficient}·x + {constant} is {value} for every x, "
     "not a whole number, so {base}^({coefficient}·x + {constant}) is undefined for every x"},
    {MessageId::SameSizeSameSign,
     "the x terms cancel (ln|p^q / t^u| = 0) and the two sides have one sign for every x, so "
     "there is no single solution: every x solves the equation"},
    {MessageId::SameSizeOppositeSigns,
     "the two sides have the same size for every x but opposite signs wherever both are "
     "defined, so no x solves the equation"},
    {MessageId::SameSizeManyRoots,
     "the two sides have the same size for every x, and a negative base has a real power only "
     "at a whole exponent: the sides are equal at x = {roots}, so the equation has many roots, "
     "not one"},
    {MessageId::XTermsCancelEveryX,
     "the x terms cancel (ln(p^q / t^u) = 0), so there is no single solution: every x solves "
     "the equation"},
    {MessageId::XTermsCancelNoX,
     "the x terms cancel (ln(p^q / t^u) = 0), so there is no single solution: no x solves it"},
    {MessageId::SizesCancelNoX,
     "the x terms cancel (ln|p^q / t^u| = 0), so there is no single solution: no x solves it"},
    {MessageId::OppositeFactors,
     "t^v·w / (s·p^r) is {value}, not above 0, so its logarithm is undefined (the two sides "
     "have opposite signs for every x)"},
    {MessageId::OppositeFactorsNoValue,
     "t^v·w / (s·p^r) is not above 0, so its logarithm is undefined (the two sides have "
     "opposite signs for every x)"},
    {MessageId::ExponentNotWholeAtRoot,
     "{base} is negative, and at x = {root} the exponent {coefficient}·x + {constant} is not a "
     "whole number, so {base}^({coefficient}·x + {constant}) is undefined there: the equation "
     "has no real root"},
    {MessageId::OppositeSignsAtRoot,
     "at x = {root}, the only candidate, the two sides have opposite signs: the equation has no "
     "real root"},
};
// A row left out or moved stops the build with this text, instead of showing up as a wrong message
// at run time.
static_assert(EveryMessageInOrder(kRows), "every message has its English row, in order");

}  // namespace

// The frame words hold their own blanks, so they can be joined to names with nothing added;
// between and last differ here, to write a list as A, B and C. two_boxes and boxes are equal in
// English but stay separate fields, because the Arabic table needs a word of its own for two. The
// designated initialisers must keep the order in which the fields are declared, and the entries of
// kinds must keep theirs, as they have no names.
const MessageTable kEnglishMessages{
    kRows,
    {.error = "Error: ",
     .kinds = {"Not a number", "Division by zero", "Overflow", "Invalid argument"},
     .one_box = "box ",
     .two_boxes = "boxes ",
     .boxes = "boxes ",
     .between = ", ",
     .last = " and ",
     .of = " of ",
     .name_comma = ", ",
     .colon = ": ",
     .unexpected = "Unexpected error"}};

}  // namespace plandrix
