#include "plot/plotter.h"

#include <cmath>

#include "numtext/arith.h"
#include "numtext/numtext.h"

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
Checked Power(Checked base, Checked exponent) { return Lift<TryPow>(base, exponent); }

Checked AbsOf(Checked a) { return a.ok() ? Checked(std::fabs(a.value())) : a; }

// The pass through the 15-digit text.
Checked Norm(Checked a) { return a.ok() ? TryNormalize(a.value()) : a; }

template <class Height>
void Sweep(Canvas& canvas, const Height& height) {
  // The step is added to the running x, so the last sample lies just above
  // 7.999 and there is none at 8.
  for (double x = -8; x <= 8; x += 0.001) {
    Checked y = height(x);
    if (y.ok()) {
      canvas.PlotPoint(x, y.value());
    } else {
      canvas.BreakRun();
    }
  }
}

// y = a·(b·x + c)^n + d·x + e. The coefficients are copied, so that the
// sampling keeps them in registers.
void PlotPowerOfLinear(const Coefficients& k, Canvas& canvas) {
  const double a = k.a, b = k.b, c = k.c, d = k.d, e = k.e, n = k.n;
  Sweep(canvas, [&](double x) {
    Checked power = Norm(Times(a, Power(Plus(Times(b, x), c), n)));
    if (!power.ok()) return power;
    return Plus(power, Norm(Plus(Times(d, x), e)));
  });
}

// y = |u^n|·a + d·x + e with u = b·x + c.
void PlotAbsolutePower(const Coefficients& k, Canvas& canvas) {
  const double a = k.a, b = k.b, c = k.c, d = k.d, e = k.e, n = k.n;
  Sweep(canvas, [&](double x) {
    Checked scaled = Times(AbsOf(Power(Norm(Plus(Times(b, x), c)), n)), a);
    if (!scaled.ok()) return scaled;
    return Norm(Plus(scaled, Norm(Plus(Times(d, x), e))));
  });
}

// y = a·|b·x + c| − (d·x + e): the two sides of the absolute-value equation,
// so its roots are where the curve crosses the x axis.
void PlotAbsoluteEquation(const Coefficients& k, Canvas& canvas) {
  const double a = k.a, b = k.b, c = k.c, d = k.d, e = k.e;
  Sweep(canvas, [&](double x) {
    Checked left = Norm(Times(a, AbsOf(Plus(Norm(Times(x, b)), c))));
    if (!left.ok()) return left;
    return Minus(left, Norm(Plus(Times(x, d), e)));
  });
}

}  // namespace

std::string_view CurveKindName(CurveKind kind) {
  switch (kind) {
    case CurveKind::Unset:
      return "";
    case CurveKind::Inert:
      return "x";
    case CurveKind::PowerOfLinear:
      return "x^2";
    case CurveKind::AbsolutePower:
      return "1/absx";
    case CurveKind::AbsoluteEquation:
      return "absx";
  }
  return "";
}

// Never inlined: with the browser build's exceptions, a call that may throw
// inside a function that has a handler or a destructor to run becomes a call
// through JavaScript, and the sampling loop, inlined into such a caller,
// would make three of those per sample.
[[gnu::noinline]] void PlotCurve(CurveKind kind, const Coefficients& coefficients, Canvas& canvas) {
  canvas.ClearPlot();
  switch (kind) {
    case CurveKind::PowerOfLinear:
      return PlotPowerOfLinear(coefficients, canvas);
    case CurveKind::AbsolutePower:
      return PlotAbsolutePower(coefficients, canvas);
    case CurveKind::AbsoluteEquation:
      return PlotAbsoluteEquation(coefficients, canvas);
    case CurveKind::Unset:
    case CurveKind::Inert:
      return;
  }
}

}  // namespace plandrix
