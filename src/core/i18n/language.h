#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace plandrix {

// The interface's languages; Arabic is the design's own and the default.
enum class Language : unsigned char { Arabic, English, French };
inline constexpr int kLanguageCount = 3;

// How formulas and numbers are written, apart from the words around them:
// the Mashriq's right to left with س, د(س), لو; the international left to
// right with x, f(x), log and the decimal point; the Maghreb's left to right
// with x and the decimal comma.
enum class Notation : unsigned char { Mashriq, International, Maghreb };
inline constexpr int kNotationCount = 3;

// "ar", "en", "fr" and back, as the command line, the driver and the page
// name them.
std::string_view LanguageCode(Language language);
std::optional<Language> LanguageFromCode(std::string_view code);
// "mashriq", "international", "maghreb" and back.
std::string_view NotationName(Notation notation);
std::optional<Notation> NotationFromName(std::string_view name);

// The notation each language's schools write.
constexpr Notation DefaultNotation(Language language) {
  switch (language) {
    case Language::Arabic:
      return Notation::Mashriq;
    case Language::English:
      return Notation::International;
    case Language::French:
      return Notation::Maghreb;
  }
  return Notation::Mashriq;
}

// Whether formulas read right to left (and the sheet keeps its design), or
// the sheet is mirrored so that they read left to right.
constexpr bool RightToLeft(Notation notation) { return notation == Notation::Mashriq; }
// Whether numbers are written and read with a decimal comma (2,5).
constexpr bool DecimalComma(Notation notation) { return notation == Notation::Maghreb; }

// What a table holds for each language: the language's own of the three.
template <class T>
constexpr const T& InLanguage(Language language, const T& arabic, const T& english,
                              const T& french) {
  switch (language) {
    case Language::Arabic:
      return arabic;
    case Language::English:
      return english;
    case Language::French:
      return french;
  }
  return arabic;
}

// Something made once for every language and notation (a sheet, a help
// list), kept for the program's life so that spans into it stay valid.
inline constexpr std::size_t kProfileCount = kLanguageCount * kNotationCount;
constexpr std::size_t ProfileIndex(Language language, Notation notation) {
  return static_cast<std::size_t>(language) * kNotationCount + static_cast<std::size_t>(notation);
}
template <class T, class Make>
std::array<T, kProfileCount> EveryProfile(Make make) {
  std::array<T, kProfileCount> made;
  for (int l = 0; l < kLanguageCount; ++l) {
    for (int n = 0; n < kNotationCount; ++n) {
      const auto language = static_cast<Language>(l);
      const auto notation = static_cast<Notation>(n);
      made[ProfileIndex(language, notation)] = make(language, notation);
    }
  }
  return made;
}

// The language of a system locale ("fr_FR.UTF-8", "en-GB", "ar_EG"): French
// or English when it names them, Arabic otherwise.
Language LanguageOfLocale(std::string_view locale);

}  // namespace plandrix
