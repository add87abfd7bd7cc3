#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "plot/power.h"

// The plot's power against the library's, on the bases of a plot's samples
// (x − 3 for x = -8 to 8 in steps of 0.001), the exponent fixed as a plot
// fixes it; 0 for the bases where the power fails.
namespace {

using namespace plandrix;

std::vector<double> Bases() {
  std::vector<double> bases;
  for (double x = -8; x <= 8; x += 0.001) bases.push_back(x - 3);
  return bases;
}

// The exponent as the benchmark's argument in halves: 6 is x^3.
double Exponent(const benchmark::State& state) { return static_cast<double>(state.range(0)) / 2; }

void BM_Power(benchmark::State& state) {
  const std::vector<double> bases = Bases();
  const Power power(Exponent(state));
  for (auto _ : state) {
    double sum = 0;
    for (const double base : bases) {
      const Checked y = power(base);
      sum += y.ok() ? y.value() : 0;
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(bases.size()));
}

void BM_LibraryPow(benchmark::State& state) {
  const std::vector<double> bases = Bases();
  const double n = Exponent(state);
  for (auto _ : state) {
    double sum = 0;
    for (const double base : bases) {
      const double y = std::pow(base, n);
      sum += std::isfinite(y) ? y : 0;
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(bases.size()));
}

// x^2, x^3, x^-1, x^0.5, x^-0.5, x^1.5, x^-2, x^7 and x^100.
#define PLANDRIX_EXPONENTS \
  Arg(4)->Arg(6)->Arg(-2)->Arg(1)->Arg(-1)->Arg(3)->Arg(-4)->Arg(14)->Arg(200)
BENCHMARK(BM_Power)->PLANDRIX_EXPONENTS->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LibraryPow)->PLANDRIX_EXPONENTS->Unit(benchmark::kMicrosecond);
#undef PLANDRIX_EXPONENTS

}  // namespace
