#include "app/menustyle.h"

#include <QPainter>
#include <QStyleOption>

namespace plandrix::app {

MenuStyle::MenuStyle(QObject* parent) { setParent(parent); }

void MenuStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const {
  if (element != CE_MenuItem || option->direction != Qt::RightToLeft) {
    QProxyStyle::drawControl(element, option, painter, widget);
    return;
  }
  // The item's texts are aligned "left" in the painter's direction: read
  // as the item's, left means the start of a right-to-left line.
  painter->save();
  painter->setLayoutDirection(Qt::RightToLeft);
  QProxyStyle::drawControl(element, option, painter, widget);
  painter->restore();
}

}  // namespace plandrix::app
