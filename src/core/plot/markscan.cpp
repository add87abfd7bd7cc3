#include "plot/markscan.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "numtext/bits.h"
#include "numtext/numtext.h"

namespace plandrix {
namespace {

// How much |y| must grow, narrowed from the samples to the last bits of x,
// for the curve to be taken as running off to infinity there.
constexpr double kGrowing = 1e3;
// Marks of one kind closer than half a sample step are one mark, found twice
// (a pole is both a sign change and a peak of |y|).
constexpr double kSame = 0.0005;

struct Formula {
  CurveKind kind;
  const Coefficients& k;
  Checked operator()(double x) const { return Height(kind, k, x); }
  // y at x, and whether it is 0 within the rounding of its terms.
  struct Value {
    Checked y;
    bool zero;
  };
  Value At(double x) const {
    double size = 0;
    const Checked y = Height(kind, k, x, size);
    return {y, y.ok() && MarkScanner::IsZero(y.value(), size)};
  }
  bool Zero(double x) const { return At(x).zero; }
};

// A double's place among all doubles in increasing order (both zeros at
// 0), and back: halving these places reaches neighbouring doubles in at most
// 64 steps, also near 0, where halving the values would take over a
// thousand.
std::int64_t Place(double x) {
  const auto bits = static_cast<std::int64_t>(BitsOf(x));
  return bits < 0 ? -(bits & std::numeric_limits<std::int64_t>::max()) : bits;
}
double AtPlace(std::int64_t place) {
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
// at the first x where f is undefined, and returns it.
struct Extreme {
  double x;
  Checked y;
};
Extreme Golden(const Formula& f, double lo, double hi, bool most) {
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

// A root or pole found by searching, or at the end of a stretch that is 0
// within rounding, may lie a little off the x a pupil would write: of x and
// its forms rounded to 12, 9 and 6 decimals within [lo, hi], the roundest
// where better(y) holds as well as at x.
template <class Better>
double Tidy(const Formula& f, double x, double lo, double hi, const Better& better) {
  double best = x;
  Checked at_best = f(x);
  for (double scale : {1e12, 1e9, 1e6}) {
    const double rounder = std::round(x * scale) / scale;
    if (rounder < lo || rounder > hi) continue;
    const Checked y = f(rounder);
    if (!better(y, at_best)) continue;
    best = rounder;
    at_best = y;
  }
  return best;
}

// Nearer 0, for a root.
bool Lower(const Checked& y, const Checked& than) {
  return y.ok() && (!than.ok() || std::abs(y.value()) <= std::abs(than.value()));
}
// Undefined or larger, for a pole; against an x where the value is only
// too large for a double, one where the formula divides by zero.
bool Higher(const Checked& y, const Checked& than) {
  if (!than.ok()) return y.fault() == ErrorKind::DivisionByZero;
  return !y.ok() || std::abs(y.value()) >= std::abs(than.value());
}

bool Grows(double narrowed, double size) { return narrowed > kGrowing * std::max(1.0, size); }

}  // namespace

Marks MarkScanner::Refine(CurveKind kind, const Coefficients& coefficients) const {
  const Formula f{kind, coefficients};
  const auto root = [&f](double x, double lo, double hi) {
    // + 0.0: a mark at -0 is written at 0.
    return Mark{MarkKind::Root, Tidy(f, x, lo, hi, Lower) + 0.0, 0};
  };
  const auto pole = [&f](double x, double lo, double hi) {
    return Mark{MarkKind::Pole, Tidy(f, x, lo, hi, Higher) + 0.0, 0};
  };
  const auto zero = [&f](double x) { return f.Zero(x); };
  // The middle of the stretch around at that rounds to 0, which holds one root.
  const auto middle = [&](double from, double at, double to) {
    const double first = Bisect(from, at, zero).second;
    const double last = Bisect(at, to, zero).first;
    return root(first + (last - first) / 2, from, to);
  };
  const auto refine = [&](const Candidate& c) -> std::optional<Mark> {
    switch (c.lead) {
      case Lead::Crossing: {
        const bool negative_at_from = f(c.from).value() < 0;
        std::optional<double> undefined, zero_at;
        const auto [lo, hi] = Bisect(c.from, c.to, [&](double x) {
          const auto [y, nought] = f.At(x);
          if (!y.ok()) undefined = x;
          if (nought) zero_at = x;
          // An undefined x or a 0 counts as the far side.
          return !y.ok() || nought || (y.value() < 0) != negative_at_from;
        });
        if (undefined && !zero_at) return pole(*undefined, c.from, c.to);
        if (zero_at) return middle(c.from, *zero_at, c.to);
        const double ylo = std::abs(f(lo).value());
        const Checked at_hi = f(hi);
        if (!at_hi.ok()) return pole(hi, c.from, c.to);
        const double yhi = std::abs(at_hi.value());
        if (Grows(std::min(ylo, yhi), c.size)) return pole(ylo > yhi ? lo : hi, c.from, c.to);
        return root(yhi <= ylo ? hi : lo, c.from, c.to);
      }
      case Lead::ZeroStarts:
      case Lead::ZeroEnds: {
        // The end of a stretch on the axis: the first (or last) x where the
        // formula gives 0.
        const auto [lo, hi] = Bisect(c.from, c.to, zero);
        return root(c.lead == Lead::ZeroStarts ? hi : lo, c.from, c.to);
      }
      case Lead::Zeros:
        return middle(c.from, c.at, c.to);
      case Lead::Gap: {
        const auto defined = [&f](double x) { return f(x).ok(); };
        const auto [lo, hi] = Bisect(c.from, c.to, defined);
        const bool opens = f(hi).ok();  // the curve begins after the gap
        const double inside = opens ? hi : lo, outside = opens ? lo : hi;
        const ErrorKind why = f(outside).fault();
        if (why == ErrorKind::DivisionByZero) return pole(outside, c.from, c.to);
        const auto [y, nought] = f.At(inside);
        if (nought) return root(inside, c.from, c.to);
        // Beyond it the value is only too large for a double: the curve runs
        // on off the float range, toward no vertical asymptote.
        if (why == ErrorKind::Overflow) return std::nullopt;
        if (Grows(std::abs(y.value()), c.size)) return pole(inside, c.from, c.to);
        return std::nullopt;
      }
      case Lead::Dip: {
        const Extreme least = Golden(f, c.from, c.to, false);
        // It touches the axis where |y| falls to 0 within the rounding of
        // its terms, or of the neighbouring samples' heights.
        if (!least.y.ok()) return std::nullopt;
        if (!f.Zero(least.x) && !MarkScanner::IsZero(least.y.value(), c.size)) return std::nullopt;
        return root(least.x, c.from, c.to);
      }
      case Lead::Peak: {
        const Extreme most = Golden(f, c.from, c.to, true);
        if (!most.y.ok() || Grows(std::abs(most.y.value()), c.size)) {
          return pole(most.x, c.from, c.to);
        }
        return std::nullopt;
      }
    }
    return std::nullopt;
  };

  Marks marks;
  for (const Candidate& c : candidates_) {
    if (const std::optional<Mark> mark = refine(c)) marks.push_back(*mark);
  }
  // Zeros from the curve that run to the end of the range: a stretch on the
  // axis, whose root is where it begins.
  if (zeros_ == ZerosFrom::Curve) {
    if (const std::optional<Mark> mark = refine({Lead::ZeroStarts, zeros_from_, zeros_at_, 0})) {
      marks.push_back(*mark);
    }
  }
  if (const Checked y = f(0); y.ok()) marks.push_back({MarkKind::Intercept, 0, y.value()});
  std::stable_sort(marks.begin(), marks.end(),
                   [](const Mark& a, const Mark& b) { return a.x < b.x; });
  Marks kept;
  for (const Mark& mark : marks) {
    const bool again = std::any_of(kept.begin(), kept.end(), [&mark](const Mark& k) {
      return k.kind == mark.kind && std::abs(k.x - mark.x) < kSame;
    });
    if (!again) kept.push_back(mark);
  }
  return kept;
}

}  // namespace plandrix
