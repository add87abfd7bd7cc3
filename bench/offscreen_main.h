#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>

namespace plandrix::bench {

// The main of a benchmark that paints with Qt: on the offscreen platform, so
// that it needs no display and times no window system.
inline int RunOffscreen(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace plandrix::bench
