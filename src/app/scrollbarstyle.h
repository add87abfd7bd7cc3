#pragma once

#include <QProxyStyle>

namespace plandrix::app {

// A scroll bar at the sheet's scale: as wide as the sheet makes it, with
// arrows that grow with their buttons (the platform's style draws its arrows
// at one size whatever the bar's).
class ScrollBarStyle : public QProxyStyle {
 public:
  explicit ScrollBarStyle(QObject* parent);
  // The bar's width in pixels.
  void SetExtent(int pixels) { extent_ = pixels; }

  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override;
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget) const override;

 private:
  int extent_ = 14;
};

}  // namespace plandrix::app
