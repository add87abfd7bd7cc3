/*
 * Asks numtext's one-text overload about each text until one says yes.
 */
#include "steps/step.h"

namespace plandrix {

bool HasEasternDigits(std::initializer_list<std::string_view> texts) {
  for (std::string_view text : texts) {
    if (HasEasternDigits(text)) return true;
  }
  return false;
}

}  // namespace plandrix
