// The yardstick for the program's start-up: a bare QApplication and
// QMainWindow, shown maximised, ending once the window is first painted.

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QTimer>
#include <QWidget>

namespace {

class FirstPaint : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool seen_ = false;
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QMainWindow window;
  auto* central = new QWidget(&window);
  window.setCentralWidget(central);
  FirstPaint first_paint;
  central->installEventFilter(&first_paint);
  window.showMaximized();
  return QApplication::exec();
}
