#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "controls/controls.h"
#include "panels/lookup.h"
#include "plot/canvas.h"
#include "plot/plotter.h"
#include "plot/values.h"

namespace {

using namespace plandrix;

using Boxes = std::array<std::string, kBoxCount>;

Boxes Typed(std::vector<std::pair<int, std::string>> typing) {
  Boxes boxes;
  for (auto& [n, text] : typing)
    boxes[static_cast<std::size_t>(Index(TextBox(n)))] = std::move(text);
  return boxes;
}

// 1, 1, -3, 3, 0, 0: the cubic (x - 3)^3.
const Boxes kCubic = Typed({{8, "1"}, {9, "1"}, {10, "-3"}, {13, "3"}, {11, "0"}, {12, "0"}});
// The same with exponent 0.5: 11,000 of the 16,000 samples fail.
const Boxes kHalfPower = Typed({{8, "1"}, {9, "1"}, {10, "-3"}, {13, "0.5"}, {11, "0"}, {12, "0"}});
// 2·|(x - 3)^-1| + 0.5·x - 1.
const Boxes kRational =
    Typed({{14, "2"}, {15, "1"}, {16, "-3"}, {19, "-1"}, {17, "0.5"}, {18, "-1"}});
// 1E-12·x + 5: its 15-digit values climb in steps of ten samples each.
const Boxes kStaircase =
    Typed({{8, "0"}, {9, "1"}, {10, "0"}, {13, "1"}, {11, "1E-12"}, {12, "5"}});
// |2x - 3| - 5.
const Boxes kAbsolute = Typed({{1, "1"}, {2, "2"}, {3, "-3"}, {4, "0"}, {5, "5"}});

// The plot button's work: the family's boxes read, then the curve sampled;
// with marks, as the window presses it, its roots, intercept and poles found
// on the way and refined.
void Press(benchmark::State& state, CurveKind kind, const Boxes& boxes, bool with_marks = false) {
  Canvas canvas;
  SetUpGraph(canvas);
  Marks marks;
  for (auto _ : state) {
    PlotFamily(kind, boxes, canvas, with_marks ? &marks : nullptr);
    benchmark::DoNotOptimize(canvas.points().data());
    benchmark::DoNotOptimize(marks.data());
  }
  state.counters["points"] = static_cast<double>(canvas.points().size());
  state.counters["marks"] = static_cast<double>(marks.size());
}

void BM_PlotCubicWithMarks(benchmark::State& state) {
  Press(state, CurveKind::PowerOfLinear, kCubic, true);
}
BENCHMARK(BM_PlotCubicWithMarks)->Unit(benchmark::kMicrosecond);

void BM_PlotHalfPowerWithMarks(benchmark::State& state) {
  Press(state, CurveKind::PowerOfLinear, kHalfPower, true);
}
BENCHMARK(BM_PlotHalfPowerWithMarks)->Unit(benchmark::kMicrosecond);

void BM_PlotRationalWithMarks(benchmark::State& state) {
  Press(state, CurveKind::AbsolutePower, kRational, true);
}
BENCHMARK(BM_PlotRationalWithMarks)->Unit(benchmark::kMicrosecond);

void BM_PlotStaircaseWithMarks(benchmark::State& state) {
  Press(state, CurveKind::PowerOfLinear, kStaircase, true);
}
BENCHMARK(BM_PlotStaircaseWithMarks)->Unit(benchmark::kMicrosecond);

void BM_PlotAbsoluteWithMarks(benchmark::State& state) {
  Press(state, CurveKind::AbsoluteEquation, kAbsolute, true);
}
BENCHMARK(BM_PlotAbsoluteWithMarks)->Unit(benchmark::kMicrosecond);

// A trace move: the pointer's x to the curve's point, the marks looked at
// for one within reach, and the label written.
void BM_TraceMove(benchmark::State& state) {
  Canvas canvas;
  Marks marks;
  const Coefficients k = *PlotFamily(CurveKind::AbsoluteEquation, kAbsolute, canvas, &marks);
  const exactvalue::ExactCoefficients exact =
      ReadExactCoefficients(*FamilyOf(CurveKind::AbsoluteEquation), kAbsolute, k);
  double x = -7.5;
  for (auto _ : state) {
    const std::optional<Traced> point = Trace(CurveKind::AbsoluteEquation, k, marks, x, 0.15);
    std::string label = TraceText(CurveKind::AbsoluteEquation, exact, *point, false);
    benchmark::DoNotOptimize(label.data());
    x = x > 7.5 ? -7.5 : x + 0.037;
  }
}
BENCHMARK(BM_TraceMove)->Unit(benchmark::kMicrosecond);

// The values table in quarters, 65 rows: exact for the cubic, to a chosen
// precision for the half power.
void ValuesTableOf(benchmark::State& state, CurveKind kind, const Boxes& boxes) {
  Canvas canvas;
  const Coefficients k = *PlotFamily(kind, boxes, canvas);
  const exactvalue::ExactCoefficients exact = ReadExactCoefficients(*FamilyOf(kind), boxes, k);
  for (auto _ : state) {
    std::vector<ValueRow> rows = ValuesTable(kind, exact, 0.25, false);
    benchmark::DoNotOptimize(rows.data());
  }
}
BENCHMARK_CAPTURE(ValuesTableOf, cubic, CurveKind::PowerOfLinear, kCubic)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ValuesTableOf, half power, CurveKind::PowerOfLinear, kHalfPower)
    ->Unit(benchmark::kMicrosecond);

void BM_PlotCubic(benchmark::State& state) { Press(state, CurveKind::PowerOfLinear, kCubic); }
BENCHMARK(BM_PlotCubic)->Unit(benchmark::kMicrosecond);

void BM_PlotHalfPower(benchmark::State& state) {
  Press(state, CurveKind::PowerOfLinear, kHalfPower);
}
BENCHMARK(BM_PlotHalfPower)->Unit(benchmark::kMicrosecond);

void BM_PlotRational(benchmark::State& state) { Press(state, CurveKind::AbsolutePower, kRational); }
BENCHMARK(BM_PlotRational)->Unit(benchmark::kMicrosecond);

void BM_PlotAbsolute(benchmark::State& state) {
  Press(state, CurveKind::AbsoluteEquation, kAbsolute);
}
BENCHMARK(BM_PlotAbsolute)->Unit(benchmark::kMicrosecond);

double Plain15(double v) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.15G", v);
  return std::strtod(buf, nullptr);
}

// The same cubic press the plain way: at every sample the six boxes read with
// strtod and both terms passed through printf's 15 digits and strtod.
void BM_PlainCubic(benchmark::State& state) {
  Canvas canvas;
  SetUpGraph(canvas);
  auto read = [](int n) {
    return std::strtod(kCubic[static_cast<std::size_t>(Index(TextBox(n)))].c_str(), nullptr);
  };
  for (auto _ : state) {
    canvas.ClearPlot();
    for (double x = -8; x <= 8; x += 0.001) {
      double a = read(8);
      double b = read(9);
      double c = read(10);
      double n = read(13);
      double power = Plain15(a * std::pow(b * x + c, n));
      double d = read(11);
      double e = read(12);
      canvas.PlotPoint(x, power + Plain15(d * x + e));
    }
    benchmark::DoNotOptimize(canvas.points().data());
  }
  state.counters["points"] = static_cast<double>(canvas.points().size());
}
BENCHMARK(BM_PlainCubic)->Unit(benchmark::kMicrosecond);

}  // namespace
