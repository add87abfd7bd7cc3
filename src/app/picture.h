#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <memory>
#include <optional>
#include <string>

#include "numtext/runerror.h"
#include "shell/frmplandrix.h"

class QPainter;

namespace plandrix::app {

class Sheet;

// What leaves the window as a picture.
enum class PictureKind : unsigned char {
  Sheet,  // the whole sheet as the window shows it
  Graph,  // the graph alone, with the function above it
};

// A picture of what the model holds now, drawn by the window's own painting
// on a sheet of its own laid out at scale times the design size (not grabbed
// from the screen), so that any painter can draw it sharp.
class Picture {
 public:
  // In the theme given, or the window's.
  Picture(const frmPlandrix& model, PictureKind kind, double scale,
          std::optional<Theme> theme = std::nullopt);
  ~Picture();
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  PictureKind kind() const { return kind_; }
  Theme theme() const { return theme_; }
  double scale() const { return scale_; }
  // Lays the picture out again at another scale: a page draws it at the
  // size it takes there rather than stretching it, which keeps the texts
  // whole.
  void SetScale(double scale);
  // In logical pixels.
  QSize size() const { return size_; }
  // Paints the picture with its top-left corner at the painter's origin; on
  // an SVG, each text as its glyphs' outlines, which every viewer shows alike.
  void Paint(QPainter& painter);
  // The picture painted on an image of its size.
  QImage Image();
  // The graph's caption: the function in Arabic and in English; nothing
  // for the sheet, or when no function can be written.
  const std::optional<Bilingual>& caption() const { return caption_; }
  // The graph in words, as a screen reader hears the window's: what an SVG
  // keeps beside its outlines for search and screen readers.
  const std::string& words() const { return words_; }

 private:
  void PaintAsIs(QPainter& painter);
  void PaintGraph(QPainter& painter);

  PictureKind kind_;
  Theme theme_;
  double scale_;
  std::unique_ptr<Sheet> sheet_;
  std::optional<Bilingual> caption_;
  std::string words_;
  QSize size_;
};

}  // namespace plandrix::app
