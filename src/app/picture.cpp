#include "app/picture.h"

#include <QFontMetricsF>
#include <QLineEdit>
#include <QPainter>
#include <QTextOption>
#include <algorithm>
#include <cmath>

#include "app/graphmarks.h"
#include "app/sheet.h"
#include "app/style.h"
#include "layout/layout.h"
#include "panels/caption.h"

namespace plandrix::app {
namespace {

constexpr double kDesignPixelsWide = double(kDesignWidth) / kTwipsPerPixel;
constexpr double kDesignPixelsHigh = double(kDesignHeight) / kTwipsPerPixel;
// Around the graph, clear of its tick labels, in design pixels.
constexpr double kGraphMargin = 8;
// The caption over the graph: the sheet's green, in the symbols' font.
constexpr Rgb kCaptionColour{0x00, 0xFF, 0x00};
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

}  // namespace

Picture::Picture(const frmPlandrix& model, PictureKind kind, double scale)
    : kind_(kind), scale_(scale), sheet_(std::make_unique<Sheet>(model.canvas(), nullptr)) {
  for (int n = 0; n < BoxCount(); ++n) {
    const Box box = static_cast<Box>(n);
    if (QLineEdit* edit = sheet_->BoxEdit(box)) {
      edit->setText(QString::fromStdString(model.Text(box)));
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
  if (kind_ == PictureKind::Sheet) {
    sheet_->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
  } else {
    PaintGraph(painter);
  }
}

QImage Picture::Image() {
  QImage image(size_, QImage::Format_RGB32);
  image.fill(Qt::black);
  {
    QPainter painter(&image);
    Paint(painter);
  }
  return image;
}

void Picture::PaintGraph(QPainter& painter) {
  painter.save();
  const QRectF whole{QPointF(), QSizeF(size_)};
  painter.fillRect(whole, Qt::black);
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
  painter.fillRect(QRectF(0, 0, width, inside.top()), Qt::black);
  painter.fillRect(QRectF(0, inside.bottom(), width, whole.height() - inside.bottom()), Qt::black);
  painter.fillRect(QRectF(0, inside.top(), inside.left(), inside.height()), Qt::black);
  painter.fillRect(QRectF(inside.right(), inside.top(), width - inside.right(), inside.height()),
                   Qt::black);
  if (caption_) {
    painter.setFont(font);
    painter.setPen(ToQColor(kCaptionColour));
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
