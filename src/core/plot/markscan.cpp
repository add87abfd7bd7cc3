#include "plot/markscan.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "numtext/numtext.h"
#include "plot/closedform.h"
#include "plot/search.h"

namespace plandrix {
namespace {

// How much |y| must grow, narrowed from the samples to the last bits of x,
// for the curve to be taken as running off to infinity there.
constexpr double kGrowing = 1e3;
// Marks of one kind closer than half a sample step are one mark, found twice
// (a pole is both a sign change and a peak of |y|).
constexpr double kSame = 0.0005;

// The formula of a curve, counting its evaluations.
struct Formula {
  CurveKind kind;
  const Coefficients& k;
  long& evaluations;
  Checked operator()(double x) const {
    ++evaluations;
    return Height(kind, k, x);
  }
  // y at x, whether it is 0 within the rounding of its terms, and their size.
  struct Value {
    Checked y;
    bool zero;
    double size;
  };
  Value At(double x) const {
    ++evaluations;
    double size = 0;
    const Checked y = Height(kind, k, x, size);
    return {y, y.ok() && MarkScanner::IsZero(y.value(), size), size};
  }
  bool Zero(double x) const { return At(x).zero; }
  bool Overflows(double x) const {
    const Checked y = (*this)(x);
    return !y.ok() && y.fault() == ErrorKind::Overflow;
  }
};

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
// Larger, or too large for a double, or where the formula divides by zero,
// for a pole; against an x where the value is only too large, one where it
// divides by zero. An x beyond the formula's domain is not higher: a pole at
// the edge of a gap stays at the edge ((11x - 0.1)^-0.5 at 0.00909090909090909,
// not 0.009090909).
bool Higher(const Checked& y, const Checked& than) {
  const bool divides = !y.ok() && y.fault() == ErrorKind::DivisionByZero;
  if (!than.ok()) return divides;
  if (!y.ok()) return divides || y.fault() == ErrorKind::Overflow;
  return std::abs(y.value()) >= std::abs(than.value());
}

bool Grows(double narrowed, double size) { return narrowed > kGrowing * std::max(1.0, size); }

// The samples' range and step.
constexpr double kRange = 8, kStep = 0.001;

// The marks in increasing x, each once: marks of one kind closer than kSame
// are one found twice.
Marks InOrder(Marks marks) {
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

}  // namespace

// Refines each lead on the formula into the marks it holds.
class MarkScanner::Refinery {
 public:
  Refinery(const Formula& f, const std::vector<double>& exact, Marks& marks)
      : f_(f), exact_(exact), marks_(marks) {}

  void Refine(const Candidate& c) {
    switch (c.lead) {
      case Lead::Crossing:
        return Crossing(c);
      case Lead::ZeroStarts:
      case Lead::ZeroEnds:
        return StretchEnd(c);
      case Lead::Zeros:
        return Middle(c.from, c.at, c.to);
      case Lead::Gap:
        return Gap(c);
      case Lead::Dip:
        return Dip(c);
      case Lead::Peak:
        return Peak(c);
    }
  }

  // The range's end, which the running x of the samples stops short of, as
  // the sample after the last: a root at it or between the two, or a pole
  // at it where the formula divides by zero there and |y| rises toward it,
  // as the first sample finds at the range's start.
  void LastStep(double last, double y, bool rising) {
    const Formula::Value end = f_.At(kRange);
    if (!end.y.ok()) {
      if (rising && end.y.fault() == ErrorKind::DivisionByZero) Pole(kRange, last, kRange);
      return;
    }
    if (end.zero) return StretchEnd({Lead::ZeroStarts, last, kRange, 0});
    if ((y < 0) != (end.y.value() < 0)) {
      Crossing({Lead::Crossing, last, kRange, std::min(std::abs(y), std::abs(end.y.value()))});
    }
  }

 private:
  // + 0.0: a mark at -0 is written at 0.
  void Root(double x, double lo, double hi) {
    marks_.push_back({MarkKind::Root, Tidy(f_, Exact(x, lo, hi), lo, hi, Lower) + 0.0, 0});
  }
  // Of x and the closed-form roots within [lo, hi], the one where the
  // formula is nearest 0, a closed-form one where tied: the root of the
  // numbers as typed, where rounding leaves a stretch of zeros round it
  // (-2(-2x + 0.7)^-1 + 3 is 0 on a hundred doubles round 1/60).
  double Exact(double x, double lo, double hi) const {
    double best = x;
    Checked at_best = f_(x);
    for (const double root : exact_) {
      if (root < lo || root > hi || root == best) continue;
      const Checked y = f_(root);
      if (!Lower(y, at_best)) continue;
      best = root;
      at_best = y;
    }
    return best;
  }
  void Pole(double x, double lo, double hi) {
    marks_.push_back({MarkKind::Pole, Tidy(f_, x, lo, hi, Higher) + 0.0, 0});
  }

  // The middle of the stretch around at that rounds to 0, which holds one root.
  void Middle(double from, double at, double to) {
    const auto zero = [this](double x) { return f_.Zero(x); };
    const double first = Bisect(from, at, zero).second;
    const double last = Bisect(at, to, zero).first;
    Root(first + (last - first) / 2, from, to);
  }

  // A sign change between defined x: a root, or a pole where |y| grows as
  // the bisection narrows it or the formula is undefined.
  void Crossing(const Candidate& c) {
    const bool negative_at_from = f_(c.from).value() < 0;
    std::optional<double> zero_at;
    const auto [lo, hi] = Bisect(c.from, c.to, [&](double x) {
      const Formula::Value at = f_.At(x);
      if (at.zero) zero_at = x;
      // An undefined x or a 0 counts as the far side.
      return !at.y.ok() || at.zero || (at.y.value() < 0) != negative_at_from;
    });
    if (zero_at) return Middle(c.from, *zero_at, c.to);
    const double ylo = std::abs(f_(lo).value());
    const Checked at_hi = f_(hi);
    if (!at_hi.ok()) return Pole(hi, c.from, c.to);
    const double yhi = std::abs(at_hi.value());
    if (Grows(std::min(ylo, yhi), c.size)) return Pole(ylo > yhi ? lo : hi, c.from, c.to);
    Root(yhi <= ylo ? hi : lo, c.from, c.to);
  }

  // The end of a stretch on the axis that runs to an end of the range: the
  // first (or last) x where the formula gives 0.
  void StretchEnd(const Candidate& c) {
    const bool starts = c.lead == Lead::ZeroStarts;
    const double zero = starts ? c.to : c.from;  // the sample on the stretch
    if (f_.At(zero).size == 0) return AtRangeEnd(zero, starts ? kRange : -kRange);
    const auto [lo, hi] = Bisect(c.from, c.to, [this](double x) { return f_.Zero(x); });
    Root(starts ? hi : lo, c.from, c.to);
  }

  // Zeros where every term is 0, from the sample zero to the range's end:
  // no stretch on the axis but an underflow (x^-1000 far from its pole),
  // which has no root, unless the formula has one in closed form among them:
  // x + 8 is 0 at -8 alone, (x - 8)^1000 from 7.5 on. Every term is 0 only
  // where d = e = 0, and there the closed form exists. The root is the one
  // as typed, not tidied along zeros that only underflow.
  void AtRangeEnd(double zero, double end) {
    const double from = std::min(zero, end), to = std::max(zero, end);
    for (const double root : exact_) {
      if (root >= from && root <= to) return Root(root, root, root);
    }
  }

  // Where the curve begins or ends: a pole where the formula beyond divides
  // by zero or overflows toward one, or where |y| grows toward the edge; a
  // root where the curve is 0 at the edge, or where its sign changes between
  // the edge and the sample beside it.
  void Gap(const Candidate& c) {
    const auto [lo, hi] = Bisect(c.from, c.to, [this](double x) { return f_(x).ok(); });
    const bool opens = f_(hi).ok();  // the curve begins after the gap
    const double inside = opens ? hi : lo, outside = opens ? lo : hi;
    const ErrorKind why = f_(outside).fault();
    if (why == ErrorKind::DivisionByZero) Pole(outside, c.from, c.to);
    if (why == ErrorKind::Overflow) PoleBeyondOverflow(c, outside, opens ? -1 : 1);
    const Formula::Value edge = f_.At(inside);
    const Checked y = edge.y;
    if (edge.zero) return Root(inside, c.from, c.to);
    const bool elsewhere = why != ErrorKind::DivisionByZero && why != ErrorKind::Overflow;
    if (elsewhere && Grows(std::abs(y.value()), c.size)) Pole(inside, c.from, c.to);
    const double sample = opens ? c.to : c.from;
    const double beside = f_(sample).value();
    if ((y.value() < 0 && beside > 0) || (y.value() > 0 && beside < 0)) {
      const double size = std::min(std::abs(y.value()), std::abs(beside));
      Crossing({Lead::Crossing, std::min(inside, sample), std::max(inside, sample), size});
    }
  }

  // Beyond an edge where the formula overflows, in the direction away: the
  // overflow ends at a division by zero or where the base changes sign
  // (x^-1.5 beside 0), and the pole is there; or at a defined value again,
  // and it lies round a pole, at its middle (x^-1000); or it runs off the
  // range with no pole (x^1000000).
  void PoleBeyondOverflow(const Candidate& c, double edge, double away) {
    double last = edge, next = edge;
    for (double step = kStep;; step *= 2) {
      next = std::clamp(edge + away * step, -kRange, kRange);
      if (!f_.Overflows(next)) break;
      if (next == -kRange || next == kRange) return;
      last = next;
    }
    const auto overflows = [this](double x) { return f_.Overflows(x); };
    const auto [lo, hi] = Bisect(std::min(last, next), std::max(last, next), overflows);
    const double end = away > 0 ? lo : hi, beyond = away > 0 ? hi : lo;
    const Checked at_beyond = f_(beyond);
    if (at_beyond.ok()) {
      const double from = std::min(edge, end), to = std::max(edge, end);
      return Pole(from + (to - from) / 2, from, to);
    }
    // Tidied within the gap's samples as well: (0.5x)^-1.5 divides by zero
    // at 0 and at the least double, whose half rounds to 0.
    const double at = at_beyond.fault() == ErrorKind::DivisionByZero ? beyond : end;
    Pole(at, std::min({c.from, edge, beyond}), std::max({c.to, edge, beyond}));
  }

  // |y| falls to a least value: a root where it touches the axis, 0 within
  // the rounding of its terms or of the neighbouring samples' heights.
  void Dip(const Candidate& c) {
    const Extreme least = Golden(f_, c.from, c.to, false);
    if (!least.y.ok()) return;
    if (!f_.Zero(least.x) && !MarkScanner::IsZero(least.y.value(), c.size)) return;
    Root(least.x, c.from, c.to);
  }

  // |y| rises to a greatest value: a pole where the formula is undefined
  // there or |y| grows far above what it is halfway to the samples around.
  void Peak(const Candidate& c) {
    const Extreme most = Golden(f_, c.from, c.to, true);
    if (most.y.ok() && !Grows(std::abs(most.y.value()), Beside(most.x, c))) return;
    Pole(most.x, c.from, c.to);
  }

  // The smaller |y| halfway from x to each of c's samples: what a pole at x
  // grows from, which the middle sample does not show when it lies next to
  // the pole (|1/(x + 6)| has a sample 1e-13 from it).
  double Beside(double x, const Candidate& c) const {
    double least = 0;
    bool any = false;
    for (const double end : {c.from, c.to}) {
      const Checked y = f_(x + (end - x) / 2);
      if (!y.ok()) continue;
      least = any ? std::min(least, std::abs(y.value())) : std::abs(y.value());
      any = true;
    }
    return least;
  }

  const Formula& f_;
  const std::vector<double>& exact_;  // the roots in closed form
  Marks& marks_;
};

Marks MarkScanner::Refine(CurveKind kind, const Coefficients& coefficients,
                          long* evaluations) const {
  long count = 0;
  const Formula f{kind, coefficients, count};
  Marks marks;
  const std::vector<double> exact = ClosedFormRoots(kind, coefficients);
  Refinery refinery(f, exact, marks);
  for (const Candidate& c : candidates_) refinery.Refine(c);
  // Zeros from the curve that run to the end of the range: a stretch on the
  // axis, whose root is where it begins.
  if (zeros_ == ZerosFrom::Curve) {
    refinery.Refine({Lead::ZeroStarts, zeros_from_, zeros_at_, 0});
  } else if (seen_ > 0 && last_.ok && last_.y != 0) {
    const bool rising = seen_ >= 2 && before_.ok && std::abs(last_.y) > std::abs(before_.y);
    refinery.LastStep(last_.x, last_.y, rising);
  }
  if (const Checked y = f(0); y.ok()) marks.push_back({MarkKind::Intercept, 0, y.value()});
  if (evaluations) *evaluations += count;
  return InOrder(std::move(marks));
}

}  // namespace plandrix
