#include "app/graphmarks.h"

#include <QFontMetricsF>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <vector>

#include "app/style.h"
#include "layout/theme.h"

namespace plandrix::app {
namespace {

QColor InkOn(const GraphMapping& graph, Ink ink) { return ToQColor(*InkOf(ink, graph.theme)); }
// In design pixels.
constexpr double kDotRadius = 3;
constexpr double kLabelGap = 3;
constexpr double kLabelPoints = 9;

QFont LabelFont(double scale) { return SheetFont({"Arial", kLabelPoints, true}, scale); }

// The label's box beside the dot: above right, or where it first clears the
// labels already placed and stays inside the area. Above first, a line higher
// at a time, for the tick labels stand below the x axis and would hide it.
QRectF PlaceLabel(const GraphMapping& graph, QPointF dot, QSizeF text,
                  const std::vector<QRectF>& taken) {
  const double gap = kLabelGap * graph.scale;
  const double r = kDotRadius * graph.scale;
  const QRectF area = graph.Area();
  const double right = dot.x() + r + gap, left = dot.x() - r - gap - text.width();
  const double above = dot.y() - r - gap - text.height(), below = dot.y() + r + gap;
  const double line = text.height();
  const QPointF corners[] = {
      {right, above},
      {left, above},
      {right, above - line},
      {left, above - line},
      {right, above - 2 * line},
      {left, above - 2 * line},
      {right, below},
      {left, below},
  };
  for (const QPointF& corner : corners) {
    const QRectF box(corner, text);
    const bool clear = std::none_of(taken.begin(), taken.end(),
                                    [&box](const QRectF& t) { return t.intersects(box); });
    if (clear && area.contains(box)) return box;
  }
  return QRectF(corners[0], text);
}

}  // namespace

QPointF GraphMapping::At(double x, double y) const {
  const PixelPoint p =
      canvas.ToPixel({static_cast<float>(x), static_cast<float>(y)}, size.width(), size.height());
  return {p.column, p.row};
}

QRectF GraphMapping::Area() const { return QRectF(At(-8, 6), At(8, -8)).normalized(); }

double GraphMapping::Pixel() const { return std::max(1.0, std::round(scale)); }

QRectF DotRect(const GraphMapping& graph, QPointF centre) {
  const double r = kDotRadius * graph.scale;
  return QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
}

void PaintMarks(QPainter& painter, const GraphMapping& graph, std::span<const ShownMark> marks) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  const UserLine& y_axis = graph.canvas.y_axis();
  QPen dashed(InkOn(graph, Ink::Pole), graph.Pixel(), Qt::DashLine);
  for (const ShownMark& shown : marks) {
    if (shown.mark.kind != MarkKind::Pole || !Visible(shown.mark, graph.canvas.scale())) continue;
    // As far up and down as the y axis reaches.
    painter.setPen(dashed);
    painter.drawLine(graph.At(shown.mark.x, y_axis.to.y), graph.At(shown.mark.x, y_axis.from.y));
  }
  painter.setFont(LabelFont(graph.scale));
  const QFontMetricsF metrics(painter.font());
  std::vector<QRectF> taken;
  for (const ShownMark& shown : marks) {
    if (shown.mark.kind == MarkKind::Pole || !Visible(shown.mark, graph.canvas.scale())) continue;
    const QPointF dot = graph.At(shown.mark.x, shown.mark.y);
    painter.setPen(QPen(InkOn(graph, Ink::MarkOutline), graph.Pixel()));
    painter.setBrush(InkOn(graph, Ink::Mark));
    painter.drawEllipse(DotRect(graph, dot));
    const QRectF box = PlaceLabel(graph, dot, metrics.size(0, shown.label), taken);
    taken.push_back(box);
    painter.setPen(InkOn(graph, Ink::Mark));
    painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, shown.label);
  }
  painter.restore();
}

namespace {

struct TraceBoxes {
  QRectF dot, label;
};
TraceBoxes PlaceTrace(const GraphMapping& graph, UserPoint at, const QFont& font,
                      const QString& label) {
  const QPointF dot = graph.At(at.x, at.y);
  const double pad = kLabelGap * graph.scale;
  const QSizeF text = QFontMetricsF(font).size(0, label) + QSizeF(2 * pad, pad);
  QRectF box = PlaceLabel(graph, dot, text, {});
  // Always whole on the sheet, even where the dot stands at its edge.
  box.moveLeft(std::clamp(box.left(), 0.0, std::max(0.0, graph.size.width() - box.width())));
  box.moveTop(std::clamp(box.top(), 0.0, std::max(0.0, graph.size.height() - box.height())));
  return {DotRect(graph, dot), box};
}

}  // namespace

QRectF TraceBounds(const GraphMapping& graph, UserPoint at, const QString& label) {
  const TraceBoxes boxes = PlaceTrace(graph, at, LabelFont(graph.scale), label);
  const double pen = graph.Pixel();
  return (boxes.dot | boxes.label).adjusted(-pen, -pen, pen, pen);
}

void PaintTrace(QPainter& painter, const GraphMapping& graph, UserPoint at, const QString& label) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setFont(LabelFont(graph.scale));
  const TraceBoxes boxes = PlaceTrace(graph, at, painter.font(), label);
  const QColor trace = InkOn(graph, Ink::Trace);
  const QColor sheet = InkOn(graph, Ink::Sheet);
  painter.setPen(QPen(InkOn(graph, Ink::MarkOutline), graph.Pixel()));
  painter.setBrush(trace);
  painter.drawEllipse(boxes.dot);
  painter.setPen(QPen(trace, graph.Pixel()));
  painter.setBrush(sheet);
  painter.drawRect(boxes.label);
  painter.drawText(boxes.label, Qt::AlignCenter, label);
  painter.restore();
}

std::vector<ShownMark> MarksShown(const frmPlandrix& model) {
  std::vector<ShownMark> shown;
  if (model.tools().marks) {
    for (const Mark& mark : model.marks()) shown.push_back({mark, Q(model.MarkLabel(mark))});
  }
  return shown;
}

}  // namespace plandrix::app
