#pragma once

#include <string>
#include <string_view>

#include "math/tree.h"
#include "steps/step.h"
#include "steps/writing.h"

namespace plandrix {

// A tree as the notation writes it (math/notation.h) as one MathML Core
// <math> element, right to left in the Mashriq's: the browser lays it out,
// mirrors its brackets and radicals, and raises its exponents on the
// reading side.
std::string MathML(const MathNode& shown, Notation notation);

// A formula's text, as the steps' templates write it, as a <math> element.
std::string FormulaMathML(std::string_view formula, Notation notation, bool eastern);

// The step's sentence as HTML: its words in writing's language, escaped;
// each formula a <math> element in writing's notation (an inline box of its
// own, whichever way the words read); each typed text an isolate that keeps
// its own order.
std::string StepHtml(const Step& step, const Writing& writing);

// Text escaped for HTML and XML: & < > and ".
std::string Escaped(std::string_view text);

}  // namespace plandrix
