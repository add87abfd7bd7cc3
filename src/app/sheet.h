#pragma once

#include <QPointF>
#include <QWidget>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "app/curvepainting.h"
#include "app/graphmarks.h"
#include "controls/ids.h"
#include "layout/layout.h"
#include "plot/canvas.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPainter;

namespace plandrix::app {

class CaptionControl;
class LineControl;
class ScrollBarStyle;
class MarksLayer;
class TraceOverlay;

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
  // The controls the tab key walks, in order; the first holds the caret when
  // the window is shown.
  std::span<QWidget* const> focus_order() const {
    return std::span<QWidget* const>(announced_).first(focus_count_);
  }
  // What a screen reader is told of, in order: the focus order, then the
  // banners from the top of the sheet down.
  const std::vector<QWidget*>& announced() const { return announced_; }
  QWidget* Control(std::string_view name, int index = -1) const;
  QLineEdit* BoxEdit(Box box) const { return boxes_[static_cast<std::size_t>(Index(box))]; }
  QLabel* Banner(Label label) const;

  // Logical pixels per design pixel (15 twips).
  double scale() const { return scale_; }
  // The design client area as it stands on this widget.
  QRectF DesignArea() const;
  // Where a user point of the plot lands on this widget.
  QPointF ToWidget(UserPoint p) const;

  // The graph's own area on this widget: x from -8 to 8, y from 6 (the
  // sheet's top) down to the y axis's lowest tick label, below which the
  // panels cover it.
  QRectF GraphArea() const;
  // The graph alone in this widget's coordinates: the curve, then the axis
  // lines and the tick labels over it, as the window stacks them.
  void PaintGraph(QPainter& painter);
  const CurvePainting& curve() const { return curve_; }

  // The canvas changed: its points are laid out again and repainted.
  void PlotChanged();
  // The design as a language and notation show it (ControlsFor): each
  // control, found by its name and index, moved to its place there with its
  // caption, the boxes' answers aligned as the formulas read, and the help
  // list's lines in the language. The widgets stay, and what the boxes hold.
  void ShowIn(Language language, Notation notation);
  // A banner label's caption changed.
  void SetCaption(Label label, const QString& text);

  // The marks drawn over the curve; none to draw none.
  void SetMarks(std::vector<ShownMark> marks);
  // The curve's width in design pixels.
  void SetCurveWidth(int width);
  // Every control, the sheet and what is drawn on the graph in the theme's colours.
  void SetTheme(Theme theme);
  Theme theme() const { return theme_; }
  // Where the trace stands for the pointer at user x, with snap the user
  // width of 3 pixels, and its label; nothing where the curve is undefined.
  struct TracePoint {
    UserPoint at;
    QString label;
  };
  using Tracer = std::function<std::optional<TracePoint>(double x, double snap)>;
  // Tracing follows the pointer over the graph, and the arrow keys while the
  // sheet has the focus; an empty tracer turns it off.
  void SetTracer(Tracer tracer);
  // Traces at user x as the pointer would (drawn to a mark within 3 pixels
  // when snap_to_marks); false where nothing shows.
  bool TraceTo(double x, bool snap_to_marks = true);
  const TraceOverlay* trace() const { return trace_; }
  // The user point at a position of this widget.
  UserPoint ToUser(QPointF at) const;

 protected:
  void paintEvent(QPaintEvent*) override;
  // A click on the graph selects it, for Ctrl+C to copy.
  void mousePressEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent*) override;
  void changeEvent(QEvent*) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // The pointer over a label or line of the graph moves the trace as well.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* Build(const ControlSpec& spec);
  // A control's captions, alignment and direction, as its spec gives them.
  void Dress(const Placed& placed, std::span<const std::string_view> help);
  void SetDesign(std::span<const ControlSpec> design, std::span<const std::string_view> help,
                 bool formulas_right_to_left, bool help_right_to_left);
  // The focus order and what a screen reader is told of, from the specs.
  void Order();
  // Every control in the theme's colours.
  void ApplyTheme();
  void Relayout();
  // The axis lines and the plotted points, which follow the canvas.
  void PlaceGraph();
  // The tick labels, centred on the units they mark.
  void PlaceTicks();
  void LayOutPoints();
  // A control's design box on this widget.
  QRect Box(const ControlSpec& spec) const;
  // Where a label's caption may stand within its box.
  QRect CaptionRoom(const Placed& placed, QRect box) const;
  void Fit(const Placed& placed);
  void FitList(QListWidget& list, QFont font) const;
  GraphMapping Mapping() const {
    return {canvas_, DesignArea().size(), scale_, theme_, shown_bottom_};
  }
  // The pointer at this position of the sheet: the trace where it is over the graph.
  void PointerAt(QPointF at);
  void ClearTrace();

  const Canvas& canvas_;
  std::vector<Placed> controls_;
  std::vector<QWidget*> announced_;
  std::size_t focus_count_ = 0;
  std::vector<QLineEdit*> boxes_;
  std::vector<CaptionControl*> banners_;
  LineControl* x_axis_ = nullptr;
  LineControl* y_axis_ = nullptr;
  double scale_ = 1;
  Theme theme_ = Theme::Dark;
  bool laid_out_ = false;
  bool formulas_right_to_left_ = true;
  bool help_right_to_left_ = true;
  std::optional<UserScale> ticks_scale_;  // the mapping the ticks were placed for
  std::optional<double> shown_bottom_;    // where the panels cover the graph, in pixels
  ScrollBarStyle* scroll_style_;          // the help list's, owned by this widget
  CurvePainting curve_;
  MarksLayer* marks_;
  Tracer tracer_;
  TraceOverlay* trace_;
  std::optional<double> trace_x_;  // where the trace stands, in user units
};

}  // namespace plandrix::app
