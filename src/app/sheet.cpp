#include "app/sheet.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

#include "app/buttoncontrol.h"
#include "app/linecontrol.h"
#include "app/style.h"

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
    : QWidget(parent), canvas_(canvas), boxes_(kBoxCount), banners_(kLabelCount) {
  setAutoFillBackground(false);
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Creation order is stacking order: the table lists the lowest first.
  for (const ControlSpec& spec : Controls()) {
    QWidget* w = Build(spec);
    w->setObjectName(spec.index < 0
                         ? Q(spec.name)
                         : Q(spec.name) + QLatin1Char('_') + QString::number(spec.index));
    controls_.push_back({&spec, w});
  }
  // Laid out at its first resize, which comes before it is first shown:
  // fitting captions at a size that is never seen would be wasted.
}

QWidget* Sheet::Build(const ControlSpec& spec) {
  QColor fore = ToQColor(spec.fore);
  QColor back = ToQColor(spec.back);
  switch (spec.kind) {
    case ControlKind::TextBox: {
      auto* edit = new QLineEdit(this);
      Colour(edit, QPalette::Base, back, fore);
      // Absolute: an Arabic answer ("كل الأعداد", "س > 1.5") reads right to
      // left and would otherwise be aligned to the left like any such text.
      edit->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
      edit->setTextMargins(0, 0, 0, 0);
      if (auto box = FindBox(spec.name)) boxes_[static_cast<std::size_t>(Index(*box))] = edit;
      return edit;
    }
    case ControlKind::Label: {
      auto* label = new QLabel(this);
      label->setTextFormat(Qt::PlainText);
      label->setText(Q(spec.caption));
      label->setAutoFillBackground(true);
      Colour(label, QPalette::Window, back, fore);
      // Captions wrap at blanks, as the design's labels do; a symbol has none
      // to wrap at, and a wrapping label costs a text layout at every change.
      label->setWordWrap(spec.caption.find(' ') != std::string_view::npos || FindLabel(spec.name));
      label->setAlignment(ToQt(spec.align) | Qt::AlignTop);
      label->setMargin(0);
      label->setIndent(0);
      if (spec.right_to_left) label->setLayoutDirection(Qt::RightToLeft);
      if (auto which = FindLabel(spec.name)) {
        banners_[static_cast<std::size_t>(Index(*which))] = label;
      }
      return label;
    }
    case ControlKind::Button: {
      auto* button = new ButtonControl(back, fore, this);
      button->setText(Q(spec.caption));
      if (spec.right_to_left) button->setLayoutDirection(Qt::RightToLeft);
      return button;
    }
    case ControlKind::Line: {
      auto* line = new LineControl(fore, this);
      if (spec.name == "Line1") x_axis_ = line;
      if (spec.name == "Line2") y_axis_ = line;
      return line;
    }
    case ControlKind::List: {
      auto* list = new QListWidget(this);
      Colour(list, QPalette::Base, back, fore);
      list->setLayoutDirection(Qt::RightToLeft);
      list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
      list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      list->setFrameShape(QFrame::Box);
      list->setUniformItemSizes(true);  // one line each: no need to measure every item
      for (std::string_view line : HelpLines()) list->addItem(Q(line));
      return list;
    }
  }
  return new QWidget(this);
}

QWidget* Sheet::Control(std::string_view name, int index) const {
  for (const Placed& p : controls_) {
    if (p.spec->name == name && p.spec->index == index) return p.widget;
  }
  return nullptr;
}

QRectF Sheet::DesignArea() const {
  return QRectF(0, 0, kDesignPixelsWide * scale_, kDesignPixelsHigh * scale_);
}

QPointF Sheet::ToWidget(UserPoint p) const {
  QRectF area = DesignArea();
  PixelPoint at = canvas_.ToPixel(p, area.width(), area.height());
  return {at.column, at.row};
}

QRect Sheet::Scaled(int left, int top, int width, int height) const {
  double k = scale_ / kTwipsPerPixel;
  int l = static_cast<int>(std::lround(left * k));
  int t = static_cast<int>(std::lround(top * k));
  int r = static_cast<int>(std::lround((left + width) * k));
  int b = static_cast<int>(std::lround((top + height) * k));
  return QRect(l, t, std::max(1, r - l), std::max(1, b - t));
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
    p.widget->setGeometry(Scaled(s.left, s.top, s.width, s.height));
    Fit(p);
  }
  PlaceGraph();
}

void Sheet::PlaceGraph() {
  for (const Placed& p : controls_) {
    if (p.widget != x_axis_ && p.widget != y_axis_) continue;
    const UserLine& axis = p.widget == x_axis_ ? canvas_.x_axis() : canvas_.y_axis();
    static_cast<LineControl*>(p.widget)->Place(QLineF(ToWidget(axis.from), ToWidget(axis.to)),
                                               p.spec->line_width * scale_);
  }
  LayOutPoints();
}

void Sheet::Fit(const Placed& placed) {
  QFont font = SheetFont(placed.spec->font, scale_);
  QString caption;
  QSize room = placed.widget->size();
  // A caption drawn in its own back colour (Label13's) is never seen.
  if (placed.spec->fore == placed.spec->back) {
    placed.widget->setFont(font);
    return;
  }
  if (auto* label = qobject_cast<QLabel*>(placed.widget)) {
    caption = label->text();
    // A label reaching past the sheet's edge shows only its part within it:
    // fit the caption there (centred captions about the label's centre).
    QRect shown = label->geometry() & DesignArea().toAlignedRect();
    if (!shown.isEmpty() && shown != label->geometry()) {
      int centre = label->geometry().center().x();
      int width = placed.spec->align == Align::Centre
                      ? 2 * std::min(centre - shown.left(), shown.right() - centre)
                      : shown.width();
      room = QSize(std::max(1, width), shown.height());
    }
  } else if (placed.spec->kind == ControlKind::Button) {
    caption = static_cast<ButtonControl*>(placed.widget)->text();
    room -= QSize(6, 4);  // the raised edge
  }
  placed.widget->setFont(caption.isEmpty() ? font : FitFont(font, caption, room));
}

void Sheet::SetCaption(Label label, const QString& text) {
  QLabel* banner = Banner(label);
  if (!banner || banner->text() == text) return;
  banner->setText(text);
  for (const Placed& p : controls_) {
    if (p.widget == banner) Fit(p);
  }
}

void Sheet::PlotChanged() {
  // The axes move with the scale that start-up sets; before the sheet's first
  // layout they wait for it.
  if (laid_out_) PlaceGraph();
}

void Sheet::LayOutPoints() {
  dots_.clear();
  joins_.clear();
  QRectF area = DesignArea();
  // Neighbouring samples closer than this are joined, so a steep stretch of
  // a curve stays unbroken; a jump across a pole is far longer and stays open.
  double join = 4 * std::max(1.0, scale_);
  for (std::size_t r = 0; r < canvas_.run_count(); ++r) {
    std::span<const UserPoint> run = canvas_.run(r);
    std::optional<QPointF> last;
    for (UserPoint p : run) {
      QPointF at = ToWidget(p);
      bool near = at.x() > -join && at.y() > -join && at.x() < area.width() + join &&
                  at.y() < area.height() + join;
      if (!near) {
        last.reset();
        continue;
      }
      QPointF pixel(std::floor(at.x()) + 0.5, std::floor(at.y()) + 0.5);
      if (last && std::abs(last->x() - pixel.x()) <= join &&
          std::abs(last->y() - pixel.y()) <= join) {
        if (*last != pixel) joins_.emplace_back(*last, pixel);
      } else {
        dots_.push_back(pixel);
      }
      last = pixel;
    }
  }
  update();
}

void Sheet::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.fillRect(event->rect(), Qt::black);
  painter.setClipRect(DesignArea());
  QPen pen(ToQColor(canvas_.colour()), std::max(1.0, std::round(scale_)));
  pen.setCapStyle(Qt::SquareCap);
  painter.setPen(pen);
  painter.drawPoints(dots_.data(), static_cast<int>(dots_.size()));
  painter.drawLines(joins_.data(), static_cast<int>(joins_.size()));
}

}  // namespace plandrix::app
