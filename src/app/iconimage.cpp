/*
 * Turns the core's icon into a QImage, enlarged on request.
 */
#include "app/iconimage.h"

#include "decor/icon.h"

namespace plandrix::app {

QImage IconAt(int side) {
  const IconImage& pixels = WindowIcon();
  QImage image(kIconSize, kIconSize, QImage::Format_RGB32);
  for (int y = 0; y < kIconSize; ++y) {
    for (int x = 0; x < kIconSize; ++x) {
      Rgb c = pixels[static_cast<std::size_t>(y * kIconSize + x)];
      image.setPixel(x, y, qRgb(c.r, c.g, c.b));
    }
  }
  if (side == kIconSize) return image;
  // Nearest-pixel sampling blends no colours: at side 64 each source pixel fills 2 × 2.
  return image.scaled(side, side, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

}  // namespace plandrix::app
