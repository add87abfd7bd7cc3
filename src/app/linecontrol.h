#pragma once

#include <QColor>
#include <QLineF>
#include <QWidget>

namespace plandrix::app {

// A line control: a straight line between two points of its parent, drawn
// above what lies beneath it and transparent around it.
class LineControl : public QWidget {
 public:
  LineControl(QColor colour, QWidget* parent);
  void SetColour(QColor colour) {
    colour_ = colour;
    update();
  }
  // The end points in the parent's coordinates; width in logical pixels.
  void Place(QLineF line, double width);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QColor colour_;
  QLineF line_;  // in this widget's coordinates
  double width_ = 1;
};

}  // namespace plandrix::app
