#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <utility>
#include <vector>

// The reference checks' random inputs. They are drawn from the engines' own
// output alone: the standard fixes what mt19937 gives, but leaves the
// distributions to each C++ library, and the browser build's library is not
// the desktop's. So both builds draw the same sets from the same seed.
namespace plandrix {

// A whole number from low to high (a span of a few dozen at most, so the
// remainder's bias is far below anything a check could notice).
inline int Between(std::mt19937& rng, int low, int high) {
  const auto span = static_cast<std::uint32_t>(high - low) + 1;
  return low + static_cast<int>(rng() % span);
}

using Ranges = std::vector<std::pair<int, int>>;

// One coefficient from each range, in order.
inline std::vector<int> Draw(std::mt19937& rng, const Ranges& ranges) {
  std::vector<int> v;
  for (auto [low, high] : ranges) v.push_back(Between(rng, low, high));
  return v;
}

inline std::vector<std::string> Texts(const std::vector<int>& coefficients) {
  std::vector<std::string> texts;
  for (int c : coefficients) texts.push_back(std::to_string(c));
  return texts;
}

inline constexpr std::uint32_t kSolverSeed = 20240607;
// Each solver panel's coefficients in box order: Text1 ... Text5,
// Text20 ... Text27 and Text29 ... Text36. The logarithmic panel's second
// base, Text34 (kSecondBase), is typed empty, so that the first base serves both.
inline const Ranges kAbsoluteRanges = {{-6, 6}, {-6, 6}, {-6, 6}, {-6, 6}, {-6, 6}};
inline const Ranges kExponentialRanges = {{-3, 6}, {-4, 4}, {-4, 4}, {-5, 5},
                                          {-3, 6}, {-4, 4}, {-4, 4}, {-5, 5}};
inline const Ranges kLogarithmicRanges = {{-5, 5}, {-5, 5}, {-5, 5}, {-5, 5},
                                          {0, 6},  {0, 0},  {0, 6},  {-1, 9}};
inline constexpr std::size_t kSecondBase = 5;

// From 0 up to, not including, 1, in steps of 2^-53.
inline double Unit(std::mt19937_64& rng) { return static_cast<double>(rng() >> 11) * 0x1p-53; }

// Mixed magnitudes, by kind: 0 any bit pattern, 1 the classroom's range, 2
// whole numbers, 3 the two ends of the range. Only exact or correctly rounded
// operations, so that no maths library's rounding enters.
inline double RandomDouble(std::mt19937_64& rng, int kind) {
  switch (kind) {
    case 0:
      for (;;) {
        const std::uint64_t bits = rng();
        double x;
        std::memcpy(&x, &bits, sizeof x);
        if (std::isfinite(x)) return x;
      }
    case 1: {
      const double mantissa = Unit(rng) * 20 - 10;
      const int exponent = static_cast<int>(rng() % 41) - 20;
      double power = 1;  // 10^|exponent|, exact up to 10^22
      for (int i = 0; i < std::abs(exponent); ++i) power *= 10;
      return exponent < 0 ? mantissa / power : mantissa * power;
    }
    case 2:
      return static_cast<double>(static_cast<std::int64_t>(rng()) >> (rng() % 60));
    default: {
      const double mantissa = 1 + 9 * Unit(rng);
      const double tiny = std::ldexp(mantissa, -1020 - static_cast<int>(rng() % 55));
      const double huge = std::ldexp(mantissa, 1020 - static_cast<int>(rng() % 4));
      return (rng() & 1 ? -1 : 1) * (rng() & 2 ? tiny : huge);
    }
  }
}

}  // namespace plandrix
