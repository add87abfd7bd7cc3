#include "app/graphlayers.h"

#include <QPainter>

namespace plandrix::app {

MarksLayer::MarksLayer(const Canvas& canvas, QWidget* parent) : QWidget(parent), canvas_(canvas) {
  setObjectName(QStringLiteral("marks"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
}

void MarksLayer::Place(QSizeF area, double scale) {
  scale_ = scale;
  setGeometry(QRectF(QPointF(0, 0), area).toAlignedRect());
  update();
}

void MarksLayer::Show(std::vector<ShownMark> marks) {
  if (marks.empty() && marks_.empty()) return;
  marks_ = std::move(marks);
  update();
}

void MarksLayer::paintEvent(QPaintEvent*) {
  if (marks_.empty()) return;
  QPainter painter(this);
  PaintMarks(painter, {canvas_, size(), scale_}, marks_);
}

TraceOverlay::TraceOverlay(const Canvas& canvas, QWidget* parent)
    : QWidget(parent), canvas_(canvas) {
  setObjectName(QStringLiteral("trace"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
}

void TraceOverlay::Place(QSizeF area, double scale) {
  scale_ = scale;
  setGeometry(QRectF(QPointF(0, 0), area).toAlignedRect());
  raise();
  update();
}

void TraceOverlay::Show(UserPoint at, const QString& label) {
  if (at_ == at && label_ == label) return;
  Clear();
  at_ = at;
  label_ = label;
  setAccessibleDescription(label);
  update(Bounds());
}

void TraceOverlay::Clear() {
  if (!at_) return;
  // Only what it painted is painted again beneath it.
  update(Bounds());
  at_.reset();
  label_.clear();
}

QRect TraceOverlay::Bounds() const {
  return TraceBounds({canvas_, size(), scale_}, *at_, label_).toAlignedRect();
}

void TraceOverlay::paintEvent(QPaintEvent*) {
  if (!at_) return;
  QPainter painter(this);
  PaintTrace(painter, {canvas_, size(), scale_}, *at_, label_);
}

}  // namespace plandrix::app
