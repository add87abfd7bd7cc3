#pragma once

#include <cstdint>
#include <cstring>

namespace plandrix {

// A double's bits and back, by memcpy: the browser build's C++ library has
// no std::bit_cast.
inline std::uint64_t BitsOf(double x) {
  std::uint64_t bits;
  std::memcpy(&bits, &x, sizeof bits);
  return bits;
}
inline double DoubleOf(std::uint64_t bits) {
  double x;
  std::memcpy(&x, &bits, sizeof x);
  return x;
}

}  // namespace plandrix
