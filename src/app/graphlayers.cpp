/*
 * Transparent widgets that draw the marks and the trace over the graph. Each setter stores its
 * state and asks for a repaint; paintEvent then hands that state, with a mapping built afresh by
 * Graph, to the painting functions. The canvas is held by reference and must outlive the layers.
 */
#include "app/graphlayers.h"

#include <QPainter>

namespace plandrix::app {

GraphLayer::GraphLayer(const Canvas& canvas, const char* name, QWidget* parent)
    : QWidget(parent), canvas_(canvas) {
  setObjectName(QLatin1String(name));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
}

void GraphLayer::Place(QSizeF area, double scale) {
  scale_ = scale;
  setGeometry(QRectF(QPointF(0, 0), area).toAlignedRect());
  update();
}

void GraphLayer::SetShownBottom(std::optional<double> bottom) {
  if (bottom == shown_bottom_) return;
  shown_bottom_ = bottom;
  update();
}

void MarksLayer::Show(std::vector<ShownMark> marks) {
  if (marks.empty() && marks_.empty()) return;
  marks_ = std::move(marks);
  update();
}

void MarksLayer::SetCovers(std::vector<QRectF> covers) {
  covers_ = std::move(covers);
  update();
}

void MarksLayer::paintEvent(QPaintEvent*) {
  if (marks_.empty()) return;
  QPainter painter(this);
  PaintMarks(painter, Graph(), marks_, covers_);
}

void TraceOverlay::Show(UserPoint at, const QString& label) {
  if (at_ == at && label_ == label) return;
  // Clearing first queues the old dot and label for repainting; the update below queues the new
  // place.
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
  // Reset only after Bounds has been taken, since Bounds reads the point and needs it set.
  at_.reset();
  label_.clear();
}

QRect TraceOverlay::Bounds() const { return TraceBounds(Graph(), *at_, label_).toAlignedRect(); }

void TraceOverlay::paintEvent(QPaintEvent*) {
  if (!at_) return;
  QPainter painter(this);
  PaintTrace(painter, Graph(), *at_, label_);
}

}  // namespace plandrix::app
