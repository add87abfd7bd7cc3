/*
 * Turns languages and notations into their short names and back through two tables indexed by enum
 * value, and picks a language from a system locale.
 */
#include "i18n/language.h"

#include <array>
#include <cstddef>

namespace plandrix {
namespace {

// Both tables must keep the order of their enums in language.h, since a name's position is its
// value in either direction.
constexpr std::array<std::string_view, kLanguageCount> kCodes = {"ar", "en", "fr"};
constexpr std::array<std::string_view, kNotationCount> kNotationNames = {"mashriq", "international",
                                                                         "maghreb"};

}  // namespace

std::string_view LanguageCode(Language language) {
  return kCodes[static_cast<std::size_t>(language)];
}

// The match is exact, so "en-GB" gives nullopt here.
std::optional<Language> LanguageFromCode(std::string_view code) {
  for (std::size_t i = 0; i < kCodes.size(); ++i) {
    if (kCodes[i] == code) return static_cast<Language>(i);
  }
  return std::nullopt;
}

std::string_view NotationName(Notation notation) {
  return kNotationNames[static_cast<std::size_t>(notation)];
}

std::optional<Notation> NotationFromName(std::string_view name) {
  for (std::size_t i = 0; i < kNotationNames.size(); ++i) {
    if (kNotationNames[i] == name) return static_cast<Notation>(i);
  }
  return std::nullopt;
}

Language LanguageOfLocale(std::string_view locale) {
  // The language is the part before the territory, the encoding or the modifier.
  const std::string_view code = locale.substr(0, locale.find_first_of("_-.@"));
  // "en-GB" is now "en"; without a separator the whole text is compared.
  if (code == "fr") return Language::French;
  if (code == "en") return Language::English;
  return Language::Arabic;
}

}  // namespace plandrix
