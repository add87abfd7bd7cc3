#pragma once

#include <array>

#include "plot/canvas.h"

namespace plandrix {

// The window's own 32 × 32 icon in 16 colours, row by row from the top left.
inline constexpr int kIconSize = 32;
using IconImage = std::array<Rgb, kIconSize * kIconSize>;

// The classic 16-colour palette, in its usual order.
inline constexpr std::array<Rgb, 16> kSixteenColours = {{{0x00, 0x00, 0x00},
                                                         {0x80, 0x00, 0x00},
                                                         {0x00, 0x80, 0x00},
                                                         {0x80, 0x80, 0x00},
                                                         {0x00, 0x00, 0x80},
                                                         {0x80, 0x00, 0x80},
                                                         {0x00, 0x80, 0x80},
                                                         {0xC0, 0xC0, 0xC0},
                                                         {0x80, 0x80, 0x80},
                                                         {0xFF, 0x00, 0x00},
                                                         {0x00, 0xFF, 0x00},
                                                         {0xFF, 0xFF, 0x00},
                                                         {0x00, 0x00, 0xFF},
                                                         {0xFF, 0x00, 0xFF},
                                                         {0x00, 0xFF, 0xFF},
                                                         {0xFF, 0xFF, 0xFF}}};

// The four of them the icon draws with: black arrows, a red corner and
// dots, silver tiles between grey joints.
inline constexpr Rgb kIconBlack = kSixteenColours[0];
inline constexpr Rgb kIconRed = kSixteenColours[9];
inline constexpr Rgb kIconSilver = kSixteenColours[7];
inline constexpr Rgb kIconGrey = kSixteenColours[8];

const IconImage& WindowIcon();

}  // namespace plandrix
