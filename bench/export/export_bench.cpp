// The File menu's pictures of the cubic (x - 3)^3, drawn afresh at twice the
// design sheet and written to memory, and the curve's layout alone.

#include <benchmark/benchmark.h>

#include <QBuffer>

#include "app/curvepainting.h"
#include "app/export.h"
#include "app/picture.h"
#include "loaded_window.h"
#include "offscreen_main.h"

namespace plandrix::app {
namespace {

// The base constructor has already raised Load on the window when this body runs, so the typing
// and the press act on a started model.
struct Cubic : bench::LoadedWindow {
  Cubic() {
    window.Raise(Control::mnuFunc, Event::Click, 1);
    // Boxes 8, 9, 10 and 13 give 1·(1·x - 3)^3, and 11 and 12 add 0·x + 0; at x = 5 that is 8. The
    // first pair's written type fixes the type of the rest.
    for (auto [n, text] :
         {std::pair{8, "1"}, {9, "1"}, {10, "-3"}, {13, "3"}, {11, "0"}, {12, "0"}}) {
      window.SetText(TextBox(n), text);
    }
    // The press comes last because it plots from the boxes as they stand.
    window.Raise(Control::Command4, Event::Click);
  }
};

// What WritePicture does, into memory rather than a file.
void Export(benchmark::State& state, PictureKind kind, FileFormat format) {
  Cubic cubic;
  for (auto _ : state) {
    Picture picture(cubic.window, kind, 2);
    // A new buffer each pass keeps the byte count to one export, not a running total.
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    const bool written = WriteTo(picture, out, format);
    benchmark::DoNotOptimize(written);
    state.counters["bytes"] = static_cast<double>(out.size());
  }
}
BENCHMARK_CAPTURE(Export, sheet_png, PictureKind::Sheet, FileFormat::Png)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Export, sheet_svg, PictureKind::Sheet, FileFormat::Svg)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Export, sheet_pdf, PictureKind::Sheet, FileFormat::Pdf)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Export, graph_png, PictureKind::Graph, FileFormat::Png)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Export, graph_svg, PictureKind::Graph, FileFormat::Svg)
    ->Unit(benchmark::kMillisecond);

void CurveLayOut(benchmark::State& state) {
  Cubic cubic;
  // Built once outside the loop, so only repeated layouts are timed.
  CurvePainting curve;
  for (auto _ : state) {
    curve.LayOut(cubic.window.canvas(), QSizeF(1584, 1108), 2);
    benchmark::DoNotOptimize(curve.paths().data());
  }
}
BENCHMARK(CurveLayOut)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace plandrix::app

// The QApplication made there must exist before any benchmark paints.
int main(int argc, char** argv) { return plandrix::bench::RunOffscreen(argc, argv); }
