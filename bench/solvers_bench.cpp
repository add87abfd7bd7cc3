#include <benchmark/benchmark.h>

#include <span>
#include <string_view>

#include "loaded_window.h"

namespace {

using namespace plandrix;

// One press of a solver's button on a loaded window, boxes first..first+n-1
// holding texts.
void Press(benchmark::State& state, Control button, int first, std::span<const char* const> texts,
           int result) {
  bench::LoadedWindow loaded;
  frmPlandrix& window = loaded.window;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    window.SetText(TextBox(first + static_cast<int>(i)), texts[i]);
  }
  for (auto _ : state) {
    window.Raise(button, Event::Click);
    benchmark::DoNotOptimize(window.Text(TextBox(result)).data());
  }
}

// 2^(1·x + 0)·1 = 8^(0·x + 1)·1
void BM_Command5Press(benchmark::State& state) {
  static constexpr const char* kBoxes[] = {"2", "1", "0", "1", "8", "0", "1", "1"};
  Press(state, Control::Command5, 20, kBoxes, 28);
}
BENCHMARK(BM_Command5Press);

// 2^x = 3: a ratio of logarithms, rounded once its digits are certain
void BM_Command5PressRatio(benchmark::State& state) {
  static constexpr const char* kBoxes[] = {"2", "1", "0", "1", "3", "0", "1", "1"};
  Press(state, Control::Command5, 20, kBoxes, 28);
}
BENCHMARK(BM_Command5PressRatio);

// 10^(-6x)·7 = 8^(-7x + 7)·7: both sides move, so the check's value is
// evaluated too
void BM_Command5PressBothSidesMove(benchmark::State& state) {
  static constexpr const char* kBoxes[] = {"10", "-6", "0", "7", "8", "-7", "7", "7"};
  Press(state, Control::Command5, 20, kBoxes, 28);
}
BENCHMARK(BM_Command5PressBothSidesMove);

// log10(-x + 5) + log10(x) = log10(4), both roots kept
void BM_Command6Press(benchmark::State& state) {
  static constexpr const char* kBoxes[] = {"-1", "5", "1", "0", "10", "", "10", "4"};
  Press(state, Control::Command6, 29, kBoxes, 37);
}
BENCHMARK(BM_Command6Press);

// The exact paths. 0.9|-3.5x - 2| = -3.15x - 1.8: rational roots and bounds.
void BM_Command1PressExact(benchmark::State& state) {
  static constexpr const char* kBoxes[] = {"0.9", "-3.5", "-2", "-3.15", "-1.8"};
  Press(state, Control::Command1, 1, kBoxes, 7);
}
BENCHMARK(BM_Command1PressExact);

// log10(x) + log10(x + 1) = log10(3): the roots (-1 ± √13)/2, quadratic surds
void BM_Command6PressSurd(benchmark::State& state) {
  static constexpr const char* kBoxes[] = {"1", "0", "1", "1", "10", "", "10", "3"};
  Press(state, Control::Command6, 29, kBoxes, 28);
}
BENCHMARK(BM_Command6PressSurd);

// log0.1(-x - 1.5) + log0.1(-x - 1.5) = log1.5(1000): a transcendental right
// side, each quantity evaluated until its digits are certain
void BM_Command6PressTranscendental(benchmark::State& state) {
  static constexpr const char* kBoxes[] = {"-1", "-1.5", "-1", "-1.5", "0.1", "", "1.5", "1000"};
  Press(state, Control::Command6, 29, kBoxes, 37);
}
BENCHMARK(BM_Command6PressTranscendental);

// log2(3x + 1) + log2(x - 2) = log3(7), the common case of unrelated bases
void BM_Command6PressUnrelatedBases(benchmark::State& state) {
  static constexpr const char* kBoxes[] = {"3", "1", "1", "-2", "2", "", "3", "7"};
  Press(state, Control::Command6, 29, kBoxes, 28);
}
BENCHMARK(BM_Command6PressUnrelatedBases);

}  // namespace
