#pragma once

#include <string_view>

#include "numtext/numtext.h"

namespace plandrix {

// ToNumber of a box's text; a failure names the box (its designer name).
inline double ReadNumber(std::string_view box, std::string_view text) {
  try {
    return ToNumber(text);
  } catch (RunError& e) {
    e.AtBox(box);
    throw;
  }
}

// Raises RunError of the step's kind, tagged with the box that caused it.
[[noreturn]] inline void Fail(ErrorKind kind, std::string english, std::string arabic,
                              std::string_view box = {}) {
  RunError e(kind, std::move(english), std::move(arabic));
  if (!box.empty()) e.AtBox(box);
  throw e;
}

}  // namespace plandrix
