#pragma once

#include <optional>

#include "numtext/runerror.h"
#include "panels/panel.h"

namespace plandrix {

// The function the plot button draws for kind, with the coefficients its
// panel's boxes hold now: "د(س) = (س − 3)^3" as the sheet writes a formula,
// and "f(x) = (x − 3)^3". Nothing for a kind that draws nothing or a box
// that does not hold a number.
std::optional<Bilingual> FunctionCaption(CurveKind kind, BoxTexts texts);

}  // namespace plandrix
