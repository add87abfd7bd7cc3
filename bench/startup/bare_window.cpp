// The yardstick for the program's start-up: a bare QApplication and
// QMainWindow, shown maximised, ending once the window is first painted.

#include <QApplication>
#include <QMainWindow>
#include <QWidget>

#include "app/firstpaint.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QMainWindow window;
  auto* central = new QWidget(&window);
  window.setCentralWidget(central);
  plandrix::app::FirstPaint first_paint;
  central->installEventFilter(&first_paint);
  window.showMaximized();
  return QApplication::exec();
}
