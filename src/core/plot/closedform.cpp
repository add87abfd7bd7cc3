#include "plot/closedform.h"

#include <boost/multiprecision/cpp_bin_float.hpp>
#include <cmath>
#include <cstdint>

#include "numtext/numtext.h"

namespace plandrix {
namespace {

using Wide = boost::multiprecision::cpp_bin_float_50;

// A coefficient as its box's 15-digit text gives it: 0.7, not the double
// nearest it.
Wide Typed(double v) { return Wide(ToText(v)); }

// w rounded to the nearest double by hand: Boost's own conversion goes
// through long double, which each build's C library rounds its own way.
double Nearest(const Wide& w) {
  if (w == 0) return 0;
  int exp = 0;
  const Wide scaled = ldexp(frexp(abs(w), &exp), 53);  // in [2^52, 2^53)
  const Wide whole = floor(scaled);
  auto digits = whole.convert_to<std::uint64_t>();
  const Wide rest = scaled - whole;
  if (rest > 0.5 || (rest == 0.5 && digits % 2 == 1)) ++digits;
  const double x = std::ldexp(static_cast<double>(digits), exp - 53);
  return w < 0 ? -x : x;
}

// The x where b·x + c = u, for each u.
std::vector<double> Where(const std::vector<Wide>& us, const Wide& b, const Wide& c) {
  std::vector<double> xs;
  if (b == 0) return xs;
  for (const Wide& u : us) xs.push_back(Nearest((u - c) / b));
  return xs;
}

// The u with |u|^n = q (any sign of u where u^n is defined for it), or with
// u^n = q where signed.
std::vector<Wide> Bases(const Wide& q, double n, bool signed_power) {
  const bool whole = std::trunc(n) == n;
  const bool odd = whole && std::fmod(std::fabs(n), 2) == 1;
  if (q == 0) return n > 0 ? std::vector<Wide>{Wide(0)} : std::vector<Wide>{};
  if (signed_power && odd) {
    const Wide u = pow(abs(q), 1 / Wide(ToText(n)));
    return {q < 0 ? Wide(-u) : u};
  }
  if (q < 0) return {};
  const Wide u = pow(q, 1 / Wide(ToText(n)));
  if (!whole) return {u};
  return {u, Wide(-u)};
}

}  // namespace

std::vector<double> ClosedFormRoots(CurveKind kind, const Coefficients& k) {
  const bool power = kind == CurveKind::PowerOfLinear;
  if (!power && kind != CurveKind::AbsolutePower) return {};
  const Wide a = Typed(k.a), b = Typed(k.b), c = Typed(k.c), d = Typed(k.d), e = Typed(k.e);
  // A straight line A·x + B.
  const auto line = [](const Wide& slope, const Wide& at0) {
    return slope == 0 ? std::vector<double>{} : std::vector<double>{Nearest(-at0 / slope)};
  };
  if (a == 0) return line(d, e);
  if (power && k.n == 1) return line(a * b + d, a * c + e);
  if (d != 0 || k.n == 0) return {};
  return Where(Bases(-e / a, k.n, power), b, c);
}

}  // namespace plandrix
