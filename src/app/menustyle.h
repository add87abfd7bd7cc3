#pragma once

#include <QProxyStyle>

namespace plandrix::app {

// The menus' items as an Arabic reader expects them: under right to left the
// caption stands against the right edge and its shortcut towards the left,
// clear of the border. The platform's style mirrors the item's parts but
// still aligns each text to the left of its own place.
class MenuStyle : public QProxyStyle {
 public:
  explicit MenuStyle(QObject* parent);

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override;
};

}  // namespace plandrix::app
