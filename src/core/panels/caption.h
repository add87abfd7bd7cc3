#pragma once

#include <optional>

#include "numtext/runerror.h"
#include "panels/panel.h"

namespace plandrix {

// The function the plot button draws for kind with coefficients k:
// "د(س) = (س − 3)^3" as the sheet writes a formula (its digits Eastern Arabic
// when eastern), and "f(x) = (x − 3)^3". Nothing for a kind that draws
// nothing.
std::optional<Bilingual> FunctionCaption(CurveKind kind, const Coefficients& k, bool eastern);

}  // namespace plandrix
