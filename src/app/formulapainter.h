#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>

#include "math/layout.h"

class QPainter;
class QPaintDevice;

namespace plandrix::app {

// The formula layout's metrics from a Qt font: the sentence's font at level
// 0, smaller for an exponent or a base, slanted for a Latin letter; tight
// glyph bounds, so that exponents and bars sit on the ink.
class QtMathMetrics : public MathMetrics {
 public:
  QtMathMetrics(QFont font, QPaintDevice* device) : font_(std::move(font)), device_(device) {}
  RunSize Measure(std::string_view text, MathFace face, int level) const override;
  QFont FontFor(MathFace face, int level) const;

 private:
  QFont font_;
  QPaintDevice* device_;
};

// Draws a laid-out formula with its left end on its baseline at origin.
void PaintFormula(QPainter& painter, const MathBox& box, const QtMathMetrics& metrics,
                  QPointF origin, const QColor& colour);

}  // namespace plandrix::app
