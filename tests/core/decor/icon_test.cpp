#include "decor/icon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

namespace plandrix {
namespace {

// The palette's own entries: black, bright red, silver and grey.
constexpr Rgb kBlack = kSixteenColours[0];
constexpr Rgb kRed = kSixteenColours[9];
constexpr Rgb kSilver = kSixteenColours[7];
constexpr Rgb kGrey = kSixteenColours[8];

Rgb At(int x, int y) { return WindowIcon()[static_cast<std::size_t>(y * kIconSize + x)]; }

bool IsTile(Rgb c) { return c == kSilver || c == kGrey; }

TEST(WindowIcon, UsesOnlyTheSixteenColourPalette) {
  const auto& palette = kSixteenColours;
  std::set<std::tuple<int, int, int>> used;
  for (const Rgb& c : WindowIcon()) {
    EXPECT_NE(std::find(palette.begin(), palette.end(), c), palette.end())
        << int{c.r} << "," << int{c.g} << "," << int{c.b};
    used.insert({c.r, c.g, c.b});
  }
  EXPECT_LE(used.size(), 16U);
}

// Everything drawn on the tiles lies along the diagonal or is mirrored across
// it: the left arrow is the top arrow turned down.
TEST(WindowIcon, IsSymmetricAboutTheDiagonal) {
  for (int y = 0; y < kIconSize; ++y) {
    for (int x = 0; x < y; ++x) {
      EXPECT_EQ(At(x, y), At(y, x)) << x << "," << y;
    }
  }
}

TEST(WindowIcon, CornerSquareIsRedUpToTheFirstJoint) {
  for (int y = 0; y < 7; ++y) {
    for (int x = 0; x < 7; ++x) {
      EXPECT_EQ(At(x, y), kRed) << x << "," << y;
    }
  }
  // Past the square, the joint is grey except where an axis leaves it.
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(At(7, i), i == 3 ? kBlack : kGrey) << i;
    EXPECT_EQ(At(i, 7), i == 3 ? kBlack : kGrey) << i;
  }
}

// The top arrow: a one-pixel shaft on row 3 from the corner square to the
// head, then a head that widens by a pixel on each side every two columns
// back from the tip at the right edge. Each row lists its black columns.
TEST(WindowIcon, TopArrowRunsFromTheCornerToAHeadAtTheRightEdge) {
  const std::vector<std::pair<int, std::pair<int, int>>> black_rows = {
      {0, {24, 25}}, {1, {24, 27}}, {2, {24, 29}}, {3, {7, 31}},
      {4, {24, 29}}, {5, {24, 27}}, {6, {24, 25}},
  };
  for (const auto& [y, span] : black_rows) {
    for (int x = 7; x < kIconSize; ++x) {
      bool black = x >= span.first && x <= span.second;
      EXPECT_EQ(At(x, y) == kBlack, black) << x << "," << y;
      if (!black) {
        EXPECT_TRUE(IsTile(At(x, y))) << x << "," << y;
      }
    }
  }
  // The head stops short of the next row of tiles.
  for (int x = 8; x < kIconSize; ++x) {
    EXPECT_NE(At(x, 7), kBlack) << x;
  }
}

TEST(WindowIcon, LeftArrowPointsDownToTheBottomEdge) {
  for (int y = 7; y < kIconSize; ++y) {
    EXPECT_EQ(At(3, y), kBlack) << y;
  }
  // Widest at the head's base, one pixel wide at the tip.
  const std::vector<std::pair<int, int>> black = {{0, 24}, {6, 24}, {1, 26}, {2, 29}};
  const std::vector<std::pair<int, int>> tile = {{0, 26}, {2, 30}, {4, 31}, {2, 23}};
  for (auto [x, y] : black) {
    EXPECT_EQ(At(x, y), kBlack) << x << "," << y;
  }
  for (auto [x, y] : tile) {
    EXPECT_TRUE(IsTile(At(x, y))) << x << "," << y;
  }
}

// 2 × 2 red dots on the diagonal, two pixels on and two off.
TEST(WindowIcon, DiagonalIsDottedInRed) {
  for (int i = 7; i < kIconSize; ++i) {
    bool dot = i >= 9 && (i - 9) % 4 < 2;
    if (dot) {
      EXPECT_EQ(At(i, i), kRed) << i;
    } else {
      EXPECT_TRUE(IsTile(At(i, i))) << i;
    }
  }
  // Each dot is a square block: its off-diagonal pixels are red, the pixels
  // beside it are tile.
  for (int first = 9; first < kIconSize - 1; first += 4) {
    EXPECT_EQ(At(first + 1, first), kRed) << first;
    EXPECT_EQ(At(first, first + 1), kRed) << first;
    EXPECT_TRUE(IsTile(At(first + 2, first))) << first;
    EXPECT_TRUE(IsTile(At(first - 1, first))) << first;
  }
}

// What is not corner, arrow or dot is tiling: silver faces between grey joints
// every eight pixels.
TEST(WindowIcon, BackgroundIsGreyTiles) {
  int faces = 0;
  for (int y = 0; y < kIconSize; ++y) {
    for (int x = 0; x < kIconSize; ++x) {
      Rgb c = At(x, y);
      if (c == kRed || c == kBlack) {
        continue;
      }
      bool joint = x % 8 == 7 || y % 8 == 7;
      EXPECT_EQ(c, joint ? kGrey : kSilver) << x << "," << y;
      faces += joint ? 0 : 1;
    }
  }
  // The drawing sits on the tiles and leaves most of them showing.
  EXPECT_GT(faces, kIconSize * kIconSize / 2);
}

}  // namespace
}  // namespace plandrix
