// The real window on a real X display, with the real message boxes and zoom:
// what a user sends while a greeting or the closing zoom waits in its own
// event loop starts nothing. The events are sent from a timer that the
// platform starts just before it waits, so that they arrive inside that wait,
// every time.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <string>

#include "app/mainwindow.h"
#include "app/qtplatform.h"
#include "app/sheet.h"
#include "app/windowroles.h"
#include "controls/controls.h"

using namespace plandrix;
using namespace plandrix::app;

namespace {

// The Qt platform, counting what the model asks of it. The beep is counted,
// not sounded, and the exit menu item would end the test program, so it is
// only counted too.
class CountingQtPlatform : public QtPlatform {
 public:
  int zooms = 0, beeps = 0, messages = 0, errors = 0, closes = 0, exits = 0;
  // Run from inside the message box's or the zoom's event loop.
  std::function<void()> during_message;
  std::function<void()> during_zoom;

  void ShowMessage(std::string_view text) override {
    ++messages;
    Soon(during_message);
    QtPlatform::ShowMessage(text);
  }
  void ShowError(ErrorKind kind, std::string_view text) override {
    ++errors;
    Soon(during_message);
    QtPlatform::ShowError(kind, text);
  }
  void Beep() override { ++beeps; }
  void DrawOnScreen(ZoomDirection direction, std::span<const ScreenRect> rects) override {
    ++zooms;
    Soon(during_zoom);
    QtPlatform::DrawOnScreen(direction, rects);
  }
  void CloseWindow() override {
    ++closes;
    QtPlatform::CloseWindow();
  }
  void ExitProgram() override { ++exits; }

  QString Counts() const {
    return QStringLiteral("zooms %1, beeps %2, messages %3, errors %4, closes %5, exits %6")
        .arg(zooms)
        .arg(beeps)
        .arg(messages)
        .arg(errors)
        .arg(closes)
        .arg(exits);
  }

 private:
  // A timer fires only from an event loop, and the first one to run is the
  // wait's own.
  static void Soon(const std::function<void()>& f) {
    if (f) QTimer::singleShot(0, qApp, f);
  }
};

QWidget* VisibleWindowWithRole(const char* role) {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->isVisible() && w->windowRole() == QLatin1String(role)) return w;
  }
  return nullptr;
}

}  // namespace

class ReentrancyTest : public QObject {
  Q_OBJECT

  CountingQtPlatform platform_;
  frmPlandrix model_{platform_};
  MainWindow window_{model_};
  QString during_;  // what the events arrived during, or what went wrong there

  QLineEdit* Edit(const char* box) { return window_.sheet()->BoxEdit(*FindBox(box)); }
  QAbstractButton* Button(const char* name) {
    return qobject_cast<QAbstractButton*>(window_.sheet()->Control(name));
  }

  // A second close, a button press, Enter in a box, typing and a menu item:
  // each would change what the test checks, had it run.
  void SendEverything() {
    window_.close();
    Button("Command1")->click();
    Button("Command3")->click();
    QTest::keyClick(Edit("Text1"), Qt::Key_Return);
    QTest::keyClicks(Edit("Text1"), "7");
    window_.menuBar()->findChild<QAction*>("mnuFunc_1")->trigger();
    window_.menuBar()->findChild<QAction*>("mnuExit")->trigger();
  }

  void FillAbsolutePanel() {
    const char* values[] = {"1", "2", "-3", "0", "5"};  // |2x - 3| = 5
    for (int n = 0; n < 5; ++n) {
      QLineEdit* edit = Edit(("Text" + std::to_string(n + 1)).c_str());
      edit->setText(values[n]);
      QVERIFY(model_.SetText(TextBox(n + 1), values[n]));
    }
  }

  // The model and the boxes agree, and nothing was solved.
  void CheckBoxesUntouched() {
    QCOMPARE(QString::fromStdString(model_.Text(TextBox(1))), QStringLiteral("1"));
    QCOMPARE(Edit("Text1")->text(), QStringLiteral("1"));
    QCOMPARE(QString::fromStdString(model_.Text(TextBox(6))), QString());
    QCOMPARE(QString::fromUtf8(CurveKindName(model_.curve_kind())), QStringLiteral("x"));
  }

 private slots:
  void initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    platform_.SetWindow(&window_);
  }

  // Start-up as the program runs it: the window is shown after the greetings.
  void greetingTakesNothingElse() {
    FillAbsolutePanel();
    int greetings = 0;
    platform_.during_message = [this, &greetings] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || box->windowRole() != QLatin1String(kMessageRole)) {
        during_ = QStringLiteral("no message box was waiting");
        return;
      }
      if (++greetings == 1) SendEverything();
      // Queued as well, so that it reaches the box's own loop.
      QTimer::singleShot(0, box, &QDialog::accept);
    };
    model_.Raise(Control::frmPlandrix, Event::Load);
    platform_.during_message = nullptr;

    QVERIFY2(during_.isEmpty(), qPrintable(during_));
    QCOMPARE(greetings, 2);
    QCOMPARE(platform_.Counts(),
             QStringLiteral("zooms 1, beeps 1, messages 2, errors 0, closes 0, exits 0"));
    QVERIFY(model_.running());
    QVERIFY(!model_.busy());
    CheckBoxesUntouched();
  }

  // The same window, greeted by the test before.
  void closingZoomTakesNothingElse() {
    window_.showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(&window_));
    bool zoomed = false;
    platform_.during_zoom = [this, &zoomed] {
      zoomed = true;
      if (!VisibleWindowWithRole(kZoomRole)) {
        during_ = QStringLiteral("the zoom was not on the screen");
        return;
      }
      SendEverything();
    };
    // Closed with the exit button, so that a close from the close box during
    // the zoom reaches the model: Qt itself drops one that comes while its
    // own close event is being handled.
    Button("Command3")->click();
    platform_.during_zoom = nullptr;

    QVERIFY(zoomed);
    QVERIFY2(during_.isEmpty(), qPrintable(during_));
    // The close is queued: the window goes once the event loop runs.
    QTRY_VERIFY_WITH_TIMEOUT(!window_.isVisible(), 10000);
    QCOMPARE(platform_.Counts(),
             QStringLiteral("zooms 2, beeps 2, messages 2, errors 0, closes 1, exits 0"));
    QVERIFY(!model_.running());
    CheckBoxesUntouched();
  }
};

QTEST_MAIN(ReentrancyTest)
#include "reentrancy_test.moc"
