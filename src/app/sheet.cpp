#include "app/sheet.h"

#include <QEnterEvent>
#include <QEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "app/boxcontrol.h"
#include "app/buttoncontrol.h"
#include "app/captioncontrol.h"
#include "app/graphlayers.h"
#include "app/linecontrol.h"
#include "app/scrollbarstyle.h"
#include "app/sheetaccessible.h"
#include "app/style.h"
#include "layout/theme.h"

namespace plandrix::app {
namespace {

constexpr double kDesignPixelsWide = double(kDesignWidth) / kTwipsPerPixel;
constexpr double kDesignPixelsHigh = double(kDesignHeight) / kTwipsPerPixel;

Qt::Alignment ToQt(Align align) {
  // Absolute, so that a right-to-left caption still keeps its designed side.
  switch (align) {
    case Align::Left:
      return Qt::AlignLeft | Qt::AlignAbsolute;
    case Align::Centre:
      return Qt::AlignHCenter;
    case Align::Right:
      return Qt::AlignRight | Qt::AlignAbsolute;
  }
  return Qt::AlignLeft;
}

// Where a tick label's text stands in its box: the box itself is wider than
// its one character, and a mark's label may stand beside that.
QRectF InkBox(const ControlSpec& spec, QRect box, const QFont& font) {
  return QFontMetricsF(font).boundingRect(QRectF(box), ToQt(spec.align) | Qt::AlignTop,
                                          Q(spec.caption));
}

void Colour(QWidget* w, QPalette::ColorRole back_role, QColor back, QColor fore) {
  QPalette p = w->palette();
  p.setColor(back_role, back);
  p.setColor(QPalette::WindowText, fore);
  p.setColor(QPalette::Text, fore);
  p.setColor(QPalette::ButtonText, fore);
  w->setPalette(p);
}

}  // namespace

Sheet::Sheet(const Canvas& canvas, QWidget* parent)
    : QWidget(parent),
      canvas_(canvas),
      boxes_(static_cast<std::size_t>(BoxCount())),
      banners_(static_cast<std::size_t>(LabelCount())),
      scroll_style_(new ScrollBarStyle(this)),
      marks_(new MarksLayer(canvas, this)),
      trace_(new TraceOverlay(canvas, this)) {
  setAutoFillBackground(false);
  setAttribute(Qt::WA_OpaquePaintEvent);
  // The sheet's own places are absolute; each control reads as its design
  // says, whatever the interface's direction.
  setLayoutDirection(Qt::LeftToRight);
  // Creation order is stacking order: the table lists the lowest first.
  for (const ControlSpec& spec : Controls()) {
    // The marks stand over the axis lines and beneath everything else.
    if (!controls_.empty() && spec.layer != Layer::AxisLines &&
        controls_.back().spec->layer == Layer::AxisLines) {
      marks_->raise();
    }
    QWidget* w = Build(spec);
    w->setObjectName(spec.index < 0
                         ? Q(spec.name)
                         : Q(spec.name) + QLatin1Char('_') + QString::number(spec.index));
    controls_.push_back({&spec, w});
    Dress(controls_.back(), HelpLines());
  }
  Order();
  SheetAccessible::Install();
  // The pointer is followed over the sheet and over the labels and lines that
  // lie on the graph, and seen to come onto any other control; a click on
  // the graph gives the sheet the arrow keys.
  setMouseTracking(true);
  setFocusPolicy(Qt::ClickFocus);
  for (const Placed& p : controls_) {
    p.widget->installEventFilter(this);
    if (p.spec->kind == ControlKind::Label || p.spec->kind == ControlKind::Line) {
      p.widget->setMouseTracking(true);
    }
  }
  // Laid out at its first resize, which comes before it is first shown:
  // fitting captions at a size that is never seen would be wasted.
}

QWidget* Sheet::Build(const ControlSpec& spec) {
  QColor fore = ToQColor(spec.fore);
  QColor back = ToQColor(spec.back);
  switch (spec.kind) {
    case ControlKind::TextBox: {
      auto* edit = new BoxControl(this);
      Colour(edit, QPalette::Base, back, fore);
      if (spec.box) boxes_[static_cast<std::size_t>(Index(*spec.box))] = edit;
      return edit;
    }
    case ControlKind::Label: {
      auto* label = new CaptionControl(this);
      label->setTextFormat(Qt::PlainText);
      Colour(label, QPalette::Window, back, fore);
      if (auto which = FindLabel(spec.name)) {
        banners_[static_cast<std::size_t>(Index(*which))] = label;
      }
      return label;
    }
    case ControlKind::Button:
      return new ButtonControl(back, fore, this);
    case ControlKind::Line: {
      auto* line = new LineControl(fore, this);
      if (spec.name == "Line1") x_axis_ = line;
      if (spec.name == "Line2") y_axis_ = line;
      return line;
    }
    case ControlKind::List: {
      auto* list = new QListWidget(this);
      Colour(list, QPalette::Base, back, fore);
      list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
      list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      list->setFrameShape(QFrame::Box);
      list->setUniformItemSizes(true);  // one line each: no need to measure every item
      list->verticalScrollBar()->setStyle(scroll_style_);
      return list;
    }
  }
  return new QWidget(this);
}

void Sheet::Dress(const Placed& placed, std::span<const std::string_view> help) {
  const ControlSpec& spec = *placed.spec;
  const Qt::LayoutDirection direction = spec.right_to_left ? Qt::RightToLeft : Qt::LeftToRight;
  switch (spec.kind) {
    case ControlKind::TextBox:
      // Absolute: an Arabic answer ("كل الأعداد", "س > 1.5") reads right to
      // left and would otherwise be aligned to the left like any such text.
      // A sheet whose formulas read left to right starts its answers at the left.
      static_cast<QLineEdit*>(placed.widget)
          ->setAlignment((formulas_right_to_left_ ? Qt::AlignRight : Qt::AlignLeft) |
                         Qt::AlignAbsolute | Qt::AlignVCenter);
      break;
    case ControlKind::Label: {
      auto* label = static_cast<CaptionControl*>(placed.widget);
      // A banner's caption is the model's, set apart.
      if (!FindLabel(spec.name)) label->setText(Q(spec.caption));
      // Captions wrap at blanks, as the design's labels do; a symbol has none
      // to wrap at.
      label->setWordWrap(spec.caption.find(' ') != std::string_view::npos || FindLabel(spec.name));
      label->setAlignment(ToQt(spec.align) | Qt::AlignTop);
      label->setLayoutDirection(direction);
      break;
    }
    case ControlKind::Button:
      static_cast<ButtonControl*>(placed.widget)->setText(Q(spec.caption));
      placed.widget->setLayoutDirection(direction);
      break;
    case ControlKind::Line:
      break;
    case ControlKind::List: {
      auto* list = static_cast<QListWidget*>(placed.widget);
      // The help list reads as its language does.
      list->setLayoutDirection(help.empty() || help_right_to_left_ ? Qt::RightToLeft
                                                                   : Qt::LeftToRight);
      list->clear();
      for (std::string_view line : help) list->addItem(Q(line));
      break;
    }
  }
}

void Sheet::Order() {
  announced_.clear();
  std::vector<const Placed*> focus;
  for (const Placed& p : controls_) {
    if (p.spec->focus >= 0) focus.push_back(&p);
  }
  std::stable_sort(focus.begin(), focus.end(), [](const Placed* a, const Placed* b) {
    return a->spec->focus < b->spec->focus;
  });
  for (const Placed* p : focus) announced_.push_back(p->widget);
  focus_count_ = announced_.size();
  for (const Placed& p : controls_) {
    if (FindLabel(p.spec->name)) announced_.push_back(p.widget);
  }
}

void Sheet::ShowIn(Language language, Notation notation) {
  SetDesign(ControlsFor(language, notation), HelpLinesFor(language), RightToLeft(notation),
            language == Language::Arabic);
}

void Sheet::SetDesign(std::span<const ControlSpec> design, std::span<const std::string_view> help,
                      bool formulas_right_to_left, bool help_right_to_left) {
  formulas_right_to_left_ = formulas_right_to_left;
  help_right_to_left_ = help_right_to_left;
  // The same controls, each at its place in the new design and with its
  // captions: the widgets stay, and with them what the boxes hold.
  for (Placed& p : controls_) {
    const auto same = std::find_if(design.begin(), design.end(), [&p](const ControlSpec& s) {
      return s.name == p.spec->name && s.index == p.spec->index;
    });
    if (same != design.end()) p.spec = &*same;
    Dress(p, help);
  }
  Order();
  ApplyTheme();
  if (laid_out_) Relayout();
}

QWidget* Sheet::Control(std::string_view name, int index) const {
  for (const Placed& p : controls_) {
    if (p.spec->name == name && p.spec->index == index) return p.widget;
  }
  return nullptr;
}

QLabel* Sheet::Banner(Label label) const {
  return banners_[static_cast<std::size_t>(Index(label))];
}

QRectF Sheet::DesignArea() const {
  return QRectF(0, 0, kDesignPixelsWide * scale_, kDesignPixelsHigh * scale_);
}

QPointF Sheet::ToWidget(UserPoint p) const {
  QRectF area = DesignArea();
  PixelPoint at = canvas_.ToPixel(p, area.width(), area.height());
  return {at.column, at.row};
}

void Sheet::resizeEvent(QResizeEvent*) { Relayout(); }

void Sheet::changeEvent(QEvent* event) {
  // A move to a screen of another dpi changes how big a point is.
  if (event->type() == QEvent::ScreenChangeInternal) Relayout();
  QWidget::changeEvent(event);
}

void Sheet::Relayout() {
  scale_ = std::max(0.25, std::min(width() / kDesignPixelsWide, height() / kDesignPixelsHigh));
  laid_out_ = true;
  double k = scale_ / kTwipsPerPixel;
  for (const Placed& p : controls_) {
    const ControlSpec& s = *p.spec;
    if (s.kind == ControlKind::Line) {
      if (p.widget != x_axis_ && p.widget != y_axis_) {
        static_cast<LineControl*>(p.widget)->Place(
            QLineF(s.left * k, s.top * k, s.width * k, s.height * k), s.line_width * scale_);
      }
      continue;
    }
    if (s.tick_axis != Axis::None) continue;  // placed with the graph
    if (s.kind != ControlKind::Label) p.widget->setGeometry(Box(s));
    Fit(p);
  }
  ticks_scale_.reset();
  PlaceGraph();
  marks_->Place(DesignArea().size(), scale_);
  trace_->Place(DesignArea().size(), scale_);
  trace_->raise();
  if (trace_x_) TraceTo(*trace_x_, false);
}

void Sheet::PlaceGraph() {
  for (const Placed& p : controls_) {
    if (p.widget != x_axis_ && p.widget != y_axis_) continue;
    const UserLine& axis = p.widget == x_axis_ ? canvas_.x_axis() : canvas_.y_axis();
    static_cast<LineControl*>(p.widget)->Place(QLineF(ToWidget(axis.from), ToWidget(axis.to)),
                                               p.spec->line_width * scale_);
  }
  // The ticks move only when the mapping does, not at every plot.
  if (ticks_scale_ != canvas_.scale()) {
    PlaceTicks();
    ticks_scale_ = canvas_.scale();
  }
  LayOutPoints();
}

void Sheet::PlaceTicks() {
  const double k = scale_ / kTwipsPerPixel;
  std::vector<QRectF> covers;
  std::optional<double> lowest;
  for (const Placed& p : controls_) {
    const ControlSpec& s = *p.spec;
    if (s.tick_axis == Axis::None) continue;
    const auto unit = static_cast<float>(s.tick_unit);
    const QPointF at = ToWidget(s.tick_axis == Axis::X ? UserPoint{unit, 0} : UserPoint{0, unit});
    // Before the graph is set up its units have no place yet.
    const bool placed = std::abs(at.x()) < 1e6 && std::abs(at.y()) < 1e6;
    p.widget->setVisible(placed);
    if (!placed) continue;
    const double width = s.width * k;
    const double height = s.height * k;
    // Centred on the unit: below the x axis as far as designed, or left of
    // the y axis, clear of its line.
    const QPointF corner = s.tick_axis == Axis::X
                               ? QPointF(at.x() - width / 2, at.y() + kTickBelow * k)
                               : QPointF(at.x() - kTickBeside * k - width, at.y() - height / 2);
    const QRect box = QRectF(corner, QSizeF(width, height)).toRect();
    const QFont font = SheetFont(s.font, scale_);
    static_cast<CaptionControl*>(p.widget)->Place(box, box, font);
    covers.push_back(InkBox(s, box, font));
    if (s.tick_axis == Axis::Y) lowest = std::max(lowest.value_or(0), covers.back().bottom() + 1);
  }
  marks_->SetCovers(std::move(covers));
  // Below the y axis's lowest tick label the panels cover the graph.
  shown_bottom_ = lowest;
  marks_->SetShownBottom(lowest);
  trace_->SetShownBottom(lowest);
}

QRect Sheet::Box(const ControlSpec& spec) const {
  double k = scale_ / kTwipsPerPixel;
  int l = static_cast<int>(std::lround(spec.left * k));
  int t = static_cast<int>(std::lround(spec.top * k));
  int r = static_cast<int>(std::lround((spec.left + spec.width) * k));
  int b = static_cast<int>(std::lround((spec.top + spec.height) * k));
  return QRect(l, t, std::max(1, r - l), std::max(1, b - t));
}

QRect Sheet::CaptionRoom(const Placed& placed, QRect box) const {
  const Align align = placed.spec->align;
  // A label reaching past the sheet's edge shows only its part within it,
  // clear of the edge (centred captions about the label's centre).
  const int clear = static_cast<int>(std::lround(kEdgeClearance * scale_));
  QRect room = box & DesignArea().toAlignedRect().adjusted(0, 0, -clear, -clear);
  if (room.isEmpty()) return box;
  if (align == Align::Centre && room != box) {
    const int centre = box.center().x();
    const int half = std::min(centre - room.left(), room.right() - centre);
    room.setLeft(centre - half);
    room.setRight(centre + half);
  }
  // A caption keeps clear of a box or label stacked over one of its sides,
  // but for a left-aligned one of several characters in the design's sheet,
  // which runs on under its neighbour as designed (the lead "د ( س) = 3"
  // hides its 3 under Text8). Mirrored, the lead has no 3 to hide, and the
  // captions the mirror aligns left would run under their boxes.
  if (formulas_right_to_left_ && align == Align::Left &&
      Q(placed.spec->caption).trimmed().size() > 2) {
    return room;
  }
  for (auto above = controls_.begin() + (&placed - controls_.data()) + 1; above != controls_.end();
       ++above) {
    if (above->spec->kind == ControlKind::Line) continue;
    // A pixel or more between the ink and a box or button, so that they do
    // not touch; a label's black box may come right up to it.
    const int gap = above->spec->layer == Layer::Controls
                        ? std::max(1, static_cast<int>(std::lround(scale_)))
                        : 0;
    const QRect cover = Box(*above->spec) & room;
    const bool across = cover.width() >= room.width();
    const bool down = cover.height() >= room.height();
    if (cover.isEmpty() || (across && down)) continue;
    // Cut off the side the cover stands on: beside the caption where it is
    // the taller, above or below it where it is the wider.
    QRect cut = room;
    if (!across && (down || cover.height() > cover.width())) {
      if (cover.center().x() > room.center().x()) {
        cut.setRight(cover.left() - 1 - gap);
      } else {
        cut.setLeft(cover.right() + 1 + gap);
      }
    } else if (cover.center().y() > room.center().y()) {
      cut.setBottom(cover.top() - 1);
    } else {
      cut.setTop(cover.bottom() + 1);
    }
    if (cut.width() > 0 && cut.height() > 0) room = cut;
  }
  return room;
}

void Sheet::Fit(const Placed& placed) {
  QFont font = SheetFont(placed.spec->font, scale_);
  if (placed.spec->kind == ControlKind::Label) {
    const QRect box = Box(*placed.spec);
    static_cast<CaptionControl*>(placed.widget)->Place(box, CaptionRoom(placed, box), font);
    return;
  }
  if (placed.spec->kind == ControlKind::Button) {
    auto* button = static_cast<ButtonControl*>(placed.widget);
    font = FitFont(font, button->text(), button->CaptionRect().size());
  }
  if (placed.spec->kind == ControlKind::List) {
    FitList(*static_cast<QListWidget*>(placed.widget), font);
    return;
  }
  placed.widget->setFont(font);
}

void Sheet::FitList(QListWidget& list, QFont font) const {
  // The arrows grow with the sheet, and the one line shown holds its letters
  // whole: the font is lowered until an Arabic line fits.
  scroll_style_->SetExtent(std::max(8, static_cast<int>(std::lround(kScrollBarWidth * scale_))));
  list.verticalScrollBar()->updateGeometry();
  const int line = list.height() - 2 * list.frameWidth();
  const double tall = LineHeight(font, true);
  if (tall > line) {
    font.setPixelSize(std::max(1, static_cast<int>(font.pixelSize() * line / tall)));
  }
  list.setFont(font);
  for (int i = 0; i < list.count(); ++i) list.item(i)->setSizeHint(QSize(0, line));
}

void Sheet::SetCaption(Label label, const QString& text) {
  CaptionControl* banner = banners_[static_cast<std::size_t>(Index(label))];
  if (banner && banner->text() != text) banner->SetCaption(text);
}

void Sheet::PlotChanged() {
  // The axes move with the scale that start-up sets; before the sheet's first
  // layout they wait for it.
  if (!laid_out_) return;
  PlaceGraph();
  if (trace_x_) TraceTo(*trace_x_, false);
}

void Sheet::LayOutPoints() {
  curve_.LayOut(canvas_, DesignArea().size(), scale_);
  update();
}

QRectF Sheet::GraphArea() const { return Mapping().Area(); }

void Sheet::PaintGraph(QPainter& painter) {
  painter.save();
  painter.setClipRect(DesignArea(), Qt::IntersectClip);
  curve_.Paint(painter);
  painter.restore();
  const auto render = [this, &painter](bool axis) {
    for (const Placed& p : controls_) {
      const bool part =
          axis ? p.widget == x_axis_ || p.widget == y_axis_ : p.spec->tick_axis != Axis::None;
      if (part && p.widget->isVisibleTo(this)) {
        p.widget->render(&painter, p.widget->pos(), QRegion(), QWidget::DrawChildren);
      }
    }
  };
  // The marks over the axis lines and beneath the tick labels, as the
  // window stacks them.
  render(true);
  PaintMarks(painter, Mapping(), marks_->marks(), marks_->covers());
  render(false);
}

void Sheet::mousePressEvent(QMouseEvent* event) {
  if (GraphArea().contains(event->position())) setFocus(Qt::MouseFocusReason);
  QWidget::mousePressEvent(event);
}

void Sheet::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.fillRect(event->rect(), ToQColor(*InkOf(Ink::Sheet, theme_)));
  painter.setClipRect(DesignArea());
  curve_.Paint(painter);
}

void Sheet::SetTheme(Theme theme) {
  if (theme == theme_) return;
  theme_ = theme;
  ApplyTheme();
}

void Sheet::ApplyTheme() {
  const Theme theme = theme_;
  const std::optional<Rgb> border = InkOf(Ink::BoxBorder, theme);
  const QColor focus = ToQColor(*InkOf(Ink::ButtonFocus, theme));
  for (const Placed& p : controls_) {
    const ControlSpec c = Themed(*p.spec, theme);
    const QColor fore = ToQColor(c.fore), back = ToQColor(c.back);
    switch (c.kind) {
      case ControlKind::TextBox: {
        auto* box = static_cast<BoxControl*>(p.widget);
        Colour(box, QPalette::Base, back, fore);
        box->SetBorder(border ? std::optional<QColor>(ToQColor(*border)) : std::nullopt);
        break;
      }
      case ControlKind::Label:
        Colour(p.widget, QPalette::Window, back, fore);
        break;
      case ControlKind::Button:
        static_cast<ButtonControl*>(p.widget)->SetColours(back, fore, focus);
        break;
      case ControlKind::Line:
        static_cast<LineControl*>(p.widget)->SetColour(fore);
        break;
      case ControlKind::List:
        Colour(p.widget, QPalette::Base, back, fore);
        break;
    }
  }
  curve_.SetTheme(theme);
  curve_.LayOut(canvas_, DesignArea().size(), scale_);
  marks_->SetTheme(theme);
  trace_->SetTheme(theme);
  update();
}

void Sheet::SetMarks(std::vector<ShownMark> marks) { marks_->Show(std::move(marks)); }

void Sheet::SetCurveWidth(int width) {
  if (width == curve_.design_width()) return;
  curve_.SetDesignWidth(width);
  update();
}

void Sheet::SetTracer(Tracer tracer) {
  tracer_ = std::move(tracer);
  if (trace_x_ && tracer_) {
    TraceTo(*trace_x_, false);
  } else {
    ClearTrace();
  }
}

UserPoint Sheet::ToUser(QPointF at) const {
  const UserScale& s = canvas_.scale();
  const QRectF area = DesignArea();
  return {static_cast<float>(s.left + at.x() / area.width() * (s.right - s.left)),
          static_cast<float>(s.top - at.y() / area.height() * (s.top - s.bottom))};
}

bool Sheet::TraceTo(double x, bool snap_to_marks) {
  if (!tracer_) return false;
  const UserScale& s = canvas_.scale();
  const double snap =
      snap_to_marks ? kTraceSnapPixels / DesignArea().width() * (s.right - s.left) : 0;
  const std::optional<TracePoint> point = tracer_(x, snap);
  if (!point) {
    trace_->Clear();
    return false;
  }
  trace_x_ = point->at.x;
  trace_->Show(point->at, point->label);
  return true;
}

void Sheet::ClearTrace() {
  trace_x_.reset();
  trace_->Clear();
}

void Sheet::PointerAt(QPointF at) {
  if (!tracer_) return;
  if (!GraphArea().contains(at)) {  // over the graph only
    ClearTrace();
    return;
  }
  if (!TraceTo(ToUser(at).x)) trace_x_.reset();
}

void Sheet::mouseMoveEvent(QMouseEvent* event) {
  PointerAt(event->position());
  QWidget::mouseMoveEvent(event);
}

void Sheet::leaveEvent(QEvent* event) {
  ClearTrace();
  QWidget::leaveEvent(event);
}

bool Sheet::eventFilter(QObject* watched, QEvent* event) {
  auto* widget = static_cast<QWidget*>(watched);
  if (event->type() == QEvent::MouseMove) {
    PointerAt(widget->mapTo(this, static_cast<QMouseEvent*>(event)->position()));
  } else if (event->type() == QEvent::Enter) {
    PointerAt(widget->mapTo(this, static_cast<QEnterEvent*>(event)->position()));
  }
  return QWidget::eventFilter(watched, event);
}

void Sheet::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if (!tracer_ || (key != Qt::Key_Left && key != Qt::Key_Right)) {
    QWidget::keyPressEvent(event);
    return;
  }
  // The graph's x grows to the right whatever the window's direction.
  const double step = key == Qt::Key_Right ? kTraceStep : -kTraceStep;
  const double from = trace_x_.value_or(0);
  // Past a stretch where the curve is undefined, to the next x where it is.
  // The keys step from a mark without being drawn back to it.
  // At the curve's last point the trace stays where it is.
  for (double x = from + step; x >= -8 && x <= 8; x += step) {
    if (tracer_(x, 0)) {
      TraceTo(x, false);
      break;
    }
  }
  event->accept();
}

}  // namespace plandrix::app
