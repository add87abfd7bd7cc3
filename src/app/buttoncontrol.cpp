/*
 * Paints a push button by hand: a filled back, a bevelled edge, a wrapped caption and, with the
 * focus, a frame. FrameWidth gives one thickness to both CaptionRect and paintEvent, which keeps
 * the caption clear of the frame. SetColours stores new colours and asks for a repaint.
 */
#include "app/buttoncontrol.h"

#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

namespace plandrix::app {
ButtonControl::ButtonControl(QColor back, QColor fore, QWidget* parent)
    : QAbstractButton(parent), back_(back), fore_(fore) {
  setFocusPolicy(Qt::StrongFocus);
}

void ButtonControl::SetColours(QColor back, QColor fore, QColor focus) {
  back_ = back;
  fore_ = fore;
  focus_ = focus;
  update();
}

// A twelfth of the height, rounded, but at least 2: a height of 54 gives 4.5 and so 5, while 20
// gives 2.
int ButtonControl::FrameWidth() const {
  return std::max(2, static_cast<int>(std::lround(height() / 12.0)));
}

QRect ButtonControl::CaptionRect() const {
  const int edge = FrameWidth();
  return rect().adjusted(edge + 1, edge, -edge - 1, -edge);
}

void ButtonControl::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QRect r = rect();
  painter.fillRect(r, back_);
  bool down = isDown();
  // Pressed, the light and dark sides trade places, so the edge looks sunken.
  QColor light = down ? back_.darker(160) : back_.lighter(150);
  QColor dark = down ? back_.lighter(150) : back_.darker(200);
  painter.setPen(QPen(light, 2));
  painter.drawLine(r.topLeft() + QPoint(1, 1), r.topRight() + QPoint(-1, 1));
  painter.drawLine(r.topLeft() + QPoint(1, 1), r.bottomLeft() + QPoint(1, -1));
  painter.setPen(QPen(dark, 2));
  painter.drawLine(r.bottomLeft() + QPoint(1, 0), r.bottomRight());
  painter.drawLine(r.topRight() + QPoint(0, 1), r.bottomRight());

  QRect text = CaptionRect();
  if (down) text.translate(1, 1);
  painter.setPen(fore_);
  painter.setFont(font());
  painter.drawText(text, Qt::AlignCenter | Qt::TextWordWrap, this->text());
  if (hasFocus()) {
    const double width = FrameWidth();
    QPen focus(focus_, width);
    focus.setJoinStyle(Qt::MiterJoin);
    painter.setPen(focus);
    // The pen straddles its line, so an inset of half its width keeps the whole stroke inside the
    // widget.
    painter.drawRect(QRectF(r).adjusted(width / 2, width / 2, -width / 2, -width / 2));
  }
}

}  // namespace plandrix::app
