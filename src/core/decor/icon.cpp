#include "decor/icon.h"

namespace plandrix {
namespace {

constexpr Rgb kBlack = kIconBlack;
constexpr Rgb kRed = kIconRed;
constexpr Rgb kSilver = kIconSilver;
constexpr Rgb kGrey = kIconGrey;

// 8-pixel tiles: a 7-pixel silver face and a grey joint on the right and at
// the bottom, so that the red corner square fills exactly the first face.
constexpr int kTile = 8;
constexpr int kCorner = kTile - 1;
// The axes run through the middle of the corner square.
constexpr int kAxis = kCorner / 2;
// Arrow heads are 8 pixels long and 7 high, narrowing by one pixel on each
// side every two pixels, so they read as pointed rather than blunt.
constexpr int kHeadLength = 8;

// Along the row of the top axis; the left axis is its mirror image.
bool OnTopArrow(int x, int y) {
  if (x < kCorner) {
    return false;
  }
  int from_tip = kIconSize - 1 - x;
  if (from_tip >= kHeadLength) {
    return y == kAxis;
  }
  int half_height = from_tip / 2;
  return y >= kAxis - half_height && y <= kAxis + half_height;
}

// 2 × 2 dots every 4 pixels down the diagonal, from just past the corner
// square's joint to just short of the far corner; a 1-pixel dotted line is hard
// to see at this size.
constexpr int kDotPeriod = 4;
constexpr int kFirstDot = kTile + 1;

bool OnDiagonalDot(int x, int y) {
  if (x < kFirstDot || y < kFirstDot) {
    return false;
  }
  int dx = x - kFirstDot, dy = y - kFirstDot;
  return dx / kDotPeriod == dy / kDotPeriod && dx % kDotPeriod < 2 && dy % kDotPeriod < 2;
}

Rgb PixelAt(int x, int y) {
  if (x < kCorner && y < kCorner) {
    return kRed;
  }
  if (OnTopArrow(x, y) || OnTopArrow(y, x)) {
    return kBlack;
  }
  if (OnDiagonalDot(x, y)) {
    return kRed;
  }
  if (x % kTile == kTile - 1 || y % kTile == kTile - 1) {
    return kGrey;
  }
  return kSilver;
}

IconImage DrawIcon() {
  IconImage image;
  for (int y = 0; y < kIconSize; ++y) {
    for (int x = 0; x < kIconSize; ++x) {
      image[static_cast<std::size_t>(y * kIconSize + x)] = PixelAt(x, y);
    }
  }
  return image;
}

}  // namespace

const IconImage& WindowIcon() {
  static const IconImage icon = DrawIcon();
  return icon;
}

}  // namespace plandrix
