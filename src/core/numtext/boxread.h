#pragma once

#include <cmath>
#include <string>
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

// ValOf of a box's text; a number beyond the double range names the box.
inline double ReadLenient(std::string_view box, std::string_view text) {
  try {
    return ValOf(text);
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

// Normalize(raw) for a stored step built from sums, products and quotients of
// finite numbers: a step that left the double range leaves raw infinite or
// NaN, and raises overflow naming the quantity (what).
inline double NormalizeStep(double raw, std::string_view what) {
  if (std::isfinite(raw)) {
    Checked n = TryNormalize(raw);
    if (n.ok()) return n.value();
  }
  Fail(ErrorKind::Overflow, std::string(what) + " is too large for a number",
       std::string(what) + " أكبر مما تتسع له الأعداد");
}

}  // namespace plandrix
