#pragma once

#include <optional>

#include "numtext/runerror.h"

namespace plandrix {

// The RunError that a call raised, or nothing when it returned, so that a
// table of wrong inputs can check the kind, the box and the words.
template <class Call>
std::optional<RunError> RaisedBy(Call&& call) {
  try {
    call();
  } catch (const RunError& e) {
    return e;
  }
  return std::nullopt;
}

}  // namespace plandrix
