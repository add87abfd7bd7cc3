#pragma once

// A caption's width as the tests estimate it: the core has no font to
// measure with.

#include <cstdint>
#include <map>
#include <string_view>

#include "layout/layout.h"

namespace plandrix {

// Arial Bold's advances in thousandths of an em (the Helvetica metrics it
// matches), for the printable ASCII characters from the blank on; an
// accented letter takes its base letter's, anything else a whole em. Bold is
// the wider, so the estimate holds for the conversion buttons' plain font.
inline constexpr std::uint16_t kBoldAdvance[] = {
    278, 333, 474, 556, 556, 889, 722, 238, 333, 333, 389, 584, 278, 333, 278, 278,  // ' '../
    556, 556, 556, 556, 556, 556, 556, 556, 556, 556, 333, 333, 584, 584, 584, 611,  // 0..?
    975, 722, 722, 722, 722, 667, 611, 778, 722, 278, 556, 722, 611, 833, 722, 778,  // @..O
    667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 333, 278, 333, 584, 556,  // P.._
    333, 556, 611, 556, 611, 556, 333, 611, 611, 278, 278, 556, 278, 889, 611, 611,  // `..o
    611, 611, 389, 556, 333, 611, 556, 778, 556, 556, 500, 389, 280, 389, 584};      // p..~

inline int Advance(std::uint32_t code) {
  static const std::map<std::uint32_t, char> kBase = {
      {0xE0, 'a'}, {0xE2, 'a'}, {0xE7, 'c'}, {0xE8, 'e'},   {0xE9, 'e'}, {0xEA, 'e'},
      {0xEB, 'e'}, {0xEE, 'i'}, {0xEF, 'i'}, {0xF4, 'o'},   {0xF9, 'u'}, {0xFB, 'u'},
      {0xC9, 'E'}, {0xC0, 'A'}, {0xA0, ' '}, {0x2019, '\''}};
  if (auto it = kBase.find(code); it != kBase.end()) code = static_cast<unsigned char>(it->second);
  if (code >= 0x20 && code < 0x7F) return kBoldAdvance[code - 0x20];
  return 1000;
}

// The text's width in twips at the font's size: a point is 20 twips.
inline double EstimatedWidth(std::string_view text, const FontSpec& font) {
  int advance = 0;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    std::uint32_t code = length == 1 ? lead : lead & (0x3F >> (length - 1));
    for (int k = 1; k < length; ++k) {
      code =
          (code << 6) | (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3F);
    }
    advance += Advance(code);
    i += static_cast<std::size_t>(length);
  }
  return advance / 1000.0 * font.points * 20;
}

}  // namespace plandrix
