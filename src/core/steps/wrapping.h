#pragma once

#include <string>
#include <string_view>

namespace plandrix {

// An English step as the steps window wraps it, so that its lines break
// between words and never inside a formula: the blanks of its formulas
// become no-break spaces, and a word joiner follows each bar and slash, and
// each minus before a bracket, a bar or the unknown. A blank belongs to a formula when
// it stands beside an operator (= + − ÷ · × ± < > ≤ ≥ ^ ∪), between two
// numbers (a mixed number), after a comma or around the Maghreb's semicolon
// inside a set's braces, or after ln.
// The Arabic sentences write their formulas so already (see Isolator).
std::string KeepFormulasWhole(std::string_view sentence);

}  // namespace plandrix
