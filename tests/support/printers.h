#pragma once

#include <ostream>

#include "controls/controls.h"

// How a failing test prints the window's ids: by their designer names.
namespace plandrix {

inline void PrintTo(Box box, std::ostream* out) { *out << BoxName(box); }
inline void PrintTo(Label label, std::ostream* out) { *out << LabelName(label); }
inline void PrintTo(Control control, std::ostream* out) { *out << ControlName(control); }

}  // namespace plandrix
