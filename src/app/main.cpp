// Plandrix: the window model with its Qt front end.

#include <QApplication>
#include <QScreen>
#include <cstdlib>
#include <optional>

#include "app/commandline.h"
#include "app/firstpaint.h"
#include "app/mainwindow.h"
#include "app/qtplatform.h"
#include "app/scriptmode.h"
#include "app/sheet.h"
#include "app/style.h"
#include "app/translator.h"
#include "controls/controls.h"

namespace {

const plandrix::app::CommandLine* starting = nullptr;
QtMessageHandler toolkit_handler = nullptr;

// The toolkit ends the program when the display it was given cannot be
// opened, with advice to reinstall; the way to go on is said instead. Its
// warnings before that (which display it tried) still show.
void WhileStarting(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type != QtFatalMsg) {
    toolkit_handler(type, context, text);
    return;
  }
  starting->TellNoDisplay();
  std::_Exit(1);
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication::setOrganizationName(QStringLiteral("Plandrix"));
  QApplication::setApplicationName(QStringLiteral("Plandrix"));
  QApplication::setApplicationVersion(QStringLiteral(PLANDRIX_VERSION));
  plandrix::app::CommandLine command_line;
  if (std::optional<int> status = command_line.Answer(argc, argv)) return *status;

  starting = &command_line;
  toolkit_handler = qInstallMessageHandler(WhileStarting);
  QApplication app(argc, argv);
  qInstallMessageHandler(toolkit_handler);
  plandrix::app::UseProgramFonts();
  plandrix::app::InstallTranslator(plandrix::Language::Arabic);
  if (!command_line.script().isEmpty()) return plandrix::app::RunScriptMode(command_line);
  if (command_line.worksheet()) return plandrix::app::RunWorksheetMode(command_line);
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

  window.KeepToolsBetweenRuns({command_line.language(), command_line.notation()});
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
