#include "app/formulapainter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include "app/style.h"

namespace plandrix::app {
namespace {

// An exponent's size, then one inside it, as fractions of the sentence's.
constexpr double kLevelScale[] = {1.0, 0.7, 0.55};

}  // namespace

QFont QtMathMetrics::FontFor(MathFace face, int level) const {
  QFont font = font_;
  const double scale = kLevelScale[std::clamp(level, 0, 2)];
  if (font.pixelSize() > 0) {
    font.setPixelSize(std::max(1, static_cast<int>(font.pixelSize() * scale + 0.5)));
  } else {
    font.setPointSizeF(font.pointSizeF() * scale);
  }
  font.setItalic(face == MathFace::Italic);
  return font;
}

RunSize QtMathMetrics::Measure(std::string_view text, MathFace face, int level) const {
  const QFontMetricsF metrics(FontFor(face, level), device_);
  const QString run = Q(text);
  const QRectF ink = metrics.tightBoundingRect(run);
  // A run with no ink (a blank) still stands as tall as an x.
  const double ascent = ink.isEmpty() ? metrics.xHeight() : -ink.top();
  return {metrics.horizontalAdvance(run), std::max(0.0, ascent), std::max(0.0, ink.bottom())};
}

void PaintFormula(QPainter& painter, const MathBox& box, const QtMathMetrics& metrics,
                  QPointF origin, const QColor& colour) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  // Each run is drawn whole from its left end: the layout has already put the
  // formula's pieces in their places, right to left where Arabic reads so.
  painter.setLayoutDirection(Qt::LeftToRight);
  for (const MathItem& item : box.items) {
    const QPointF at = origin + QPointF(item.x, item.y);
    switch (item.kind) {
      case MathItem::Kind::Run:
        painter.setPen(colour);
        painter.setFont(metrics.FontFor(item.face, item.level));
        painter.drawText(at, Q(item.text));
        break;
      case MathItem::Kind::Line:
        painter.setPen(QPen(colour, item.thickness, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
        painter.drawLine(at, origin + QPointF(item.x2, item.y2));
        break;
      case MathItem::Kind::Bracket: {
        // A bracket taller than the font's: an arc from top to bottom,
        // bulging away from what it holds.
        const bool opening = item.text == "(";
        const double out = opening ? item.x : item.x2;
        const double in = opening ? item.x2 : item.x;
        const QPointF top = origin + QPointF(in, item.y);
        const QPointF bottom = origin + QPointF(in, item.y2);
        const double middle = origin.y() + (item.y + item.y2) / 2;
        const double bulge = origin.x() + out - (in - out) * 0.25;
        QPainterPath path(top);
        path.quadTo(QPointF(bulge, middle), bottom);
        painter.setPen(QPen(colour, item.thickness * 1.2, Qt::SolidLine, Qt::RoundCap));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
        break;
      }
    }
  }
  painter.restore();
}

}  // namespace plandrix::app
