#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "plot/canvas.h"

// The plain way to press the plot button, for comparison with the plotter's
// own benchmarks: at every sample the boxes read with strtod and each
// normalized term passed through printf's 15 digits and strtod; a sample whose
// value is not a number leaves a gap. The cubic's is beside the plotter's.
namespace {

using namespace plandrix;

using Boxes = std::array<const char*, 38>;  // Text1 ... Text37 at 1 ... 37

double Plain15(double v) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.15G", v);
  return std::strtod(buf, nullptr);
}

template <class Height>
void Sweep(benchmark::State& state, const Height& height) {
  Canvas canvas;
  SetUpGraph(canvas);
  for (auto _ : state) {
    canvas.ClearPlot();
    for (double x = -8; x <= 8; x += 0.001) {
      const double y = height(x);
      if (std::isfinite(y)) {
        canvas.PlotPoint(x, y);
      } else {
        canvas.BreakRun();
      }
    }
    benchmark::DoNotOptimize(canvas.points().data());
  }
  state.counters["points"] = static_cast<double>(canvas.points().size());
}

double Read(const Boxes& boxes, int n) {
  return std::strtod(boxes[static_cast<std::size_t>(n)], nullptr);
}

// 1, 1, -3, 0.5, 0, 0: the square root of x - 3, undefined left of 3.
void BM_PlainHalfPower(benchmark::State& state) {
  Boxes b{};
  b[8] = "1", b[9] = "1", b[10] = "-3", b[13] = "0.5", b[11] = "0", b[12] = "0";
  Sweep(state, [&b](double x) {
    const double power = Plain15(Read(b, 8) * std::pow(Read(b, 9) * x + Read(b, 10), Read(b, 13)));
    return power + Plain15(Read(b, 11) * x + Read(b, 12));
  });
}
BENCHMARK(BM_PlainHalfPower)->Unit(benchmark::kMicrosecond);

// 2·|(x - 3)^-1| + 0.5·x - 1.
void BM_PlainRational(benchmark::State& state) {
  Boxes b{};
  b[14] = "2", b[15] = "1", b[16] = "-3", b[19] = "-1", b[17] = "0.5", b[18] = "-1";
  Sweep(state, [&b](double x) {
    const double u = Plain15(Read(b, 15) * x + Read(b, 16));
    const double scaled = std::fabs(std::pow(u, Read(b, 19))) * Read(b, 14);
    return Plain15(scaled + Plain15(Read(b, 17) * x + Read(b, 18)));
  });
}
BENCHMARK(BM_PlainRational)->Unit(benchmark::kMicrosecond);

// |2x - 3| - 5.
void BM_PlainAbsolute(benchmark::State& state) {
  Boxes b{};
  b[1] = "1", b[2] = "2", b[3] = "-3", b[4] = "0", b[5] = "5";
  Sweep(state, [&b](double x) {
    const double left = Plain15(Read(b, 1) * std::fabs(Plain15(x * Read(b, 2)) + Read(b, 3)));
    return left - Plain15(x * Read(b, 4) + Read(b, 5));
  });
}
BENCHMARK(BM_PlainAbsolute)->Unit(benchmark::kMicrosecond);

}  // namespace
