#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

#include "loaded_window.h"

// The start-up of the window model, and every press through its event table
// that the other benchmark files do not time already.
namespace {

using namespace plandrix;

void BM_StartUp(benchmark::State& state) {
  for (auto _ : state) {
    FakePlatform platform;
    platform.record = false;
    frmPlandrix window(platform);
    window.Raise(Control::frmPlandrix, Event::Load);
    benchmark::DoNotOptimize(window.curve_kind());
  }
}
BENCHMARK(BM_StartUp);

using Typing = std::vector<std::pair<int, std::string>>;

// Presses control on a loaded window whose boxes hold typing, after choosing
// the plot family with mnuFunc menu (0 for none).
void Press(benchmark::State& state, Control control, int menu, const Typing& typing) {
  bench::LoadedWindow loaded;
  frmPlandrix& window = loaded.window;
  if (menu != 0) window.Raise(Control::mnuFunc, Event::Click, menu);
  for (const auto& [n, text] : typing) {
    window.SetText(n == 0 ? Box::txtTop : TextBox(n), text);
  }
  for (auto _ : state) {
    window.Raise(control, Event::Click);
    benchmark::DoNotOptimize(window.canvas().points().data());
  }
  state.counters["points"] = static_cast<double>(window.canvas().points().size());
}

void BM_Command2Press(benchmark::State& state) {
  Typing typing;
  for (int n = 1; n <= 37; ++n) typing.emplace_back(n, "12345");
  Press(state, Control::Command2, 0, typing);
}
BENCHMARK(BM_Command2Press);

// Finding an event's operation: a click that no row handles is the longest
// search, through the window's own rows and every panel's presses.
void BM_RaiseUnhandled(benchmark::State& state) {
  bench::LoadedWindow loaded;
  for (auto _ : state) {
    benchmark::DoNotOptimize(loaded.window.Raise(Control::Timer4, Event::Click));
  }
}
BENCHMARK(BM_RaiseUnhandled);

// The same families and coefficients as the plotter's own benchmarks.
const Typing kCubic = {{8, "1"}, {9, "1"}, {10, "-3"}, {13, "3"}, {11, "0"}, {12, "0"}};
const Typing kHalfPower = {{8, "1"}, {9, "1"}, {10, "-3"}, {13, "0.5"}, {11, "0"}, {12, "0"}};
const Typing kRational = {{14, "2"}, {15, "1"}, {16, "-3"}, {19, "-1"}, {17, "0.5"}, {18, "-1"}};
const Typing kAbsolute = {{1, "1"}, {2, "2"}, {3, "-3"}, {4, "0"}, {5, "5"}};

BENCHMARK_CAPTURE(Press, Command4 cubic, Control::Command4, 1, kCubic)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Press, Command4 half power, Control::Command4, 1, kHalfPower)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Press, Command4 rational, Control::Command4, 5, kRational)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Press, Command4 absolute, Control::Command4, 12, kAbsolute)
    ->Unit(benchmark::kMicrosecond);

// cmdFraction on long texts: 5,000 blanks between the parts, and parts of
// 300 digits each.
Typing Blanks() { return {{0, "3" + std::string(5000, ' ') + "1/2"}}; }
Typing LongParts() { return {{0, "1" + std::string(299, '0') + "/3" + std::string(299, '0')}}; }
BENCHMARK_CAPTURE(Press, cmdFraction 5000 blanks, Control::cmdFraction, 0, Blanks());
BENCHMARK_CAPTURE(Press, cmdFraction 300 - digit parts, Control::cmdFraction, 0, LongParts());

}  // namespace
