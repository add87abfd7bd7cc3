/*
 * Finds a text's translation by its Arabic source and otherwise returns the source itself, so the
 * result may view the caller's characters and must not outlive them.
 */
#include "i18n/translate.h"

#include <algorithm>

namespace plandrix {

std::string_view Translate(std::string_view source, Language language) {
  if (language == Language::Arabic) return source;
  const std::span<const Translation> table = Translations();
  const auto found = std::lower_bound(
      table.begin(), table.end(), source,
      [](const Translation& row, std::string_view text) { return row.source < text; });
  // lower_bound may stop at a different, later text.
  if (found == table.end() || found->source != source) return source;
  const std::string_view translated =
      language == Language::English ? found->english : found->french;
  return translated.empty() ? source : translated;
}

std::string_view TranslatePair(std::string_view arabic, std::string_view english,
                               Language language) {
  // Only French reaches the table from here.
  return language == Language::English ? english : Translate(arabic, language);
}

}  // namespace plandrix
