#pragma once

#include "numtext/runerror.h"

namespace plandrix {

// The message for an error that ended an operation: an Arabic line and an
// English one, each naming what went wrong and, where a box's text caused it,
// which box (by its role in its panel and its designer name). The message box
// shows the two, and a press's steps end with them.
Bilingual DescribeError(const RunError& error);

}  // namespace plandrix
