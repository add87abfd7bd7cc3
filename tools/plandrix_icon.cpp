// plandrix-icon: writes the window's icon as a PNG file of SIDE × SIDE pixels,
// SIDE a whole multiple of 32, for the desktop's icon theme.
//   plandrix-icon SIDE FILE

#include <charconv>
#include <exception>
#include <fstream>
#include <iostream>
#include <string_view>

#include "shell/icon.h"
#include "shell/pngwrite.h"

namespace {

int Usage() {
  std::cerr << "usage: plandrix-icon SIDE FILE  (SIDE a multiple of " << plandrix::kIconSize
            << ", at most " << plandrix::kIconSize * plandrix::kMaxIconScale << ")\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    return Usage();
  }
  std::string_view text = argv[1];
  int side = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
  if (error != std::errc() || end != text.data() + text.size() || side <= 0 ||
      side % plandrix::kIconSize != 0 || side / plandrix::kIconSize > plandrix::kMaxIconScale) {
    return Usage();
  }
  try {
    auto png = plandrix::EncodePng(side, side, plandrix::ScaledIcon(side / plandrix::kIconSize));
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    out.close();
    if (!out) {
      std::cerr << "plandrix-icon: cannot write " << argv[2] << '\n';
      return 1;
    }
  } catch (const std::exception& e) {
    std::cerr << "plandrix-icon: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
