#include "app/picture.h"

#include <QFontMetricsF>
#include <QLineEdit>
#include <QPainter>
#include <QTextOption>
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

QFont CaptionFont(double scale) { return SheetFont(kCaptionFont, scale); }

QSize SheetSize(double scale) {
  return QSize(static_cast<int>(std::lround(kDesignPixelsWide * scale)),
               static_cast<int>(std::lround(kDesignPixelsHigh * scale)));
}

}  // namespace

Picture::Picture(const frmPlandrix& model, PictureKind kind, double scale)
    : kind_(kind), scale_(scale), sheet_(std::make_unique<Sheet>(model.canvas(), nullptr)) {
  for (int n = 0; n < kBoxCount; ++n) {
    const Box box = static_cast<Box>(n);
    if (QLineEdit* edit = sheet_->BoxEdit(box)) {
      edit->setText(QString::fromStdString(model.Text(box)));
      edit->setCursorPosition(0);
    }
  }
  for (int n = 0; n < kLabelCount; ++n) {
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
  const double caption = caption_ ? 2 * LineHeight(CaptionFont(scale), true) + margin : 0;
  size_ = QSizeF(graph.width() + 2 * margin, graph.height() + 2 * margin + caption).toSize();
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
  painter.fillRect(QRectF(QPointF(), QSizeF(size_)), Qt::black);
  const double margin = kGraphMargin * scale_;
  double top = margin;
  if (caption_) {
    const QFont font = CaptionFont(scale_);
    const double line = LineHeight(font, true);
    painter.setFont(font);
    painter.setPen(ToQColor(kCaptionColour));
    QTextOption arabic(Qt::AlignHCenter | Qt::AlignVCenter);
    arabic.setTextDirection(Qt::RightToLeft);
    QTextOption english(Qt::AlignHCenter | Qt::AlignVCenter);
    english.setTextDirection(Qt::LeftToRight);
    const double width = size_.width();
    painter.drawText(QRectF(0, top, width, line), QString::fromStdString(caption_->arabic), arabic);
    painter.drawText(QRectF(0, top + line, width, line), QString::fromStdString(caption_->english),
                     english);
    top += 2 * line + margin;
  }
  const QRectF graph = sheet_->GraphArea();
  painter.translate(margin - graph.left(), top - graph.top());
  // Cut where the sheet's top cuts the y axis, and where the axes end below.
  painter.setClipRect(graph.adjusted(-margin, 0, margin, 0));
  sheet_->PaintGraph(painter);
  painter.restore();
}

}  // namespace plandrix::app
