#pragma once

#include <cmath>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "numtext/numtext.h"

namespace plandrix {

// A box's text and the box it is in, so that an error in reading it names
// the box.
struct BoxText {
  Box box;
  std::string_view text;
};

// Read of a box's text; a failure names the box.
template <double (*Read)(std::string_view)>
double ReadBox(const BoxText& typed) {
  try {
    return Read(typed.text);
  } catch (RunError& e) {
    e.AtBox(typed.box);
    throw;
  }
}

// ToNumber of a box's text, a number too small to compute with refused
// (ToOperand); a failure names the box.
inline double ReadNumber(const BoxText& typed) { return ReadBox<ToOperand>(typed); }

// ValOf of a box's text, a number too small to compute with refused
// (ValOfOperand); a number beyond either end of the range names the box.
inline double ReadLenient(const BoxText& typed) { return ReadBox<ValOfOperand>(typed); }

// Raises RunError of the step's kind, tagged with the box that caused it.
[[noreturn]] inline void Fail(ErrorKind kind, Message message, std::optional<Box> box = {}) {
  RunError e(kind, std::move(message));
  if (box) e.AtBox(*box);
  throw e;
}

// Normalize(raw) for a stored step built from sums, products and quotients of
// finite numbers: a step that left the double range leaves raw infinite or
// NaN, and raises overflow naming the quantity (what) and, when given, the
// boxes it is made from, in the order the quantity names them.
inline double NormalizeStep(double raw, std::string_view what,
                            std::initializer_list<Box> from = {}) {
  if (std::isfinite(raw)) {
    Checked n = TryNormalize(raw);
    if (n.ok()) return n.value();
  }
  RunError e(ErrorKind::Overflow, {MessageId::TooLarge, {std::string(what)}});
  if (from.size() != 0) e.AtBoxes(from);
  throw e;
}

}  // namespace plandrix
