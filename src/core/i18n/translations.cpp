// Placeholder until the build writes the table from the .ts files.
#include "i18n/translate.h"

namespace plandrix {

std::span<const Translation> Translations() { return {}; }

}  // namespace plandrix
