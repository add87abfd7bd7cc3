#include <QLabel>
#include <QtTest>
#include <memory>

#include "app/fixture.h"
#include "app/picture.h"
#include "app/style.h"
#include "layout/theme.h"

using namespace plandrix;
using namespace plandrix::app;

namespace {

bool Holds(const QImage& image, QColor colour) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixelColor(x, y) == colour) return true;
    }
  }
  return false;
}

}  // namespace

// The white board: the window, its pictures and the next run in the light
// theme's colours, which the layout's palette gives.
class WhiteboardTest : public SettingsWindowTest {
  Q_OBJECT

  void PlotCubic() {  // (x - 3)^3
    w_->model.Raise(Control::mnuFunc, Event::Click, 1);
    w_->TypeAll({{"Text8", "1"},
                 {"Text9", "1"},
                 {"Text10", "-3"},
                 {"Text13", "3"},
                 {"Text11", "0"},
                 {"Text12", "0"}});
    w_->Click("Command4");
  }

 private slots:
  void theViewMenuTurnsTheSheetWhite() {
    QCOMPARE(w_->sheet()->grab().toImage().pixelColor(2, 2), QColor(Qt::black));
    QVERIFY(w_->Action("mnuTheme_0")->isChecked());
    w_->Action("mnuTheme_1")->trigger();
    QCOMPARE(w_->model.tools().theme, Theme::Light);
    QVERIFY(w_->Action("mnuTheme_1")->isChecked());
    const QImage sheet = w_->sheet()->grab().toImage();
    QCOMPARE(sheet.pixelColor(2, 2), QColor(Qt::white));
    // The symbols in their darker green, on white.
    auto* x = qobject_cast<QLabel*>(w_->sheet()->Control("Label1", 0));
    QVERIFY(x);
    QCOMPARE(x->palette().color(QPalette::WindowText),
             ToQColor(ForeOn({0, 0xFF, 0}, Theme::Light)));
    QCOMPARE(x->palette().color(QPalette::Window), QColor(Qt::white));
    w_->Action("mnuTheme_0")->trigger();
    QCOMPARE(w_->sheet()->grab().toImage().pixelColor(2, 2), QColor(Qt::black));
  }

  void theCurveAndItsMarksAreDarkInkOnWhite() {
    w_->Action("mnuTheme_1")->trigger();
    PlotCubic();
    const QImage graph = Picture(w_->model, PictureKind::Graph, 1).Image();
    QVERIFY(Holds(graph, ToQColor(ForeOn({0, 0xFF, 0}, Theme::Light))));
    QVERIFY(!Holds(graph, QColor(0, 0xFF, 0)));  // no bright green left
    QCOMPARE(graph.pixelColor(0, 0), QColor(Qt::white));
  }

  // A picture is in the window's colours unless told: paper asks for the
  // white board whatever the window shows.
  void picturesTakeTheThemeTheyAreGiven() {
    QCOMPARE(Picture(w_->model, PictureKind::Sheet, 1).theme(), Theme::Dark);
    Picture light(w_->model, PictureKind::Sheet, 1, Theme::Light);
    QCOMPARE(light.Image().pixelColor(1, 1), QColor(Qt::white));
    w_->Action("mnuTheme_1")->trigger();
    QCOMPARE(Picture(w_->model, PictureKind::Sheet, 1).theme(), Theme::Light);
  }

  void theChoiceIsRememberedForTheNextRun() {
    w_->window.KeepToolsBetweenRuns();
    w_->Action("mnuTheme_1")->trigger();
    CloseWindow();
    w_ = std::make_unique<WindowFixture>();
    QCOMPARE(w_->model.tools().theme, Theme::Dark);  // until the settings are read
    w_->window.KeepToolsBetweenRuns();
    QCOMPARE(w_->model.tools().theme, Theme::Light);
    QVERIFY(w_->Action("mnuTheme_1")->isChecked());
    QCOMPARE(w_->sheet()->theme(), Theme::Light);
  }
};

QTEST_MAIN(WhiteboardTest)
#include "whiteboard_test.moc"
