#pragma once

#include <vector>

#include "steps/writing.h"

namespace plandrix {

// Every language with every notation: the pairs a teacher may choose.
inline std::vector<Writing> EveryWriting(bool eastern) {
  std::vector<Writing> all;
  for (int language = 0; language < kLanguageCount; ++language) {
    for (int notation = 0; notation < kNotationCount; ++notation) {
      all.push_back({static_cast<Language>(language), static_cast<Notation>(notation), eastern});
    }
  }
  return all;
}

}  // namespace plandrix
