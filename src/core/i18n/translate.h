#pragma once

#include <span>
#include <string_view>

#include "i18n/language.h"

// Marks a text for Qt's lupdate, which gathers it into the .ts files by its
// context; it is the text itself, so tables can hold it. Qt's own
// definition is the same.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace plandrix {

// One text as the .ts files translate it: the source is the Arabic the
// design writes.
struct Translation {
  std::string_view source;
  std::string_view english;
  std::string_view french;
};

// Every translated text, sorted by source (written at build time from the
// .ts files).
std::span<const Translation> Translations();

// source in the language: itself in Arabic; its translation otherwise, or
// itself when it has none.
std::string_view Translate(std::string_view source, Language language);

// A text the core keeps as an Arabic and an English line of its own, in the
// language: the English is its English, the French the Arabic's translation.
std::string_view TranslatePair(std::string_view arabic, std::string_view english,
                               Language language);

}  // namespace plandrix
