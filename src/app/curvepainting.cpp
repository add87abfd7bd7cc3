#include "app/curvepainting.h"

#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

#include "app/style.h"
#include "layout/theme.h"

namespace plandrix::app {
namespace {

// In pixels.
constexpr double kDotLength = 1.0 / 64;

}  // namespace

void CurvePainting::LayOut(const Canvas& canvas, QSizeF area, double scale) {
  paths_.clear();
  colour_ = ToQColor(ForeOn(canvas.colour(), theme_));
  width_ = std::max(1.0, std::round(scale));
  // Neighbouring samples closer than this are joined, so a steep stretch of
  // a curve stays unbroken; a jump across a pole is far longer and stays open.
  const double join = 4 * std::max(1.0, scale);
  for (std::size_t r = 0; r < canvas.run_count(); ++r) {
    QPainterPath path;
    bool joins = false;  // the next pixel may join the last one
    QPointF last;
    for (UserPoint p : canvas.run(r)) {
      const PixelPoint at = canvas.ToPixel(p, area.width(), area.height());
      const bool near = at.column > -join && at.row > -join && at.column < area.width() + join &&
                        at.row < area.height() + join;
      if (!near) {
        joins = false;
        continue;
      }
      // On a pixel's centre, so that a thin curve stays crisp; samples that
      // land on the pixel before add nothing.
      const QPointF pixel(std::floor(at.column) + 0.5, std::floor(at.row) + 0.5);
      if (joins && std::abs(last.x() - pixel.x()) <= join &&
          std::abs(last.y() - pixel.y()) <= join) {
        if (last != pixel) path.lineTo(pixel);
      } else {
        // A point of its own: a line too short to see, which the square
        // cap draws as a dot (a path drops a line of no length).
        path.moveTo(pixel);
        path.lineTo(pixel + QPointF(kDotLength, 0));
      }
      last = pixel;
      joins = true;
    }
    if (!path.isEmpty()) paths_.push_back(std::move(path));
  }
}

void CurvePainting::Paint(QPainter& painter) const {
  QPen pen(colour_, width_ * design_width_);
  pen.setCapStyle(Qt::SquareCap);
  pen.setJoinStyle(Qt::MiterJoin);
  painter.save();
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  for (const QPainterPath& path : paths_) painter.drawPath(path);
  painter.restore();
}

}  // namespace plandrix::app
