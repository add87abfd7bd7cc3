// plandrix-screenshots SCRIPT OUT.png [--steps]: the window as a user sees
// it on the display it is given (scripts/screenshots.sh gives it a virtual
// one), after the driver's commands in SCRIPT, with the steps window beside
// it when asked; the whole screen is written to OUT.png. The settings are a
// folder of their own, so that what the user chose plays no part.

#include <QApplication>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <iostream>
#include <sstream>

#include "app/mainwindow.h"
#include "app/qtplatform.h"
#include "app/stepsdialog.h"
#include "app/style.h"
#include "controls/controls.h"
#include "script/interpreter.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  const QStringList arguments = QApplication::arguments();
  if (arguments.size() < 3) {
    std::cerr << "usage: plandrix-screenshots SCRIPT OUT.png [--steps]\n";
    return 2;
  }
  QTemporaryDir settings;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
  plandrix::app::UseProgramFonts();

  using namespace plandrix;
  app::QtPlatform platform(true);  // no greetings, zoom or beeps
  platform.CollectErrors();
  frmPlandrix model(platform);
  app::MainWindow window(model);
  platform.SetWindow(&window);
  model.Raise(Control::frmPlandrix, Event::Load);
  QScreen* screen = QGuiApplication::primaryScreen();
  window.move(screen->availableGeometry().topLeft());
  window.resize(screen->availableGeometry().size());
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) {
    std::cerr << "plandrix-screenshots: the window was not shown\n";
    return 2;
  }

  std::optional<std::ifstream> in = OpenScript(arguments[1].toStdString());
  if (!in) {
    std::cerr << "plandrix-screenshots: cannot read " << arguments[1].toStdString() << '\n';
    return 2;
  }
  std::ostringstream said;
  ScriptInterpreter script(model, said);
  const auto failed = [&platform] {
    if (auto error = platform.TakeError()) throw ScriptError{OneLine(*error)};
  };
  if (auto failure = RunScript(script, *in, failed)) {
    std::cerr << "plandrix-screenshots: line " << failure->line << ": " << failure->message << '\n';
    return 2;
  }
  // The driver types into the model: the boxes show what it holds.
  for (int n = 0; n < kBoxCount; ++n) window.BoxChanged(static_cast<Box>(n));
  if (arguments.contains(QStringLiteral("--steps"))) {
    app::StepsDialog* steps = window.OpenSteps();
    // Over the graph, clear of the panels on the formulas' first side.
    const QRect room = screen->availableGeometry();
    const int x =
        RightToLeft(model.tools().notation) ? room.left() + 20 : room.right() - 20 - steps->width();
    steps->move(x, room.top() + 40);
    if (!QTest::qWaitForWindowExposed(steps)) return 2;
  }
  // Long enough for every window to be painted once.
  QTest::qWait(500);
  if (!screen->grabWindow(0).save(arguments[2])) {
    std::cerr << "plandrix-screenshots: cannot write " << arguments[2].toStdString() << '\n';
    return 2;
  }
  return 0;
}
