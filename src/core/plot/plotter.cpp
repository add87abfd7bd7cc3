#include "plot/plotter.h"

#include <algorithm>
#include <cmath>

#include "numtext/arith.h"
#include "numtext/numtext.h"
#include "plot/markscan.h"
#include "plot/power.h"

namespace plandrix {
namespace {

// The steps of one sample. Each passes on the first failure among its
// operands, so a sample ends at its first failing step without a throw: most
// samples of a press may fail (a square root over -8 to 8), and a thrown
// exception would cost more than the sample itself.
template <Checked (*Step)(double, double)>
Checked Lift(Checked a, Checked b) {
  if (!a.ok()) return a;
  if (!b.ok()) return b;
  return Step(a.value(), b.value());
}

Checked Plus(Checked a, Checked b) { return Lift<TryAdd>(a, b); }
Checked Minus(Checked a, Checked b) { return Lift<TrySub>(a, b); }
Checked Times(Checked a, Checked b) { return Lift<TryMul>(a, b); }
Checked Raise(Checked base, const Power& power) { return base.ok() ? power(base.value()) : base; }

Checked AbsOf(Checked a) { return a.ok() ? Checked(std::fabs(a.value())) : a; }

// The pass through the 15-digit text.
Checked Norm(Checked a) { return a.ok() ? TryNormalize(a.value()) : a; }

double Size(Checked a) { return a.ok() ? std::fabs(a.value()) : 0; }

// Each formula also gives the size of the terms that its last steps add, so
// that the marks can tell a true 0 from what the terms' rounding leaves
// where they cancel. The coefficients are copied, so that the sampling keeps
// them in registers, and the power's kind is decided once for all samples.

// y = a·(b·x + c)^n + d·x + e.
struct PowerOfLinear {
  double a, b, c, d, e;
  Power n;
  explicit PowerOfLinear(const Coefficients& k) : a(k.a), b(k.b), c(k.c), d(k.d), e(k.e), n(k.n) {}
  Checked operator()(double x, double& size) const {
    Checked power = Norm(Times(a, Raise(Plus(Times(b, x), c), n)));
    if (!power.ok()) return power;
    const Checked slope = Times(d, x);
    size = std::max({Size(power), Size(slope), std::fabs(e)});
    return Plus(power, Norm(Plus(slope, e)));
  }
};

// y = |u^n|·a + d·x + e with u = b·x + c.
struct AbsolutePower {
  double a, b, c, d, e;
  Power n;
  explicit AbsolutePower(const Coefficients& k) : a(k.a), b(k.b), c(k.c), d(k.d), e(k.e), n(k.n) {}
  Checked operator()(double x, double& size) const {
    Checked scaled = Times(AbsOf(Raise(Norm(Plus(Times(b, x), c)), n)), a);
    if (!scaled.ok()) return scaled;
    const Checked slope = Times(d, x);
    size = std::max({Size(scaled), Size(slope), std::fabs(e)});
    return Norm(Plus(scaled, Norm(Plus(slope, e))));
  }
};

// y = a·|b·x + c| − (d·x + e): the two sides of the absolute-value equation,
// so its roots are where the curve crosses the x axis.
struct AbsoluteEquation {
  double a, b, c, d, e;
  explicit AbsoluteEquation(const Coefficients& k) : a(k.a), b(k.b), c(k.c), d(k.d), e(k.e) {}
  Checked operator()(double x, double& size) const {
    const Checked inner = Norm(Times(x, b));
    Checked left = Norm(Times(a, AbsOf(Plus(inner, c))));
    if (!left.ok()) return left;
    const Checked slope = Times(x, d);
    size = std::max({Size(left), std::fabs(a) * std::max(Size(inner), std::fabs(c)), Size(slope),
                     std::fabs(e)});
    return Minus(left, Norm(Plus(slope, e)));
  }
};

// Calls f with the formula of kind, or returns fallback for a kind that has none.
template <class F, class R>
R WithFormula(CurveKind kind, const Coefficients& k, const F& f, R fallback) {
  switch (kind) {
    case CurveKind::PowerOfLinear:
      return f(PowerOfLinear(k));
    case CurveKind::AbsolutePower:
      return f(AbsolutePower(k));
    case CurveKind::AbsoluteEquation:
      return f(AbsoluteEquation(k));
    case CurveKind::Unset:
    case CurveKind::Inert:
      break;
  }
  return fallback;
}

// Never inlined either, for the same reason: its caller holds the marks'
// scanner, whose destructor would turn each of the loop's calls into one
// through JavaScript in the browser build.
template <class Height, class Watch>
[[gnu::noinline]] void Sweep(Canvas& canvas, const Height& height, Watch& watch) {
  // The step is added to the running x, so the last sample lies just above
  // 7.999 and there is none at 8.
  for (double x = -8; x <= 8; x += 0.001) {
    double size = 0;
    Checked y = height(x, size);
    watch.See(x, y, size);
    if (y.ok()) {
      canvas.PlotPoint(x, y.value());
    } else {
      canvas.BreakRun();
    }
  }
}

// A plot that looks for no marks.
struct Unwatched {
  void See(double, Checked, double) {}
};

}  // namespace

Checked Height(CurveKind kind, const Coefficients& coefficients, double x, double& size) {
  size = 0;
  return WithFormula(
      kind, coefficients, [x, &size](const auto& height) { return height(x, size); },
      Checked::Failed(ErrorKind::NotANumber));
}

Checked Height(CurveKind kind, const Coefficients& coefficients, double x) {
  double size = 0;
  return Height(kind, coefficients, x, size);
}

// Never inlined: with the browser build's exceptions, a call that may throw
// inside a function that has a handler or a destructor to run becomes a call
// through JavaScript, and the sampling loop, inlined into such a caller,
// would make three of those per sample.
[[gnu::noinline]] void PlotCurve(CurveKind kind, const Coefficients& coefficients, Canvas& canvas,
                                 Marks* marks, long* evaluations) {
  canvas.ClearPlot();
  if (marks) marks->clear();
  WithFormula(
      kind, coefficients,
      [&](const auto& height) {
        if (!marks) {
          Unwatched unwatched;
          Sweep(canvas, height, unwatched);
          return 0;
        }
        MarkScanner scanner;
        Sweep(canvas, height, scanner);
        *marks = scanner.Refine(kind, coefficients, evaluations);
        return 0;
      },
      0);
}

}  // namespace plandrix
