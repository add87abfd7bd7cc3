// Opening the steps of the longest case, log2(x) + log2(x + 2) = log2(8)
// with its rejected root -4, in the steps window: every formula parsed,
// written as Arabic or English writes it and laid out in the window's fonts,
// then painted; and the core's layout of those formulas alone.

#include <benchmark/benchmark.h>

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPainter>
#include <QTextBrowser>
#include <QTextDocument>

#include "app/formulapainter.h"
#include "app/stepsdialog.h"
#include "loaded_window.h"
#include "math/layout.h"
#include "offscreen_main.h"
#include "steps/template.h"

namespace plandrix::app {
namespace {

struct Logarithmic : bench::LoadedWindow {
  Logarithmic() {
    for (auto [n, text] :
         {std::pair{29, "1"}, {30, "0"}, {31, "1"}, {32, "2"}, {33, "2"}, {35, "2"}, {36, "8"}}) {
      window.SetText(TextBox(n), text);
    }
    window.Raise(Control::Command6, Event::Click);
  }
};

void OpenSteps(benchmark::State& state) {
  Logarithmic press;
  QImage page(900, 2400, QImage::Format_RGB32);
  for (auto _ : state) {
    // A window of its own each time, which has laid out no formula yet.
    StepsDialog dialog(nullptr);
    QTextDocument* document = dialog.findChild<QTextBrowser*>()->document();
    document->setTextWidth(860);
    dialog.Show(press.window.steps(), press.window.StepsLines());
    const QSizeF size = document->documentLayout()->documentSize();
    QPainter painter(&page);
    document->drawContents(&painter);
    benchmark::DoNotOptimize(size);
  }
}
BENCHMARK(OpenSteps)->Unit(benchmark::kMillisecond);

void LayOutFormulas(benchmark::State& state) {
  Logarithmic press;
  QImage device(10, 10, QImage::Format_RGB32);
  QFont font;
  font.setPixelSize(30);
  const QtMathMetrics metrics(font, &device);
  for (auto _ : state) {
    double width = 0;
    for (const Step& step : press.window.steps().list) {
      for (const SentenceTable* table : {&kArabicSentences, &kEnglishSentences}) {
        const Notation notation =
            table == &kArabicSentences ? Notation::Mashriq : Notation::International;
        for (const SentencePiece& piece : RenderPieces(*table, step)) {
          if (piece.kind != SentencePiece::Kind::Formula) continue;
          width += LayOutFormula(piece.text, notation, false, metrics).width;
        }
      }
    }
    benchmark::DoNotOptimize(width);
  }
}
BENCHMARK(LayOutFormulas)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace plandrix::app

int main(int argc, char** argv) { return plandrix::bench::RunOffscreen(argc, argv); }
