#include "app/export.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QImageWriter>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>

#include "app/savefault.h"
#include "app/style.h"

namespace plandrix::app {
namespace {

// The page's margins in millimetres, and the header's type size in points.
constexpr double kMarginMm = 12;
constexpr double kHeaderPoints = 10;

bool WritePng(Picture& picture, QIODevice& out) {
  QImageWriter writer(&out, "png");
  return writer.write(picture.Image());
}

bool WriteSvg(Picture& picture, QIODevice& out) {
  QSvgGenerator svg;
  svg.setOutputDevice(&out);
  svg.setSize(picture.size());
  svg.setViewBox(QRect(QPoint(), picture.size()));
  // Fonts are sized in pixels: at 96 dots per inch an SVG's px and a
  // pixel agree.
  svg.setResolution(96);
  svg.setTitle(QStringLiteral("Plandrix"));
  // Its texts are outlines: the words say what it shows.
  svg.setDescription(QString::fromStdString(picture.words()));
  QPainter painter;
  if (!painter.begin(&svg)) return false;
  picture.Paint(painter);
  return painter.end();
}

bool WritePdf(Picture& picture, QIODevice& out) {
  QPdfWriter pdf(&out);
  pdf.setCreator(QStringLiteral("Plandrix"));
  pdf.setTitle(QStringLiteral("Plandrix"));
  pdf.setResolution(kPageDpi);
  SetUpA4(pdf, OrientationOf(picture.kind()));
  QPainter painter;
  if (!painter.begin(&pdf)) return false;
  PaintPage(painter, picture);
  return painter.end();
}

}  // namespace

std::optional<FileFormat> FormatOf(const QString& path) {
  const QString extension = QFileInfo(path).suffix().toLower();
  if (extension == QLatin1String("png")) return FileFormat::Png;
  if (extension == QLatin1String("svg")) return FileFormat::Svg;
  if (extension == QLatin1String("pdf")) return FileFormat::Pdf;
  return std::nullopt;
}

void SetUpA4(QPagedPaintDevice& device, QPageLayout::Orientation orientation) {
  device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), orientation,
                                   QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                                   QPageLayout::Millimeter));
}

void PrintWithPreview(QWidget* parent, QPageLayout::Orientation orientation,
                      const std::function<void(QPrinter& printer)>& paint,
                      const std::function<void(QPrintPreviewDialog& preview)>& extend) {
  QPrinter printer(QPrinter::HighResolution);
  // As fine as the PDF: finer only makes the page slower to lay out.
  printer.setResolution(kPageDpi);
  SetUpA4(printer, orientation);
  QPrintPreviewDialog preview(&printer, parent);
  preview.setObjectName(QStringLiteral("printPreview"));
  preview.setWindowTitle(QCoreApplication::translate("Print", "طباعة — Print"));
  QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                   [&paint](QPrinter* device) { paint(*device); });
  if (extend) extend(preview);
  preview.exec();
}

void PaintPage(QPainter& painter, Picture& picture) {
  const QPaintDevice& device = *painter.device();
  const QRectF page(0, 0, device.width(), device.height());
  QFont font;
  font.setFamilies(TextFamilies());
  font.setPixelSize(std::max(1, qRound(kHeaderPoints * device.logicalDpiY() / 72)));
  const double header = QFontMetricsF(font).height();

  // The picture as large as the page holds it, centred under the header.
  const QRectF room(page.left(), page.top() + 1.5 * header, page.width(),
                    page.height() - 1.5 * header);
  const QSizeF size = picture.size();
  // Laid out in pixels of a 96 dpi screen and drawn scaled to the page: at
  // the page's own resolution the style draws the help list's scroll bar
  // wrongly.
  const double dots = device.logicalDpiX() / 96.0;
  picture.SetScale(picture.scale() *
                   std::min(room.width() / size.width(), room.height() / size.height()) / dots);
  const QSizeF shown = QSizeF(picture.size()) * dots;
  const QRect at(
      QPoint(static_cast<int>(std::lround(room.left() + (room.width() - shown.width()) / 2)),
             static_cast<int>(std::lround(room.top()))),
      shown.toSize());
  painter.save();
  painter.translate(at.topLeft());
  painter.scale(dots, dots);
  picture.Paint(painter);
  painter.restore();
  // A clip would cut into the controls as a page device draws them; the
  // paper round the picture, margins included, is painted over instead,
  // where a caption or an axis runs past the sheet's edge.
  const QRect whole = page.toAlignedRect();
  const QRegion paper =
      QRegion(whole.adjusted(-whole.width(), -whole.height(), whole.width(), whole.height()))
          .subtracted(at);
  for (const QRect& band : paper) painter.fillRect(band, Qt::white);

  painter.setFont(font);
  painter.setPen(Qt::black);
  const QString today = QDate::currentDate().toString(Qt::ISODate);
  const QRectF line(page.left(), page.top(), page.width(), header);
  painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Plandrix"));
  painter.drawText(line, Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter, today);
}

std::optional<QString> WriteWhole(const QString& path,
                                  const std::function<bool(QIODevice& out)>& write) {
  QSaveFile file(path);
  return WriteWhole(file, write);
}

std::optional<QString> WriteWhole(QSaveFile& file,
                                  const std::function<bool(QIODevice& out)>& write) {
  const QString path = file.fileName();
  if (std::optional<SaveFault> fault = FaultBefore(path)) return SaveFailedMessage(path, *fault);
  // Made whole in memory first: a writer told of a short write (an SVG's
  // text stream, a full disk's last block) drops the rest and goes on, so
  // only a count of the bytes that reached the file shows that it is whole.
  QBuffer made;
  made.open(QIODevice::WriteOnly);
  if (!write(made)) return SaveFailedMessage(path, SaveFault::WriteFailed);
  const QByteArray& bytes = made.data();
  if (!file.open(QIODevice::WriteOnly)) return SaveFailedMessage(path, FaultOf(file));
  qint64 done = 0;
  // A short write is tried again for the rest: the refusal that follows
  // carries the cause.
  while (done < bytes.size()) {
    const qint64 wrote = file.write(bytes.constData() + done, bytes.size() - done);
    if (wrote <= 0) break;
    done += wrote;
  }
  // The cause is read before the file is given up: cancelling and a failed
  // commit put texts of their own in its place.
  if (done < bytes.size() || !file.flush()) {
    const SaveFault fault = FaultOf(file);
    file.cancelWriting();
    return SaveFailedMessage(path, fault);
  }
  if (!file.commit()) return SaveFailedMessage(path, FaultOf(file));
  return std::nullopt;
}

bool WriteTo(Picture& picture, QIODevice& out, FileFormat format) {
  switch (format) {
    case FileFormat::Png:
      return WritePng(picture, out);
    case FileFormat::Svg:
      return WriteSvg(picture, out);
    case FileFormat::Pdf:
      return WritePdf(picture, out);
  }
  return false;
}

std::optional<QString> WritePicture(Picture& picture, const QString& path, FileFormat format) {
  return WriteWhole(path,
                    [&picture, format](QIODevice& out) { return WriteTo(picture, out, format); });
}

}  // namespace plandrix::app
