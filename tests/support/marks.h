#pragma once

#include <string>
#include <string_view>

namespace plandrix {

// The isolates as ⟨ ⟩ (left to right) and ⟪ ⟩ (right to left), the no-break
// space as ␣ and the word joiner as ⁀, so that a case reads as what it means.
inline std::string Marked(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    const std::string_view rest = text.substr(i);
    if (rest.starts_with("\u2066")) {
      out += "⟨";
      i += 3;
    } else if (rest.starts_with("\u2067")) {
      out += "⟪";
      i += 3;
    } else if (rest.starts_with("\u2069")) {
      out += "⟩";
      i += 3;
    } else if (rest.starts_with("\u00A0")) {
      out += "␣";
      i += 2;
    } else if (rest.starts_with("\u2060")) {
      out += "⁀";
      i += 3;
    } else {
      out += text[i++];
    }
  }
  return out;
}

}  // namespace plandrix
