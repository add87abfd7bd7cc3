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
  width_ = width;
  double pad = std::ceil(width / 2) + 1;
  QRectF box = QRectF(line.p1(), line.p2()).normalized().adjusted(-pad, -pad, pad, pad);
  QRect at = box.toAlignedRect();
  setGeometry(at);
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
