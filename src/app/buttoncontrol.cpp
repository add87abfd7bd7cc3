#include "app/buttoncontrol.h"

#include <QPainter>
#include <QPen>

namespace plandrix::app {

ButtonControl::ButtonControl(QColor back, QColor fore, QWidget* parent)
    : QAbstractButton(parent), back_(back), fore_(fore) {
  setFocusPolicy(Qt::StrongFocus);
}

void ButtonControl::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QRect r = rect();
  painter.fillRect(r, back_);
  bool down = isDown();
  QColor light = down ? back_.darker(160) : back_.lighter(150);
  QColor dark = down ? back_.lighter(150) : back_.darker(200);
  painter.setPen(QPen(light, 2));
  painter.drawLine(r.topLeft() + QPoint(1, 1), r.topRight() + QPoint(-1, 1));
  painter.drawLine(r.topLeft() + QPoint(1, 1), r.bottomLeft() + QPoint(1, -1));
  painter.setPen(QPen(dark, 2));
  painter.drawLine(r.bottomLeft() + QPoint(1, 0), r.bottomRight());
  painter.drawLine(r.topRight() + QPoint(0, 1), r.bottomRight());

  QRect text = r.adjusted(3, 2, -3, -2);
  if (down) text.translate(1, 1);
  painter.setPen(fore_);
  painter.setFont(font());
  painter.drawText(text, Qt::AlignCenter | Qt::TextWordWrap, this->text());
  if (hasFocus()) {
    QPen focus(fore_, 1, Qt::DotLine);
    painter.setPen(focus);
    painter.drawRect(r.adjusted(4, 4, -5, -5));
  }
}

}  // namespace plandrix::app
