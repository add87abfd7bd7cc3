#pragma once

#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <optional>
#include <span>
#include <vector>

#include "plot/canvas.h"
#include "plot/mark.h"
#include "shell/frmplandrix.h"

namespace plandrix::app {

// Where the graph stands in a painter's coordinates: the client area the
// canvas' scale maps, and the size of one design pixel.
struct GraphMapping {
  const Canvas& canvas;
  QSizeF size;       // the client area, from the painter's origin
  double scale = 1;  // logical pixels per design pixel
  Theme theme = Theme::Dark;
  // Where the window's panels begin to cover the graph, in pixels: below its
  // lowest tick label. None: where the axes end.
  std::optional<double> shown_bottom = {};

  QPointF At(double x, double y) const;
  // The graph itself: x from -8 to 8, y from the sheet's top (6) down to -8,
  // where the axes end, or to the shown bottom. Labels stay inside it.
  QRectF Area() const;
  // One design pixel as whole screen pixels, at least one.
  double Pixel() const;
};

// A mark with the label the model writes for it.
struct ShownMark {
  Mark mark;
  QString label;
};

// The marks of the model's last plot with their labels, as its tools choose
// them: none while the marks are turned off.
std::vector<ShownMark> MarksShown(const frmPlandrix& model);

// The marks over the curve and beneath the labels: each pole a dashed olive
// line down the graph, each root and the intercept a dot with its label
// beside it, kept clear of the labels already drawn. Marks off the area are
// not drawn.
// covers are what is drawn over the labels (the tick labels), kept clear of.
void PaintMarks(QPainter& painter, const GraphMapping& graph, std::span<const ShownMark> marks,
                std::span<const QRectF> covers = {});

// The trace: a dot on the curve at (x, y) and its label in a box of its own,
// kept inside the area.
void PaintTrace(QPainter& painter, const GraphMapping& graph, UserPoint at, const QString& label);

// What PaintTrace paints over, for repainting no more than that.
QRectF TraceBounds(const GraphMapping& graph, UserPoint at, const QString& label);

// The rectangle a mark's or the trace's dot covers.
QRectF DotRect(const GraphMapping& graph, QPointF centre);

}  // namespace plandrix::app
