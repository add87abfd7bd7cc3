/*
 * Takes the PNG files that EncodePng makes apart again and compares their pixels with those put
 * in. ReadChunks splits the file, InflateStored unwraps the IDAT data, and the test then reads
 * each row behind its filter byte. Both readers check the file with the same Crc32 and Adler32
 * that are under test, so a separate test holds those two to known values.
 */
#include "shell/pngwrite.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "shell/icon.h"

namespace plandrix {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Of(const std::string& text) { return Bytes(text.begin(), text.end()); }

TEST(Checksums, MatchPublishedValues) {
  struct Case {
    Bytes data;
    std::uint32_t crc, adler;
  };
  // No data leaves the starting values, 0 and 1. For "123456789" the low half of the Adler sum is
  // 1 plus the character codes, 1 + 477 = 478 = 0x01DE.
  const std::vector<Case> cases = {
      {{}, 0x00000000U, 0x00000001U},
      {Of("123456789"), 0xCBF43926U, 0x091E01DEU},
      {Of("Wikipedia"), 0xADAAC02EU, 0x11E60398U},
      // Long enough for both Adler sums to wrap modulo 65521 many times.
      {Bytes(100000, 0xFF), 0x68C6CEC4U, 0x149A302CU},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Crc32(c.data), c.crc) << c.data.size();
    EXPECT_EQ(Adler32(c.data), c.adler) << c.data.size();
  }
}

// Reads four bytes, highest first, as PNG and the zlib trailer store them. Each is widened before
// the shift, as a byte of 0x80 or more shifted by 24 would not fit an int. A read past the end
// throws.
std::uint32_t U32(const Bytes& b, std::size_t at) {
  return std::uint32_t{b.at(at)} << 24 | std::uint32_t{b.at(at + 1)} << 16 |
         std::uint32_t{b.at(at + 2)} << 8 | std::uint32_t{b.at(at + 3)};
}

struct Chunk {
  std::string type;
  Bytes data;
};

// Splits a PNG file into its chunks, checking the signature and every CRC.
std::vector<Chunk> ReadChunks(const Bytes& png) {
  const Bytes signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  EXPECT_EQ(Bytes(png.begin(), png.begin() + 8), signature);
  std::vector<Chunk> chunks;
  std::size_t at = 8;
  while (at < png.size()) {
    std::size_t length = U32(png, at);
    auto start = png.begin() + static_cast<std::ptrdiff_t>(at + 4);
    // The CRC covers the type and the data but not the length, so the two are taken together.
    Bytes typed(start, start + static_cast<std::ptrdiff_t>(4 + length));
    EXPECT_EQ(U32(png, at + 8 + length), Crc32(typed)) << chunks.size();
    chunks.push_back(
        {std::string(typed.begin(), typed.begin() + 4), Bytes(typed.begin() + 4, typed.end())});
    // The length counts the data alone; 12 more bytes hold the length, the type and the CRC. An
    // empty IEND thus takes 12.
    at += 12 + length;
  }
  EXPECT_EQ(at, png.size());
  return chunks;
}

// Undoes a zlib stream made of stored deflate blocks.
Bytes InflateStored(const Bytes& z) {
  // The two header bytes, read as one number, must be a multiple of 31: 0x78 0x01 is 30721 = 31 ·
  // 991.
  EXPECT_EQ((z.at(0) * 256 + z.at(1)) % 31, 0);
  EXPECT_EQ(z.at(0) & 0x0F, 8);  // deflate
  Bytes raw;
  std::size_t at = 2;
  bool final = false;
  while (!final) {
    std::uint8_t header = z.at(at);
    // The lowest bit marks the last block and the next two give its type, 0 for stored. Stored
    // blocks end on whole bytes, so each header begins a byte.
    EXPECT_EQ(header >> 1, 0) << "not a stored block at " << at;
    final = (header & 1) != 0;
    // Low byte first, unlike U32. The complement that follows has every bit flipped, so the two
    // XOR to 0xFFFF.
    std::size_t length = z.at(at + 1) | std::size_t{z.at(at + 2)} << 8;
    std::size_t complement = z.at(at + 3) | std::size_t{z.at(at + 4)} << 8;
    EXPECT_EQ(length ^ complement, 0xFFFFU) << at;
    auto start = z.begin() + static_cast<std::ptrdiff_t>(at + 5);
    raw.insert(raw.end(), start, start + static_cast<std::ptrdiff_t>(length));
    at += 5 + length;
  }
  EXPECT_EQ(U32(z, at), Adler32(raw));
  EXPECT_EQ(at + 4, z.size());
  return raw;
}

struct Image {
  int width, height;
  std::vector<Rgb> pixels;
};

// Every image must come back pixel for pixel: a 3 × 2 one catches sides or
// rows swapped, the 256-pixel icon needs several stored blocks.
TEST(EncodePng, DecodesBackToTheSamePixels) {
  const std::vector<Image> images = {
      {3, 2, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}, {13, 14, 15}, {16, 17, 18}}},
      {kIconSize, kIconSize, std::vector<Rgb>(WindowIcon().begin(), WindowIcon().end())},
      {8 * kIconSize, 8 * kIconSize, ScaledIcon(8)},
  };
  for (const Image& image : images) {
    SCOPED_TRACE(image.width);
    Bytes png = EncodePng(image.width, image.height, image.pixels);
    std::vector<Chunk> chunks = ReadChunks(png);
    ASSERT_EQ(chunks.size(), 3U);
    EXPECT_EQ(chunks[0].type, "IHDR");
    EXPECT_EQ(chunks[1].type, "IDAT");
    EXPECT_EQ(chunks[2].type, "IEND");
    EXPECT_EQ(U32(png, png.size() - 4), 0xAE426082U);  // the CRC every IEND carries

    const Bytes& ihdr = chunks[0].data;
    ASSERT_EQ(ihdr.size(), 13U);
    EXPECT_EQ(U32(ihdr, 0), static_cast<std::uint32_t>(image.width));
    EXPECT_EQ(U32(ihdr, 4), static_cast<std::uint32_t>(image.height));
    // 8-bit RGB, deflate, filter method 0, not interlaced.
    EXPECT_EQ(Bytes(ihdr.begin() + 8, ihdr.end()), (Bytes{8, 2, 0, 0, 0}));
    EXPECT_TRUE(chunks[2].data.empty());

    Bytes raw = InflateStored(chunks[1].data);
    auto w = static_cast<std::size_t>(image.width);
    // Each row is a filter byte and three bytes a pixel: 2 · (1 + 9) = 20 for the 3 × 2 image. The
    // 256-pixel icon has 196864, more than three stored blocks of at most 65535 can hold.
    ASSERT_EQ(raw.size(), static_cast<std::size_t>(image.height) * (1 + 3 * w));
    for (std::size_t y = 0; y < static_cast<std::size_t>(image.height); ++y) {
      const std::uint8_t* row = raw.data() + y * (1 + 3 * w);
      ASSERT_EQ(row[0], 0) << "filter of row " << y;
      for (std::size_t x = 0; x < w; ++x) {
        Rgb got{row[1 + 3 * x], row[2 + 3 * x], row[3 + 3 * x]};
        ASSERT_EQ(got, image.pixels[y * w + x]) << x << "," << y;
      }
    }
  }
}

TEST(EncodePng, RefusesBadSides) {
  const std::vector<Rgb> four(4);
  // The first two cases have as many pixels as their sides multiply to, 0 and 4, so only a check
  // of the sides themselves refuses them. The 2 × 3 case wants six pixels and gets four.
  EXPECT_THROW(EncodePng(0, 0, {}), std::invalid_argument);
  EXPECT_THROW(EncodePng(-2, -2, four), std::invalid_argument);
  EXPECT_THROW(EncodePng(2, 3, four), std::invalid_argument);
  EXPECT_THROW(EncodePng(1 << 15, 1, four), std::invalid_argument);
}

}  // namespace
}  // namespace plandrix
