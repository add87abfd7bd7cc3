#pragma once

#include "math/tree.h"
#include "steps/writing.h"

namespace plandrix {

// How one notation writes a parsed formula, as the tree that MathML and the
// layout draw (they add nothing of their own):
// - a number's sign is an operator before its digits, which keep their order,
//   Eastern Arabic digits with the Arabic decimal separator when eastern (in
//   the Mashriq's notation only), the decimal comma in the Maghreb's;
// - between two numbers the product is ×, elsewhere the factors stand side
//   by side (a dot would read as the Arabic zero beside Eastern digits);
// - in the Mashriq's a negative number that multiplies what follows is bracketed,
//   (−2)س, so that it cannot read as a subtraction;
// - ÷ and / are fractions, whose parts, like an exponent and a radicand,
//   need no brackets of their own;
// - the Mashriq's names x and the quadratic's letters as the Arabic school
//   books do, the logarithms لو and لوهـ, and separates a set's members with
//   the Arabic comma; the Maghreb's separates them with ";", as its comma is
//   the decimal mark; the International's keeps ",".
// Operators come without their blanks; a Log keeps [base,] argument.
MathNode InNotation(const MathNode& parsed, Notation notation, bool eastern);

}  // namespace plandrix
