#pragma once

#include "panels/panel.h"

namespace plandrix {

// The family of this kind, or null for a kind that draws nothing.
const Family* FamilyOf(CurveKind kind);
// The family that the mnuFunc item with this index chooses, or null.
const Family* FamilyAt(int menu_index);

// The family's coefficients from the texts of its boxes. Raises RunError,
// naming the box, for the first one that cannot be read.
Coefficients ReadCoefficients(const Family& family, BoxTexts texts);

// The plot button: clears the canvas and plots the family of this kind from
// its boxes, or nothing for a kind that draws nothing. A box that cannot be
// read raises RunError with nothing drawn.
void PlotFamily(CurveKind kind, BoxTexts texts, Canvas& canvas);

}  // namespace plandrix
