#pragma once

#include <QFont>
#include <QLabel>
#include <QRect>
#include <QTextLayout>

namespace plandrix::app {

// A label of the sheet: its design box filled with its back colour, and its
// caption laid out with the real ascent and descent of the fonts that draw
// it (the Arabic letters come from a taller font than the Latin ones). The
// caption's baseline stands where the box's own font puts it, moved only as
// far as its ink needs to stay inside its room. Where the ink still reaches
// past the box, the widget grows to hold it, transparent beyond the box, so
// that no glyph is ever clipped.
class CaptionControl : public QLabel {
 public:
  explicit CaptionControl(QWidget* parent);

  // Places the label: box is its design box in the parent's coordinates,
  // room the part of it where its caption may stand, font the design font
  // at the sheet's scale (shrunk where the caption needs it).
  void Place(QRect box, QRect room, const QFont& font);
  // A new caption, laid out in the same place.
  void SetCaption(const QString& text);

  // The design box, in the parent's coordinates.
  QRect box() const { return box_; }
  // The caption's glyphs in this widget's coordinates, unclipped.
  void DrawCaption(QPainter& painter) const;

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  void LayOut();
  void LayOutLines(const QFont& font);
  // Lays the caption out in font, narrowed then lowered (to 60 %) until its
  // ink fits the room; returns the ink.
  QRectF Shrink(QFont& font);

  QRect box_;
  QRect room_;
  QFont font_;
  QTextLayout layout_;
  QPointF origin_;     // where the layout stands in this widget
  bool wrap_ = false;  // the caption's lines wrap at blanks
};

}  // namespace plandrix::app
