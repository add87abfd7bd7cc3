#include "plot/plotter.h"

#include <cmath>
#include <string>

#include "numtext/arith.h"
#include "numtext/boxread.h"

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

std::string BoxName(int n) { return "Text" + std::to_string(n); }

// A box is read once per press: its text cannot change while the press runs,
// so reading it at every sample would give the same number every time. When
// it cannot be read, every sample would fail, so the press ends here.
double Strict(const BoxTextOf& text, int n) { return ReadNumber(BoxName(n), text(n)); }

double Lenient(const BoxTextOf& text, int n) { return ReadLenient(BoxName(n), text(n)); }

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

// y = a·(b·x + c)^n + d·x + e, from Text8, Text9, Text10, Text13, Text11, Text12.
void PlotPowerOfLinear(const BoxTextOf& text, Canvas& canvas) {
  const double a = Strict(text, 8);
  const double b = Strict(text, 9);
  const double c = Strict(text, 10);
  const double n = Strict(text, 13);
  const double d = Strict(text, 11);
  const double e = Strict(text, 12);
  Sweep(canvas, [&](double x) {
    Checked power = Norm(Times(a, Power(Plus(Times(b, x), c), n)));
    if (!power.ok()) return power;
    return Plus(power, Norm(Plus(Times(d, x), e)));
  });
}

// y = |u^n|·a + d·x + e with u = b·x + c, from Text15, Text16, Text19,
// Text14, Text17, Text18.
void PlotAbsolutePower(const BoxTextOf& text, Canvas& canvas) {
  const double b = Strict(text, 15);
  const double c = Strict(text, 16);
  const double n = Strict(text, 19);
  const double a = Strict(text, 14);
  const double d = Strict(text, 17);
  const double e = Strict(text, 18);
  Sweep(canvas, [&](double x) {
    Checked scaled = Times(AbsOf(Power(Norm(Plus(Times(b, x), c)), n)), a);
    if (!scaled.ok()) return scaled;
    return Norm(Plus(scaled, Norm(Plus(Times(d, x), e))));
  });
}

// y = a·|b·x + c| − (d·x + e), from Text1 ... Text5: the two sides of the
// absolute-value equation, so its roots are where the curve crosses the x
// axis. c is read leniently, so an empty Text3 counts as 0.
void PlotAbsoluteEquation(const BoxTextOf& text, Canvas& canvas) {
  const double a = Strict(text, 1);
  const double b = Strict(text, 2);
  const double c = Lenient(text, 3);
  const double d = Strict(text, 4);
  const double e = Strict(text, 5);
  Sweep(canvas, [&](double x) {
    Checked left = Norm(Times(a, AbsOf(Plus(Norm(Times(x, b)), c))));
    if (!left.ok()) return left;
    return Minus(left, Norm(Plus(Times(x, d), e)));
  });
}

}  // namespace

void PlotCurve(std::string_view curve_kind, const BoxTextOf& text, Canvas& canvas) {
  canvas.ClearPlot();
  if (curve_kind == "x^2") {
    PlotPowerOfLinear(text, canvas);
  } else if (curve_kind == "1/absx") {
    PlotAbsolutePower(text, canvas);
  } else if (curve_kind == "absx") {
    PlotAbsoluteEquation(text, canvas);
  }
}

}  // namespace plandrix
