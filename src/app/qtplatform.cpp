#include "app/qtplatform.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMetaObject>
#include <QPushButton>
#include <QScreen>

#include "app/shownlanguage.h"
#include "app/style.h"
#include "app/windowroles.h"
#include "app/zoomoverlay.h"
#include "shell/texts.h"

namespace plandrix::app {
void ShowMessageBox(QWidget* window, bool warning, const QString& text) {
  // No title of its own: the platform's default stands.
  QWidget* parent = window && window->isVisible() ? window : nullptr;
  QMessageBox box(warning ? QMessageBox::Warning : QMessageBox::NoIcon, QString(), text,
                  QMessageBox::NoButton, parent);
  box.setTextFormat(Qt::PlainText);
  // Read as the interface reads: in Arabic the text from the right, the
  // button at the left.
  box.setLayoutDirection(DirectionOf(ShownLanguage()));
  // A button of its own, not the standard Ok: Qt names a standard button
  // again in its translators' words when a change of language reaches the
  // box after it is made.
  QPushButton* ok = box.addButton(Tr(kOkCaption), QMessageBox::AcceptRole);
  box.setDefaultButton(ok);
  box.setEscapeButton(ok);
  box.setWindowRole(QLatin1String(kMessageRole));
  box.exec();
}

void QtPlatform::ShowMessage(std::string_view text) {
  if (!quiet_) ShowMessageBox(window_, false, Q(text));
}

void QtPlatform::ShowError(ErrorKind kind, std::string_view text) {
  if (collect_) {
    error_ = std::string(KindName(kind)).append(": ").append(text);
  } else if (!quiet_) {
    ShowMessageBox(window_, true, Q(text));
  }
}

void QtPlatform::Beep() {
  if (!quiet_) QApplication::beep();
}

ScreenRect QtPlatform::WindowRect() {
  QRect r;
  if (window_ && window_->isVisible()) {
    r = window_->frameGeometry();
  } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
    // Before it is shown, the window's place is the one it opens in: maximised.
    r = screen->availableGeometry();
  }
  return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

void QtPlatform::DrawOnScreen(ZoomDirection direction, std::span<const ScreenRect> rects) {
  if (quiet_) return;
  // Seen, but short: the shrinking run has twice the rectangles.
  ZoomOverlay::Run(rects, direction == ZoomDirection::Out ? 550 : 400);
}

void QtPlatform::CloseWindow() {
  // Queued: the close may come from inside the window's own close event.
  if (window_) QMetaObject::invokeMethod(window_, "close", Qt::QueuedConnection);
  QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

void QtPlatform::ExitProgram() { QCoreApplication::exit(0); }

}  // namespace plandrix::app
