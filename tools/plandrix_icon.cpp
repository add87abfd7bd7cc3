// plandrix-icon: writes the window's icon as a PNG file of SIDE × SIDE pixels,
// SIDE a whole multiple of 32, for the desktop's icon theme.
//   plandrix-icon SIDE FILE

#include <QString>
#include <charconv>
#include <iostream>
#include <string_view>

#include "app/iconimage.h"
#include "decor/icon.h"

namespace {

// Far beyond any icon theme's largest size.
constexpr int kMaxSide = 64 * plandrix::kIconSize;

int Usage() {
  std::cerr << "usage: plandrix-icon SIDE FILE  (SIDE a multiple of " << plandrix::kIconSize
            << ", at most " << kMaxSide << ")\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return Usage();
  std::string_view text = argv[1];
  int side = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
  if (error != std::errc() || end != text.data() + text.size() || side <= 0 ||
      side % plandrix::kIconSize != 0 || side > kMaxSide) {
    return Usage();
  }
  // Quality 0 is PNG's strongest compression; the format is lossless.
  if (!plandrix::app::IconAt(side).save(QString::fromLocal8Bit(argv[2]), "PNG", 0)) {
    std::cerr << "plandrix-icon: cannot write " << argv[2] << '\n';
    return 1;
  }
  return 0;
}
