#include "numtext/quote.h"

#include <cstdio>

namespace plandrix {
namespace {

// One step through UTF-8: the code point at text[i] and its length in bytes,
// or length 0 when the byte there starts no valid sequence (a stray
// continuation byte, an overlong form, a surrogate, beyond U+10FFFF, or a
// sequence cut short).
struct Decoded {
  char32_t code = 0;
  std::size_t length = 0;
};

Decoded DecodeAt(std::string_view text, std::size_t i) {
  const auto byte = [&text](std::size_t at) { return static_cast<unsigned char>(text[at]); };
  const unsigned char lead = byte(i);
  if (lead < 0x80) return {lead, 1};
  std::size_t length = 0;
  char32_t code = 0;
  unsigned char low = 0x80;  // the range the second byte must lie in
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;   // overlong below U+0800
    if (lead == 0xED) high = 0x9F;  // the surrogates U+D800-U+DFFF
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07;
    if (lead == 0xF0) low = 0x90;   // overlong below U+10000
    if (lead == 0xF4) high = 0x8F;  // beyond U+10FFFF
  } else {
    return {};
  }
  if (i + length > text.size()) return {};
  for (std::size_t k = 1; k < length; ++k) {
    const unsigned char next = byte(i + k);
    if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF)) return {};
    code = (code << 6) | (next & 0x3F);
  }
  return {code, length};
}

}  // namespace

bool IsUnseen(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F)  // C0 and C1 controls, DEL
         || c == 0x00AD                        // soft hyphen
         || c == 0x034F                        // combining grapheme joiner
         || c == 0x061C                        // Arabic letter mark
         || c == 0x180E                        // Mongolian vowel separator
         || (c >= 0x200B && c <= 0x200F)       // zero-width and directional marks
         || (c >= 0x2028 && c <= 0x202E)       // line breaks, embeddings, overrides
         || (c >= 0x2060 && c <= 0x206F)       // joiners, invisible operators, isolates
         || c == 0xFEFF                        // byte order mark
         || (c >= 0xFFF9 && c <= 0xFFFB)       // interlinear annotation
         || (c >= 0xE0000 && c <= 0xE007F);    // tags
}

std::string QuotedText(std::string_view text) {
  std::string out;
  std::size_t i = 0;
  for (std::size_t count = 0; i < text.size() && count < kQuotedLength; ++count) {
    const Decoded d = DecodeAt(text, i);
    if (d.length == 0) {
      out += "\uFFFD";
      ++i;
      continue;
    }
    if (IsUnseen(d.code)) {
      char code[16];
      std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(d.code));
      out += code;
    } else {
      out += text.substr(i, d.length);
    }
    i += d.length;
  }
  if (i < text.size()) out += "…";
  return out;
}

}  // namespace plandrix
