/*
 * A proxy style that replaces the scroll bar's thickness and paints larger arrows on vertical
 * bars, leaving the rest to the base style. A bar must update its geometry after the extent
 * changes; the arrows are sized from its buttons at each paint.
 */
#include "app/scrollbarstyle.h"

#include <QPainter>
#include <QPolygonF>
#include <QStyleOptionSlider>
#include <algorithm>

namespace plandrix::app {

// Parented because QWidget::setStyle takes no ownership: the parent deletes the style.
ScrollBarStyle::ScrollBarStyle(QObject* parent) { setParent(parent); }

int ScrollBarStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                                const QWidget* widget) const {
  if (metric == PM_ScrollBarExtent) return extent_;
  return QProxyStyle::pixelMetric(metric, option, widget);
}

void ScrollBarStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                        QPainter* painter, const QWidget* widget) const {
  // The base style paints first, or it would cover the arrows.
  QProxyStyle::drawComplexControl(control, option, painter, widget);
  const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
  if (control != CC_ScrollBar || !bar || bar->orientation != Qt::Vertical) return;
  // Each arrow over the platform's own small one, filling half its button.
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setPen(Qt::NoPen);
  painter->setBrush(bar->palette.color(QPalette::ButtonText));
  for (SubControl part : {SC_ScrollBarSubLine, SC_ScrollBarAddLine}) {
    const QRectF button = subControlRect(control, option, part, widget);
    // For a 16 by 20 button half is 4: the up arrow's base is 8 wide and 2 below the centre, its
    // tip 4 above.
    const double half = std::min(button.width(), button.height()) / 4;
    const QPointF c = button.center();
    // From a base across the button to a tip up or down.
    const double tip = part == SC_ScrollBarSubLine ? -half : half;
    painter->drawPolygon(
        QPolygonF({QPointF(c.x() - half, c.y() - tip / 2), QPointF(c.x() + half, c.y() - tip / 2),
                   QPointF(c.x(), c.y() + tip)}));
  }
  painter->restore();
}

}  // namespace plandrix::app
