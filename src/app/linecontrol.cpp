/*
 * Draws one line in a widget just big enough for it: Place fits the geometry and stores the line,
 * then paintEvent strokes it.
 */
#include "app/linecontrol.h"

#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

namespace plandrix::app {

LineControl::LineControl(QColor colour, QWidget* parent) : QWidget(parent), colour_(colour) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineControl::Place(QLineF line, double width) {
  // Before the graph is set up its axes have no place yet.
  bool placed = std::isfinite(line.x1()) && std::isfinite(line.y1()) && std::isfinite(line.x2()) &&
                std::isfinite(line.y2()) && std::abs(line.x1()) < 1e6 &&
                std::abs(line.y1()) < 1e6 && std::abs(line.x2()) < 1e6 && std::abs(line.y2()) < 1e6;
  setVisible(placed);
  if (!placed) return;
  width_ = width;
  // Half the stroke lies on each side of the line, plus a pixel for antialiasing: width 3 gives
  // ceil(1.5) + 1 = 3.
  double pad = std::ceil(width / 2) + 1;
  QRectF box = QRectF(line.p1(), line.p2()).normalized().adjusted(-pad, -pad, pad, pad);
  QRect at = box.toAlignedRect();
  setGeometry(at);
  // Only the box's whole-pixel corner is subtracted, so the end points keep their fractions.
  line_ = line.translated(-at.topLeft());
  update();
}

void LineControl::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QPen pen(colour_, std::max(1.0, width_));
  pen.setCapStyle(Qt::FlatCap);
  painter.setPen(pen);
  painter.drawLine(line_);
}

}  // namespace plandrix::app
