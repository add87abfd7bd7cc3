#include "numtext/digits.h"

namespace plandrix {

std::string WriteDigits(std::string_view text, bool eastern) {
  if (!eastern) return std::string(text);
  std::string out;
  out.reserve(text.size() * 2);
  for (char c : text) {
    if (!AppendEastern(c, out)) out += c;
  }
  return out;
}

}  // namespace plandrix
