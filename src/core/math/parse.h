#pragma once

#include <string_view>

#include "math/tree.h"

namespace plandrix {

// Reads a formula as the step templates write it (x·ln(2^1 ÷ 8^0), |2·4 − 3|,
// (−B ± √D) ÷ (2·A), log₂(x + 2), {4, -1}, {2} ∪ {x > 2}, -3 1/2, 0.8(3)).
// Total: a text it cannot read whole is one Text leaf, so that nothing is
// lost; Plain of the tree is always the text.
MathNode ParseFormula(std::string_view text);

}  // namespace plandrix
