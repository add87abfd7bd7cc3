#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "plot/canvas.h"

namespace plandrix {

// The checksums PNG and its zlib stream carry, over the whole of `bytes`.
std::uint32_t Crc32(std::span<const std::uint8_t> bytes);
std::uint32_t Adler32(std::span<const std::uint8_t> bytes);

// A complete PNG file of 8-bit RGB pixels given row by row from the top left.
// The image data is deflated with stored blocks only: icons are small, and
// this keeps the encoder free of any compression library. Throws
// std::invalid_argument when a side is not positive or the pixel count does
// not match.
std::vector<std::uint8_t> EncodePng(int width, int height, std::span<const Rgb> pixels);

}  // namespace plandrix
