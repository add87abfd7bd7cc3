#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "loaded_window.h"
#include "numtext/normalize.h"
#include "numtext/numtext.h"

namespace {

using namespace plandrix;

using Values = const std::vector<double>& (*)();

// Mixed magnitudes, the same for every way of rounding to 15 digits.
const std::vector<double>& Mixed() {
  static const std::vector<double> values = [] {
    std::mt19937_64 rng(7);
    std::uniform_real_distribution<double> mantissa(-10, 10);
    std::uniform_int_distribution<int> exponent(-12, 12);
    std::vector<double> v(4096);
    for (double& x : v) x = mantissa(rng) * std::pow(10.0, exponent(rng));
    return v;
  }();
  return values;
}

// The two terms that a press of the cubic (x - 3)^3 normalizes at each of its
// 16,000 samples: (x - 3)^3 and 0·x + 0.
const std::vector<double>& CubicTerms() {
  static const std::vector<double> values = [] {
    std::vector<double> v;
    for (double x = -8; x <= 8; x += 0.001) {
      v.push_back(1 * std::pow(1 * x + -3, 3));
      v.push_back(0 * x + 0);
    }
    return v;
  }();
  return values;
}

// Rounds the values one per iteration, in turn. The counter gives the share
// that Normalize rounds by arithmetic, without the text.
template <class Round>
void RoundEach(benchmark::State& state, const std::vector<double>& values, Round round) {
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(round(values[i]));
    if (++i == values.size()) i = 0;
  }
  std::size_t exact = 0;
  for (double x : values) exact += NormalizeExactly(x).has_value() ? 1 : 0;
  state.counters["exact_percent"] =
      100.0 * static_cast<double>(exact) / static_cast<double>(values.size());
}

void BM_Normalize(benchmark::State& state, Values values) {
  RoundEach(state, values(), [](double x) { return Normalize(x); });
}
BENCHMARK_CAPTURE(BM_Normalize, mixed, &Mixed);
BENCHMARK_CAPTURE(BM_Normalize, cubic, &CubicTerms);

// The text road alone: ToText's digits read back.
void BM_NormalizeByText(benchmark::State& state, Values values) {
  RoundEach(state, values(), [](double x) { return NormalizeByText(x).value(); });
}
BENCHMARK_CAPTURE(BM_NormalizeByText, mixed, &Mixed);
BENCHMARK_CAPTURE(BM_NormalizeByText, cubic, &CubicTerms);

// The plain C way: printf to 15 digits, trim the blanks, read back with strtod.
void BM_SnprintfStrtod(benchmark::State& state, Values values) {
  RoundEach(state, values(), [](double x) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.15G", x);
    char* start = buf;
    while (*start == ' ') ++start;
    return std::strtod(start, nullptr);
  });
}
BENCHMARK_CAPTURE(BM_SnprintfStrtod, mixed, &Mixed);
BENCHMARK_CAPTURE(BM_SnprintfStrtod, cubic, &CubicTerms);

void BM_Command1Press(benchmark::State& state) {
  bench::LoadedWindow loaded;
  frmPlandrix& window = loaded.window;
  const char* coefficients[] = {"1", "2", "-3", "0", "5"};
  for (int n = 1; n <= 5; ++n) window.SetText(TextBox(n), coefficients[n - 1]);
  for (auto _ : state) {
    window.Raise(Control::Command1, Event::Click);
    benchmark::DoNotOptimize(window.Text(TextBox(6)).data());
  }
}
BENCHMARK(BM_Command1Press);

}  // namespace
