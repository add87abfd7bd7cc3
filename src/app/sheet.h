#pragma once

#include <QLineF>
#include <QPointF>
#include <QWidget>
#include <string_view>
#include <vector>

#include "plot/canvas.h"
#include "shell/controls.h"
#include "shell/layout.h"

class QLabel;
class QLineEdit;

namespace plandrix::app {

class LineControl;

// The black design sheet: every control of the layout at its design place,
// scaled by one factor to fit, and the plotted points painted beneath them.
// The sheet is anchored top left; what lies beyond it stays black.
class Sheet : public QWidget {
 public:
  Sheet(const Canvas& canvas, QWidget* parent);

  struct Placed {
    const ControlSpec* spec;
    QWidget* widget;
  };
  const std::vector<Placed>& controls() const { return controls_; }
  QWidget* Control(std::string_view name, int index = -1) const;
  QLineEdit* BoxEdit(Box box) const { return boxes_[static_cast<std::size_t>(Index(box))]; }
  QLabel* Banner(Label label) const { return banners_[static_cast<std::size_t>(Index(label))]; }

  // Logical pixels per design pixel (15 twips).
  double scale() const { return scale_; }
  // The design client area as it stands on this widget.
  QRectF DesignArea() const;
  // Where a user point of the plot lands on this widget.
  QPointF ToWidget(UserPoint p) const;

  // The canvas changed: its points are laid out again and repainted.
  void PlotChanged();
  // A banner label's caption changed.
  void SetCaption(Label label, const QString& text);

 protected:
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;
  void changeEvent(QEvent*) override;

 private:
  QWidget* Build(const ControlSpec& spec);
  void Relayout();
  // The axis lines and the plotted points, which follow the canvas.
  void PlaceGraph();
  void LayOutPoints();
  QRect Scaled(int left, int top, int width, int height) const;
  void Fit(const Placed& placed);

  const Canvas& canvas_;
  std::vector<Placed> controls_;
  std::vector<QLineEdit*> boxes_;
  std::vector<QLabel*> banners_;
  LineControl* x_axis_ = nullptr;
  LineControl* y_axis_ = nullptr;
  double scale_ = 1;
  bool laid_out_ = false;
  std::vector<QPointF> dots_;
  std::vector<QLineF> joins_;
};

}  // namespace plandrix::app
