// Plandrix: the window model with its Qt front end.

#include <QApplication>
#include <QScreen>
#include <optional>

#include "app/commandline.h"
#include "app/firstpaint.h"
#include "app/mainwindow.h"
#include "app/qtplatform.h"
#include "app/scriptmode.h"
#include "app/sheet.h"
#include "controls/controls.h"

int main(int argc, char* argv[]) {
  QApplication::setOrganizationName(QStringLiteral("Plandrix"));
  QApplication::setApplicationName(QStringLiteral("Plandrix"));
  QApplication::setApplicationVersion(QStringLiteral(PLANDRIX_VERSION));
  plandrix::app::CommandLine command_line;
  if (std::optional<int> status = command_line.Answer(argc, argv)) return *status;

  QApplication app(argc, argv);
  if (!command_line.Read(QApplication::arguments())) return 2;
  if (!command_line.script().isEmpty()) return plandrix::app::RunScriptMode(command_line);
  QApplication::setDesktopFileName(QStringLiteral("io.github.plandrix.Plandrix"));
  // The model decides when the program ends: after its closing sequence, or
  // at once from the exit menu item.
  QApplication::setQuitOnLastWindowClosed(false);

  // For timing the start-up only: no animation or greetings, and the program
  // ends as soon as its window is first painted.
  const bool measuring = command_line.measure_startup();

  plandrix::app::QtPlatform platform(measuring);
  plandrix::frmPlandrix model(platform);
  plandrix::app::MainWindow window(model);
  platform.SetWindow(&window);
  QApplication::setWindowIcon(window.windowIcon());

  plandrix::app::FirstPaint first_paint;
  if (measuring) window.sheet()->installEventFilter(&first_paint);

  window.KeepToolsBetweenRuns();
  window.StartTimers();
  model.Raise(plandrix::Control::frmPlandrix, plandrix::Event::Load);
  if (!model.running()) return 0;
  // Sized as it will open, so that the sheet is laid out once, not first at a
  // default size on the way.
  if (QScreen* screen = window.screen()) window.resize(screen->availableGeometry().size());
  window.showMaximized();
  window.FocusFirst();
  return QApplication::exec();
}
