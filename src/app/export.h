#pragma once

#include <QPageLayout>
#include <QString>
#include <functional>
#include <optional>

#include "app/picture.h"

class QIODevice;
class QSaveFile;
class QPrinter;
class QPrintPreviewDialog;
class QWidget;
class QPagedPaintDevice;
class QPainter;

namespace plandrix::app {

enum class FileFormat : unsigned char { Png, Svg, Pdf };

// The format a file name asks for by its extension (.png, .svg, .pdf, in
// any case); nothing for another.
std::optional<FileFormat> FormatOf(const QString& path);

// A page's resolution, dots per inch: fine enough for the curve's pixels.
inline constexpr int kPageDpi = 300;

// An A4 page with the program's margins, upright or landscape.
void SetUpA4(QPagedPaintDevice& device, QPageLayout::Orientation orientation);
// The picture's page: landscape for the sheet and upright for the graph.
inline QPageLayout::Orientation OrientationOf(PictureKind kind) {
  return kind == PictureKind::Sheet ? QPageLayout::Landscape : QPageLayout::Portrait;
}
// Paints the picture's page, with a small header (the program's name and
// today's date), on a painter open on a device set up by SetUpA4; the
// picture is laid out again at the size the page gives it, not stretched, so
// that its texts keep their places.
void PaintPage(QPainter& painter, Picture& picture);

// The print preview of an A4 page at kPageDpi, upright or landscape, whose
// pages paint draws; the user prints them from it.
// extend, when given, may add to the preview's tool bar before it shows.
void PrintWithPreview(QWidget* parent, QPageLayout::Orientation orientation,
                      const std::function<void(QPrinter& printer)>& paint,
                      const std::function<void(QPrintPreviewDialog& preview)>& extend = {});

// Writes a file by write, which answers whether it wrote it all. The bytes
// go to a new file beside the old one, which takes its name only once every
// byte is written and flushed, so a failure (a full disk, a refused folder)
// leaves an existing file as it was and no part of the new one. Returns what
// went wrong, naming the file and the cause in Arabic and English, or
// nothing.
std::optional<QString> WriteWhole(const QString& path,
                                  const std::function<bool(QIODevice& out)>& write);
// The same through file, made on the path to write: tests give one whose
// disk fills up.
std::optional<QString> WriteWhole(QSaveFile& file,
                                  const std::function<bool(QIODevice& out)>& write);

// Writes the picture to out in format; false when it could not.
bool WriteTo(Picture& picture, QIODevice& out, FileFormat format);

// Writes the picture to path in format: PNG compressed, SVG and PDF with
// the curve as paths and the texts as text, by WriteWhole.
std::optional<QString> WritePicture(Picture& picture, const QString& path, FileFormat format);

}  // namespace plandrix::app
