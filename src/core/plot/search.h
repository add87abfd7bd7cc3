#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "numtext/bits.h"
#include "numtext/checked.h"

// The searches that refine the marks, to the last bit of x.
namespace plandrix {

// A double's place among all doubles in increasing order (both zeros at
// 0), and back: halving these places reaches neighbouring doubles in at most
// 64 steps, also near 0, where halving the values would take over a
// thousand.
inline std::int64_t Place(double x) {
  const auto bits = static_cast<std::int64_t>(BitsOf(x));
  return bits < 0 ? -(bits & std::numeric_limits<std::int64_t>::max()) : bits;
}
inline double AtPlace(std::int64_t place) {
  return place < 0 ? -DoubleOf(static_cast<std::uint64_t>(-place))
                   : DoubleOf(static_cast<std::uint64_t>(place));
}

// Narrows [lo, hi] to neighbouring doubles, keeping inside(lo) false and
// inside(hi) true (or the reverse, as they start).
template <class Inside>
std::pair<double, double> Bisect(double lo, double hi, const Inside& inside) {
  const bool at_lo = inside(lo);
  std::int64_t low = Place(lo), high = Place(hi);
  while (high - low > 1) {
    const auto half = static_cast<std::int64_t>(
        (static_cast<std::uint64_t>(high) - static_cast<std::uint64_t>(low)) / 2);
    const std::int64_t mid = low + half;
    (inside(AtPlace(mid)) == at_lo ? low : high) = mid;
  }
  return {AtPlace(low), AtPlace(high)};
}

// The x of [lo, hi] where |f| is least (or most), by golden sections; stops
// at the first x where f (x to Checked) is undefined, and returns it.
struct Extreme {
  double x;
  Checked y;
};
template <class F>
Extreme Golden(const F& f, double lo, double hi, bool most) {
  constexpr double kPart = 0.6180339887498949;
  const auto better = [most](double a, double b) { return most ? a > b : a < b; };
  double x1 = hi - kPart * (hi - lo), x2 = lo + kPart * (hi - lo);
  Checked y1 = f(x1), y2 = f(x2);
  for (int i = 0; i < 200; ++i) {
    if (!y1.ok()) return {x1, y1};
    if (!y2.ok()) return {x2, y2};
    if (!(x1 > lo && x2 > x1 && hi > x2)) break;
    if (better(std::abs(y1.value()), std::abs(y2.value()))) {
      hi = x2;
      x2 = x1;
      y2 = y1;
      x1 = hi - kPart * (hi - lo);
      y1 = f(x1);
    } else {
      lo = x1;
      x1 = x2;
      y1 = y2;
      x2 = lo + kPart * (hi - lo);
      y2 = f(x2);
    }
  }
  return better(std::abs(y1.value()), std::abs(y2.value())) ? Extreme{x1, y1} : Extreme{x2, y2};
}

}  // namespace plandrix
