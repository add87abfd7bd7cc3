/*
 * Times button clicks on a loaded window whose top box holds a fixed text. Both benchmark
 * functions forward to one routine that loads the window and fills the box before the timed loop,
 * so only the click and the read of the bottom box are measured.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "loaded_window.h"

namespace {

using namespace plandrix;

// One press of the button on the text in txtTop, through the window's event table.
void Press(benchmark::State& state, Control button, const std::string& typed) {
  bench::LoadedWindow loaded;
  frmPlandrix& window = loaded.window;
  window.SetText(Box::txtTop, typed);
  for (auto _ : state) {
    window.Raise(button, Event::Click);
    benchmark::DoNotOptimize(window.Text(Box::txtBottom).data());
  }
  // The label shows which answer was timed; one shorter than 40 characters is kept whole.
  state.SetLabel(window.Text(Box::txtBottom).substr(0, 40));
}

void BM_cmdDecimal(benchmark::State& state, const std::string& typed) {
  Press(state, Control::cmdDecimal, typed);
}

void BM_cmdFraction(benchmark::State& state, const std::string& typed) {
  Press(state, Control::cmdFraction, typed);
}

// 5,000 digits that never recur: the press ends in an overflow message.
std::string LongExact() {
  std::string s = "0.";
  // Each round adds 11 characters: ten digits rotated by i, then i % 7, so neighbouring blocks
  // differ. 455 rounds take the length from 2 to 5007, and the resize drops the last 5.
  for (int i = 0; s.size() < 5002; ++i) {
    for (int d = 0; d < 10; ++d) s += static_cast<char>('0' + (d + i) % 10);
    s += static_cast<char>('0' + i % 7);
  }
  s.resize(5002);
  return s;
}

std::string LongSevenths() {
  std::string s = "0.";
  while (s.size() < 5002) s += "142857";
  // 834 rounds reach 5006 characters; the cut leaves 5000 digits, the last two being 14.
  s.resize(5002);
  return s;
}

BENCHMARK_CAPTURE(BM_cmdDecimal, exact 0.123456789, std::string("0.123456789"));
BENCHMARK_CAPTURE(BM_cmdDecimal, rounded 1 / 7, std::string("0.142857142857143"));
BENCHMARK_CAPTURE(BM_cmdDecimal, prefix and group 7 / 12, std::string("0.583333333333333"));
BENCHMARK_CAPTURE(BM_cmdDecimal, exponent form, std::string("1.25E-05"));
BENCHMARK_CAPTURE(BM_cmdDecimal, not a decimal, std::string("3.5abc"));
BENCHMARK_CAPTURE(BM_cmdDecimal, 5000 digits of 1 / 7, LongSevenths());
BENCHMARK_CAPTURE(BM_cmdDecimal, 5000 digits that overflow, LongExact());
BENCHMARK_CAPTURE(BM_cmdFraction, mixed number, std::string("3 1/2"));
BENCHMARK_CAPTURE(BM_cmdFraction, negative mixed number, std::string("-3 1/2"));
BENCHMARK_CAPTURE(BM_cmdFraction, a third, std::string("1/3"));

}  // namespace
