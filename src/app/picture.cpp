#include "app/picture.h"

#include <QFontMetricsF>
#include <QLineEdit>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QTextOption>
#include <algorithm>
#include <cmath>

#include "app/boxcontrol.h"
#include "app/graphmarks.h"
#include "app/sheet.h"
#include "app/style.h"
#include "layout/layout.h"
#include "layout/theme.h"
#include "panels/caption.h"
#include "shell/graphtext.h"

namespace plandrix::app {
namespace {

constexpr double kDesignPixelsWide = double(kDesignWidth) / kTwipsPerPixel;
constexpr double kDesignPixelsHigh = double(kDesignHeight) / kTwipsPerPixel;
// Around the graph, clear of its tick labels, in design pixels.
constexpr double kGraphMargin = 8;
// The caption over the graph is in the symbols' font.
constexpr FontSpec kCaptionFont{"Arial", 12, true};

// The caption's font at scale, made smaller where a line of caption would be
// wider than width: a caption is one line in each language, never wrapped.
QFont CaptionFont(double scale, const Bilingual& caption, double width) {
  QFont font = SheetFont(kCaptionFont, scale);
  const QFontMetricsF metrics(font);
  const double widest =
      std::max(metrics.horizontalAdvance(QString::fromStdString(caption.arabic)),
               metrics.horizontalAdvance(QString::fromStdString(caption.english)));
  if (widest > width) {
    font.setPixelSize(std::max(1, static_cast<int>(font.pixelSize() * width / widest)));
  }
  return font;
}

QSize SheetSize(double scale) {
  return QSize(static_cast<int>(std::lround(kDesignPixelsWide * scale)),
               static_cast<int>(std::lround(kDesignPixelsHigh * scale)));
}

// Paints through to another painter, every text as the outlines of the
// glyphs it is shaped into: an SVG viewer lays a text out again by its own
// rules, and the Arabic of a caption came out in another order. The base
// engine's drawTextItem fills each run's shaped glyphs as a path; the text
// itself follows, unseen, for search and screen readers; the rest goes
// through as it comes.
class OutlineEngine : public QPaintEngine {
 public:
  explicit OutlineEngine(QPainter& target)
      : QPaintEngine(AllFeatures), target_(target), base_(target.transform()) {}

  bool begin(QPaintDevice*) override {
    target_.save();
    return true;
  }
  bool end() override {
    target_.restore();
    return true;
  }
  Type type() const override { return User; }

  void updateState(const QPaintEngineState& now) override {
    const DirtyFlags dirty = now.state();
    if (dirty & DirtyPen) target_.setPen(now.pen());
    if (dirty & DirtyBrush) target_.setBrush(now.brush());
    if (dirty & DirtyBrushOrigin) target_.setBrushOrigin(now.brushOrigin());
    if (dirty & DirtyBackground) target_.setBackground(now.backgroundBrush());
    if (dirty & DirtyBackgroundMode) target_.setBackgroundMode(now.backgroundMode());
    if (dirty & DirtyFont) target_.setFont(now.font());
    if (dirty & DirtyHints) target_.setRenderHints(now.renderHints());
    if (dirty & DirtyOpacity) target_.setOpacity(now.opacity());
    if (dirty & DirtyCompositionMode) target_.setCompositionMode(now.compositionMode());
    // Before the clip, which is given in the coordinates of its own time.
    if (dirty & DirtyTransform) target_.setTransform(now.transform() * base_);
    if (dirty & DirtyClipRegion) target_.setClipRegion(now.clipRegion(), now.clipOperation());
    if (dirty & DirtyClipPath) target_.setClipPath(now.clipPath(), now.clipOperation());
    if (dirty & DirtyClipEnabled) target_.setClipping(now.isClipEnabled());
  }

  void drawTextItem(const QPointF& at, const QTextItem& item) override {
    QPaintEngine::drawTextItem(at, item);
    target_.save();
    target_.setPen(Qt::transparent);
    target_.setFont(item.font());
    target_.drawText(at, item.text());
    target_.restore();
  }

  void drawPath(const QPainterPath& path) override { target_.drawPath(path); }
  void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
    if (mode == PolylineMode) {
      target_.drawPolyline(points, count);
    } else {
      target_.drawPolygon(points, count, mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
    }
  }
  void drawRects(const QRectF* rects, int count) override { target_.drawRects(rects, count); }
  void drawLines(const QLineF* lines, int count) override { target_.drawLines(lines, count); }
  void drawEllipse(const QRectF& r) override { target_.drawEllipse(r); }
  void drawPoints(const QPointF* points, int count) override { target_.drawPoints(points, count); }
  void drawPixmap(const QRectF& r, const QPixmap& pixmap, const QRectF& from) override {
    target_.drawPixmap(r, pixmap, from);
  }
  void drawImage(const QRectF& r, const QImage& image, const QRectF& from,
                 Qt::ImageConversionFlags flags) override {
    target_.drawImage(r, image, from, flags);
  }
  void drawTiledPixmap(const QRectF& r, const QPixmap& pixmap, const QPointF& at) override {
    target_.drawTiledPixmap(r, pixmap, at);
  }

 private:
  QPainter& target_;
  QTransform base_;
};

// A device of the target's size and resolution whose engine is the above.
class OutlineDevice : public QPaintDevice {
 public:
  explicit OutlineDevice(QPainter& target) : engine_(target), target_(*target.device()) {}
  ~OutlineDevice() override = default;
  QPaintEngine* paintEngine() const override { return &engine_; }

 protected:
  int metric(PaintDeviceMetric metric) const override {
    switch (metric) {
      case PdmWidth:
        return target_.width();
      case PdmHeight:
        return target_.height();
      case PdmWidthMM:
        return target_.widthMM();
      case PdmHeightMM:
        return target_.heightMM();
      case PdmNumColors:
        return target_.colorCount();
      case PdmDepth:
        return target_.depth();
      case PdmDpiX:
        return target_.logicalDpiX();
      case PdmDpiY:
        return target_.logicalDpiY();
      case PdmPhysicalDpiX:
        return target_.physicalDpiX();
      case PdmPhysicalDpiY:
        return target_.physicalDpiY();
      case PdmDevicePixelRatio:
        return static_cast<int>(target_.devicePixelRatio());
      case PdmDevicePixelRatioScaled:
        return static_cast<int>(target_.devicePixelRatioF() * devicePixelRatioFScale());
    }
    return 0;
  }

 private:
  mutable OutlineEngine engine_;
  const QPaintDevice& target_;
};

}  // namespace

Picture::Picture(const frmPlandrix& model, PictureKind kind, double scale,
                 std::optional<Theme> theme)
    : kind_(kind),
      theme_(theme.value_or(model.tools().theme)),
      scale_(scale),
      sheet_(std::make_unique<Sheet>(model.canvas(), nullptr)) {
  sheet_->SetTheme(theme_);
  // In the window's language and notation.
  sheet_->ShowIn(model.tools().language, model.tools().notation);
  for (int n = 0; n < BoxCount(); ++n) {
    const Box box = static_cast<Box>(n);
    if (QLineEdit* edit = sheet_->BoxEdit(box)) {
      // As the window shows it: teacher mode's "?" leaves no answer on paper.
      edit->setText(Q(model.ShownText(box)));
      static_cast<BoxControl*>(edit)->SetHidden(model.Hidden(box));
      edit->setCursorPosition(0);
    }
  }
  for (int n = 0; n < LabelCount(); ++n) {
    const Label label = static_cast<Label>(n);
    sheet_->SetCaption(label, QString::fromStdString(model.Caption(label)));
  }
  // The curve as the window draws it: its marks and its width.
  sheet_->SetMarks(MarksShown(model));
  sheet_->SetCurveWidth(model.tools().curve_width);
  // The caption writes the curve the graph shows, not what its boxes hold
  // since: a box edited after the press would otherwise caption another
  // function.
  if (kind == PictureKind::Graph && model.plotted()) {
    caption_ = FunctionCaption(model.plotted()->kind, model.plotted()->coefficients,
                               model.PlotWritesEastern());
  }
  words_ = DescribeGraphLines(model);
  // Shown, but never on a screen: its controls are laid out and polished as
  // the window's are.
  sheet_->setAttribute(Qt::WA_DontShowOnScreen);
  sheet_->resize(SheetSize(scale));
  sheet_->show();
  SetScale(scale);
}

void Picture::SetScale(double scale) {
  scale_ = scale;
  sheet_->resize(SheetSize(scale));
  if (kind_ == PictureKind::Sheet) {
    size_ = sheet_->size();
    return;
  }
  const QRectF graph = sheet_->GraphArea();
  const double margin = kGraphMargin * scale;
  const double width = graph.width() + 2 * margin;
  const double caption =
      caption_ ? 2 * LineHeight(CaptionFont(scale, *caption_, width - 2 * margin), true) + margin
               : 0;
  size_ = QSizeF(width, graph.height() + 2 * margin + caption).toSize();
}

Picture::~Picture() = default;

void Picture::Paint(QPainter& painter) {
  if (painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::SVG) {
    OutlineDevice outlines(painter);
    QPainter through(&outlines);
    PaintAsIs(through);
    return;
  }
  PaintAsIs(painter);
}

void Picture::PaintAsIs(QPainter& painter) {
  if (kind_ == PictureKind::Sheet) {
    sheet_->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
  } else {
    PaintGraph(painter);
  }
}

QImage Picture::Image() {
  QImage image(size_, QImage::Format_RGB32);
  image.fill(ToQColor(*InkOf(Ink::Sheet, theme_)));
  {
    QPainter painter(&image);
    Paint(painter);
  }
  return image;
}

void Picture::PaintGraph(QPainter& painter) {
  painter.save();
  const QRectF whole{QPointF(), QSizeF(size_)};
  const QColor paper = ToQColor(*InkOf(Ink::Sheet, theme_));
  painter.fillRect(whole, paper);
  const double margin = kGraphMargin * scale_;
  const double width = size_.width();
  const QFont font = caption_ ? CaptionFont(scale_, *caption_, width - 2 * margin) : QFont();
  const double line = caption_ ? LineHeight(font, true) : 0;
  const double top = caption_ ? 2 * line + 2 * margin : margin;
  const QRectF graph = sheet_->GraphArea();
  const QPointF offset(margin - graph.left(), top - graph.top());
  // Cut where the sheet's top cuts the y axis, and below the lowest tick
  // label, where the window's panels cover the rest.
  const QRectF shown = graph.adjusted(-margin, 0, margin, 0);
  painter.save();
  painter.translate(offset);
  painter.setClipRect(shown);
  sheet_->PaintGraph(painter);
  painter.restore();
  // An SVG keeps no clip: the paper round the graph is painted over what
  // strays beyond it, the caption's band included.
  const QRectF inside = shown.translated(offset);
  painter.fillRect(QRectF(0, 0, width, inside.top()), paper);
  painter.fillRect(QRectF(0, inside.bottom(), width, whole.height() - inside.bottom()), paper);
  painter.fillRect(QRectF(0, inside.top(), inside.left(), inside.height()), paper);
  painter.fillRect(QRectF(inside.right(), inside.top(), width - inside.right(), inside.height()),
                   paper);
  if (caption_) {
    painter.setFont(font);
    painter.setPen(ToQColor(*InkOf(Ink::Caption, theme_)));
    QTextOption arabic(Qt::AlignHCenter | Qt::AlignVCenter);
    arabic.setTextDirection(Qt::RightToLeft);
    arabic.setWrapMode(QTextOption::NoWrap);
    QTextOption english(Qt::AlignHCenter | Qt::AlignVCenter);
    english.setTextDirection(Qt::LeftToRight);
    english.setWrapMode(QTextOption::NoWrap);
    painter.drawText(QRectF(0, margin, width, line), QString::fromStdString(caption_->arabic),
                     arabic);
    painter.drawText(QRectF(0, margin + line, width, line),
                     QString::fromStdString(caption_->english), english);
  }
  painter.restore();
}

}  // namespace plandrix::app
