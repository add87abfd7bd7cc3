#pragma once

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

// What every fuzz target shares: a check that stops the run with the input
// saved, and the time each input may take.
namespace plandrix::fuzz {

[[noreturn]] inline void Broken(const char* what, const std::string& detail) {
  std::fprintf(stderr, "fuzz check failed: %s: %s\n", what, detail.c_str());
  std::abort();
}

// libFuzzer's -timeout counts whole seconds, so it only catches hangs. The
// 250 ms that one input (for the window, one event) may take is checked here,
// in processor time, so that a machine busy with other work does not turn
// into a failure.
class TimeBudget {
 public:
  static constexpr double kSeconds = 0.25;

  TimeBudget() : start_(std::clock()) {}
  TimeBudget(const TimeBudget&) = delete;
  TimeBudget& operator=(const TimeBudget&) = delete;
  ~TimeBudget() {
    const double used = static_cast<double>(std::clock() - start_) / CLOCKS_PER_SEC;
    if (used > kSeconds) Broken("slow input", std::to_string(used) + " s of processor time");
  }

 private:
  std::clock_t start_;
};

}  // namespace plandrix::fuzz

#define PLANDRIX_FUZZ_CHECK(condition, detail)                        \
  do {                                                                \
    if (!(condition)) ::plandrix::fuzz::Broken(#condition, (detail)); \
  } while (0)
