#pragma once

#include <string>
#include <string_view>

#include "math/tree.h"
#include "steps/format.h"
#include "steps/step.h"

namespace plandrix {

// A tree as the language writes it (math/notation.h) as one MathML Core
// <math> element, right to left in Arabic: the browser lays it out, mirrors
// its brackets and radicals, and raises its exponents on the reading side.
std::string MathML(const MathNode& shown, Language language);

// A formula's text, as the steps' templates write it, as a <math> element.
std::string FormulaMathML(std::string_view formula, Language language, bool eastern);

// The step's sentence as HTML: its words escaped, each formula a <math>
// element, each typed text an isolate that keeps its own order.
std::string StepHtml(const Step& step, Language language, bool eastern);
std::string StepHtml(const Step& step, const Writing& writing);

// Text escaped for HTML and XML: & < > and ".
std::string Escaped(std::string_view text);

}  // namespace plandrix
