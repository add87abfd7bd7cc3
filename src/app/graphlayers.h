#pragma once

#include <QString>
#include <QWidget>
#include <optional>
#include <span>
#include <vector>

#include "app/graphmarks.h"

namespace plandrix::app {

// A layer over the sheet's design area that the pointer passes through to
// what lies beneath.
class GraphLayer : public QWidget {
 public:
  GraphLayer(const Canvas& canvas, const char* name, QWidget* parent);

  // The area it covers, from its top-left corner, and one design pixel.
  void Place(QSizeF area, double scale);
  void SetTheme(Theme theme) {
    theme_ = theme;
    update();
  }
  // Where the panels begin to cover the graph (GraphMapping::shown_bottom).
  void SetShownBottom(std::optional<double> bottom);

 protected:
  GraphMapping Graph() const { return {canvas_, size(), scale_, theme_, shown_bottom_}; }

 private:
  const Canvas& canvas_;
  double scale_ = 1;
  Theme theme_ = Theme::Dark;
  std::optional<double> shown_bottom_;
};

// The marks, in a layer of their own over the curve and the axis lines and
// beneath every label.
class MarksLayer : public GraphLayer {
 public:
  MarksLayer(const Canvas& canvas, QWidget* parent) : GraphLayer(canvas, "marks", parent) {}
  void Show(std::vector<ShownMark> marks);
  const std::vector<ShownMark>& marks() const { return marks_; }
  // What the sheet draws over the labels: the tick labels' boxes.
  void SetCovers(std::vector<QRectF> covers);
  const std::vector<QRectF>& covers() const { return covers_; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  std::vector<ShownMark> marks_;
  std::vector<QRectF> covers_;
};

// The trace's dot and label, above every control of the sheet so that no
// label hides it.
class TraceOverlay : public GraphLayer {
 public:
  TraceOverlay(const Canvas& canvas, QWidget* parent) : GraphLayer(canvas, "trace", parent) {}

  void Show(UserPoint at, const QString& label);
  void Clear();
  const std::optional<UserPoint>& at() const { return at_; }
  const QString& label() const { return label_; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QRect Bounds() const;

  std::optional<UserPoint> at_;
  QString label_;
};

}  // namespace plandrix::app
