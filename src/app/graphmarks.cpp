/*
 * Maps graph coordinates to a painter's pixels and draws the marks and the trace there.
 * GraphMapping turns user points into pixels and gives the area that labels must stay in; both
 * painters measure their texts, have the label placement choose boxes within that area, and then
 * draw. TraceBounds and PaintTrace share PlaceTrace, so the repainted rectangle matches what is
 * drawn. Sizes are held in design pixels and multiplied by the mapping's scale.
 */
#include "app/graphmarks.h"

#include <QFontMetricsF>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <vector>

#include "app/style.h"
#include "layout/theme.h"
#include "plot/labelplace.h"

namespace plandrix::app {
namespace {

QColor InkOn(const GraphMapping& graph, Ink ink) { return ToQColor(*InkOf(ink, graph.theme)); }
// In design pixels.
constexpr double kDotRadius = 3;
constexpr double kLabelGap = 3;
constexpr double kLabelPoints = 9;

QFont LabelFont(double scale) { return SheetFont({"Arial", kLabelPoints, true}, scale); }

PixelBox FromQt(const QRectF& r) { return {r.left(), r.top(), r.width(), r.height()}; }
QRectF ToQt(const PixelBox& box) { return QRectF(box.left, box.top, box.width, box.height); }

// The distance kept from a point is the dot's radius plus the gap: 6 design pixels, so 12 pixels
// at scale 2. The frame refers to the covers without copying them into storage of its own here, so
// the caller's boxes must stay alive while it is used.
LabelFrame Frame(const GraphMapping& graph, std::span<const PixelBox> covers = {}) {
  return {graph.size.width(), graph.size.height(), FromQt(graph.Area()),
          (kDotRadius + kLabelGap) * graph.scale, covers};
}

}  // namespace

QPointF GraphMapping::At(double x, double y) const {
  const PixelPoint p =
      canvas.ToPixel({static_cast<float>(x), static_cast<float>(y)}, size.width(), size.height());
  return {p.column, p.row};
}

QRectF GraphMapping::Area() const {
  QRectF area = QRectF(At(-8, 6), At(8, -8)).normalized();
  // A shown bottom at or above the area's top is ignored, as it would turn the rectangle inside
  // out. With an area from 20 to 400, a shown bottom of 300 cuts it to 300, 500 leaves it at 400,
  // and 10 has no effect.
  if (shown_bottom && *shown_bottom > area.top()) {
    area.setBottom(std::min(area.bottom(), *shown_bottom));
  }
  return area;
}

// Scale 1.4 gives 1 and 1.5 gives 2; 0.3 rounds to 0 and is raised to 1, so lines keep a width.
double GraphMapping::Pixel() const { return std::max(1.0, std::round(scale)); }

QRectF DotRect(const GraphMapping& graph, QPointF centre) {
  const double r = kDotRadius * graph.scale;
  return QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
}

void PaintMarks(QPainter& painter, const GraphMapping& graph, std::span<const ShownMark> marks,
                std::span<const QRectF> covers) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  const UserLine& y_axis = graph.canvas.y_axis();
  QPen dashed(InkOn(graph, Ink::Pole), graph.Pixel(), Qt::DashLine);
  // The poles go first, in a pass of their own, so that dots and labels land on top of the dashed
  // lines whatever the marks' order.
  for (const ShownMark& shown : marks) {
    if (shown.mark.kind != MarkKind::Pole || !Visible(shown.mark, graph.canvas.scale())) continue;
    // As far up and down as the y axis reaches.
    painter.setPen(dashed);
    painter.drawLine(graph.At(shown.mark.x, y_axis.to.y), graph.At(shown.mark.x, y_axis.from.y));
  }
  painter.setFont(LabelFont(graph.scale));
  const QFontMetricsF metrics(painter.font());
  // Placed by the core, clear of the curve, the axes and each other.
  std::vector<Mark> each;
  std::vector<LabelSize> sizes;
  // Every mark goes in, poles and marks off the area too, so that boxes[i] below belongs to
  // marks[i]. Leaving some out here would shift the labels onto other marks.
  for (const ShownMark& shown : marks) {
    each.push_back(shown.mark);
    const QSizeF size = metrics.size(0, shown.label);
    sizes.push_back({size.width(), size.height()});
  }
  std::vector<PixelBox> in_the_way;
  for (const QRectF& cover : covers) in_the_way.push_back(FromQt(cover));
  const std::vector<PixelBox> boxes =
      PlaceMarkLabels(graph.canvas, Frame(graph, in_the_way), each, sizes);
  for (std::size_t i = 0; i < marks.size(); ++i) {
    const ShownMark& shown = marks[i];
    if (shown.mark.kind == MarkKind::Pole || !Visible(shown.mark, graph.canvas.scale())) continue;
    const QPointF dot = graph.At(shown.mark.x, shown.mark.y);
    painter.setPen(QPen(InkOn(graph, Ink::MarkOutline), graph.Pixel()));
    painter.setBrush(InkOn(graph, Ink::Mark));
    painter.drawEllipse(DotRect(graph, dot));
    painter.setPen(InkOn(graph, Ink::Mark));
    painter.drawText(ToQt(boxes[i]), Qt::AlignLeft | Qt::AlignVCenter, shown.label);
  }
  painter.restore();
}

namespace {

struct TraceBoxes {
  QRectF dot, label;
};
// Finds the dot and the label box without painting. Both callers must pass the same font, or the
// bounds would not fit the painted box.
TraceBoxes PlaceTrace(const GraphMapping& graph, UserPoint at, const QFont& font,
                      const QString& label) {
  const QPointF dot = graph.At(at.x, at.y);
  const double pad = kLabelGap * graph.scale;
  // The box is wider than its text by a pad on each side and taller by half a pad above and below:
  // at scale 2 the pad is 6, so a text of 40 by 14 gets a box of 52 by 20.
  const QSizeF text = QFontMetricsF(font).size(0, label) + QSizeF(2 * pad, pad);
  // Beside its point and inside the graph, even where the curve leaves it.
  const PixelBox box =
      PlaceLabel(graph.canvas, Frame(graph), {dot.x(), dot.y()}, text.width(), text.height(), {});
  return {DotRect(graph, dot), ToQt(box)};
}

}  // namespace

QRectF TraceBounds(const GraphMapping& graph, UserPoint at, const QString& label) {
  const TraceBoxes boxes = PlaceTrace(graph, at, LabelFont(graph.scale), label);
  const double pen = graph.Pixel();
  // The outlines are stroked along the edges, so half the pen falls outside the rectangles; a
  // whole pen width on each side takes that in, with room for smoothed edges.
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
  // Filled with the sheet's ink so that the curve and grid beneath do not run through the text,
  // which is drawn with the pen already set for the box.
  painter.setBrush(sheet);
  painter.drawRect(boxes.label);
  painter.drawText(boxes.label, Qt::AlignCenter, label);
  painter.restore();
}

std::vector<ShownMark> MarksShown(const frmPlandrix& model) {
  std::vector<ShownMark> shown;
  // With the marks turned off the list stays empty, and a MarksLayer given it paints nothing.
  if (model.tools().marks) {
    for (const Mark& mark : model.marks()) shown.push_back({mark, Q(model.MarkLabel(mark))});
  }
  return shown;
}

}  // namespace plandrix::app
