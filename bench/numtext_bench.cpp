#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

#include "loaded_window.h"
#include "numtext/numtext.h"

namespace {

using namespace plandrix;

// The same mixed magnitudes for both ways of rounding to 15 digits.
const std::vector<double>& Values() {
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

void BM_Normalize(benchmark::State& state) {
  const auto& values = Values();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Normalize(values[i++ & 4095]));
  }
}
BENCHMARK(BM_Normalize);

// The plain C way: printf to 15 digits, trim the blanks, read back with strtod.
void BM_SnprintfStrtod(benchmark::State& state) {
  const auto& values = Values();
  std::size_t i = 0;
  char buf[40];
  for (auto _ : state) {
    std::snprintf(buf, sizeof buf, "%.15G", values[i++ & 4095]);
    char* start = buf;
    while (*start == ' ') ++start;
    benchmark::DoNotOptimize(std::strtod(start, nullptr));
  }
}
BENCHMARK(BM_SnprintfStrtod);

void BM_Command1Press(benchmark::State& state) {
  bench::LoadedWindow loaded;
  frmPlandrix& window = loaded.window;
  const char* coefficients[] = {"1", "2", "-3", "0", "5"};
  for (int n = 1; n <= 5; ++n) window.SetText(TextBox(n), coefficients[n - 1]);
  for (auto _ : state) {
    window.Raise("Command1", Event::Click);
    benchmark::DoNotOptimize(window.Text(TextBox(6)).data());
  }
}
BENCHMARK(BM_Command1Press);

}  // namespace
