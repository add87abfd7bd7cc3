#include "app/zoomoverlay.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <algorithm>

#include "app/windowroles.h"

#ifdef PLANDRIX_HAVE_MALLOC_TRIM
#include <malloc.h>
#endif

namespace plandrix::app {

bool ZoomOverlay::Available() {
  QString platform = QGuiApplication::platformName();
  return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal") &&
         QGuiApplication::primaryScreen() != nullptr;
}

void ZoomOverlay::Run(std::span<const ScreenRect> rects, int milliseconds) {
  if (rects.empty() || !Available()) return;
  {
    ZoomOverlay overlay(rects, milliseconds);
    QEventLoop loop;
    QObject::connect(&overlay.frame_, &QTimer::timeout, &loop, [&] {
      overlay.Advance();
      if (overlay.done_ == overlay.rects_.size()) loop.quit();
    });
    overlay.show();
    overlay.clock_.start();
    overlay.frame_.start(15);
    loop.exec();
    // Let the last rectangles be seen for a moment before the window goes.
    QEventLoop hold;
    QTimer::singleShot(60, &hold, &QEventLoop::quit);
    hold.exec();
  }
#ifdef PLANDRIX_HAVE_MALLOC_TRIM
  // The overlay's pictures were screen-sized: hand their memory back rather
  // than keep it for the main window's whole life.
  malloc_trim(0);
#endif
}

ZoomOverlay::ZoomOverlay(std::span<const ScreenRect> rects, int milliseconds)
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool |
                           Qt::X11BypassWindowManagerHint | Qt::WindowDoesNotAcceptFocus),
      milliseconds_(milliseconds) {
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_QuitOnClose, false);
  setWindowRole(QLatin1String(kZoomRole));
  for (const ScreenRect& r : rects) {
    bounds_ |= QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
  }
  setGeometry(bounds_);
  for (const ScreenRect& r : rects) {
    rects_.emplace_back(QPoint(r.left, r.top) - bounds_.topLeft(),
                        QPoint(r.right - 1, r.bottom - 1) - bounds_.topLeft());
  }
  QScreen* screen = QGuiApplication::screenAt(bounds_.center());
  if (!screen) screen = QGuiApplication::primaryScreen();
  beneath_ =
      screen->grabWindow(0, bounds_.x() - screen->geometry().x(),
                         bounds_.y() - screen->geometry().y(), bounds_.width(), bounds_.height());
  if (beneath_.isNull()) setAttribute(Qt::WA_TranslucentBackground);
  qreal ratio = screen->devicePixelRatio();
  drawn_ = QImage(bounds_.size() * ratio, QImage::Format_ARGB32_Premultiplied);
  drawn_.setDevicePixelRatio(ratio);
  drawn_.fill(Qt::transparent);
  if (!beneath_.isNull()) {
    QPainter p(&drawn_);
    p.drawPixmap(QRect(QPoint(0, 0), bounds_.size()), beneath_);
  }
}

void ZoomOverlay::Advance() {
  double share = std::min(1.0, double(clock_.elapsed()) / milliseconds_);
  auto count = static_cast<std::size_t>(share * double(rects_.size()));
  DrawUpTo(std::max(count, std::min(done_ + 1, rects_.size())));
  update();
}

void ZoomOverlay::DrawUpTo(std::size_t count) {
  QPainter p(&drawn_);
  p.setPen(QPen(Qt::black, 0));
  p.setBrush(Qt::white);
  for (std::size_t i = done_; i < count; ++i) {
    // A rectangle that the next one of this frame wholly covers would be
    // painted over at once; skipping it saves filling a screenful each time.
    if (i + 1 < count && rects_[i + 1].contains(rects_[i])) continue;
    if (rects_[i].isEmpty()) continue;  // a rectangle of no width draws nothing
    // Inside an earlier, larger rectangle only the outline is new: the fill
    // there is white already.
    bool inside = i > 0 && rects_[i - 1].contains(rects_[i]) && rects_[i - 1] != rects_[i];
    p.setBrush(inside ? QBrush(Qt::NoBrush) : QBrush(Qt::white));
    p.drawRect(rects_[i].adjusted(0, 0, -1, -1));
  }
  done_ = count;
}

void ZoomOverlay::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.drawImage(QPoint(0, 0), drawn_);
}

}  // namespace plandrix::app
