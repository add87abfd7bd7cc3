#pragma once

// The layout's .ts files as the tests read them: each message's context,
// source and translation, whatever table the build writes from them.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "i18n/language.h"

namespace plandrix::tsfile {

struct Message {
  std::string context;
  std::string source;
  std::string translation;
  bool finished = true;  // no type="unfinished" (nor "vanished", "obsolete")
};

// The messages of translations/<area>_<code>.ts, in the file's order; none
// when the file cannot be read.
std::vector<Message> Read(std::string_view area, std::string_view code);

// The layout's translations in a language: source to translation.
const std::map<std::string, std::string>& Layout(Language language);
// The translation of source, or nothing when the files lack it.
std::optional<std::string> LayoutTranslation(std::string_view source, Language language);

}  // namespace plandrix::tsfile
