#pragma once

#include <QColor>
#include <QPainterPath>
#include <QSizeF>
#include <span>
#include <vector>

#include "plot/canvas.h"
#include "shell/frmplandrix.h"

class QPainter;

namespace plandrix::app {

// The plotted curve as the sheet paints it, for any painter at any scale: the
// window, an image, an SVG or PDF file, a printer. Each run of the canvas
// (the points between two gaps) is one path, so that a vector file holds
// the curve as lines rather than as thousands of dots.
class CurvePainting {
 public:
  // Lays the canvas's points out on a design client area of this size, at
  // scale logical pixels per design pixel.
  void LayOut(const Canvas& canvas, QSizeF area, double scale);
  void Paint(QPainter& painter) const;
  // The curve's width in design pixels (1 to 3), each as many pixels as the
  // scale rounds to, at least one.
  void SetDesignWidth(int width) { design_width_ = width; }
  int design_width() const { return design_width_; }
  // The theme whose ink draws the canvas's colour, from the next LayOut.
  void SetTheme(Theme theme) { theme_ = theme; }

  std::span<const QPainterPath> paths() const { return paths_; }

 private:
  std::vector<QPainterPath> paths_;
  QColor colour_;
  double width_ = 1;  // one design pixel
  int design_width_ = 1;
  Theme theme_ = Theme::Dark;
};

}  // namespace plandrix::app
