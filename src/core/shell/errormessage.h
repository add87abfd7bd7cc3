#pragma once

#include <string>

#include "numtext/runerror.h"

namespace plandrix {

// The message box text for an error that ended an operation: an Arabic line,
// then an English one, each naming what went wrong and, where a box's text
// caused it, which box (by its role in its panel and its designer name).
std::string DescribeError(const RunError& error);

}  // namespace plandrix
