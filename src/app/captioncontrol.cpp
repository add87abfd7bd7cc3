#include "app/captioncontrol.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <algorithm>
#include <cmath>

#include "app/style.h"

namespace plandrix::app {
namespace {

// The outlines of every glyph the layout draws, in its own coordinates.
QRectF Ink(const QTextLayout& layout) {
  QRectF ink;
  for (const QGlyphRun& run : layout.glyphRuns()) {
    const QRawFont font = run.rawFont();
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> at = run.positions();
    for (qsizetype i = 0; i < glyphs.size() && i < at.size(); ++i) {
      ink |= font.boundingRect(glyphs[i]).translated(at[i]);
    }
  }
  return ink;
}

// The narrowest a caption's glyphs are drawn, as the toolkit's stretch in per cent.
constexpr int kNarrowest = static_cast<int>(kLeastFontShare * 100 + 0.5);

}  // namespace

CaptionControl::CaptionControl(QWidget* parent) : QLabel(parent) {
  // Beyond its box the label is transparent: only the box is filled.
  setAutoFillBackground(false);
}

void CaptionControl::Place(QRect box, QRect room, const QFont& font) {
  box_ = box;
  room_ = room;
  font_ = font;
  LayOut();
}

void CaptionControl::SetCaption(const QString& text) {
  setText(text);
  LayOut();
}

void CaptionControl::LayOutLines(const QFont& font) {
  QTextOption option(alignment() & Qt::AlignHorizontal_Mask);
  option.setWrapMode(wrap_ ? QTextOption::WordWrap : QTextOption::NoWrap);
  option.setTextDirection(layoutDirection());
  layout_.setFont(font);
  layout_.setTextOption(option);
  layout_.beginLayout();
  double y = 0;
  for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
    line.setLineWidth(room_.width());
    line.setPosition({0, y});
    y += line.height();
  }
  layout_.endLayout();
}

QRectF CaptionControl::Shrink(QFont& font) {
  LayOutLines(font);
  QRectF ink = Ink(layout_);
  // Ink too wide for the room narrows the glyphs, so that a symbol keeps the
  // height of its neighbours; ink that the room still cannot hold lowers the
  // font, to no less than 60 %.
  if (!ink.isEmpty() && ink.width() > room_.width() && ink.height() <= room_.height()) {
    const int narrower = static_cast<int>(100 * room_.width() / ink.width());
    font.setStretch(std::max(kNarrowest, narrower));
    LayOutLines(font);
    ink = Ink(layout_);
  }
  const int least = std::max(1, static_cast<int>(std::ceil(font_.pixelSize() * kLeastFontShare)));
  while (!ink.isEmpty() && font.pixelSize() > least &&
         (ink.width() > room_.width() || ink.height() > room_.height())) {
    const double share = std::min(room_.width() / ink.width(), room_.height() / ink.height());
    font.setPixelSize(
        std::clamp(static_cast<int>(font.pixelSize() * share), least, font.pixelSize() - 1));
    LayOutLines(font);
    ink = Ink(layout_);
  }
  return ink;
}

void CaptionControl::LayOut() {
  // A caption drawn in its own back colour (Label13's) is never seen.
  const bool seen = palette().color(QPalette::WindowText) != palette().color(QPalette::Window);
  const QString caption = seen ? text() : QString();
  QFont font = caption.isEmpty() ? font_ : FitFont(font_, caption, room_.size());
  layout_.setText(caption);
  wrap_ = wordWrap();
  QRectF ink = Shrink(font);
  // Lines that the room cannot hold even at the least size would stand over
  // the controls below: one line, narrowed and lowered, stays in the room.
  if (wrap_ && layout_.lineCount() > 1 && ink.height() > room_.height()) {
    wrap_ = false;
    font = font_;
    ink = Shrink(font);
  }
  setFont(font);

  // The first baseline where the design font puts it, so that an Arabic
  // letter, or a lowered one, sits on the line of the signs beside it; then
  // as little movement as keeps the ink in the room, its top before its bottom.
  const QRectF room(room_);
  QPointF origin(room.left(), room.top());
  if (layout_.lineCount() > 0) {
    origin.ry() += QFontMetricsF(font_).ascent() - layout_.lineAt(0).ascent();
  }
  // In whole pixels, so that the glyphs stay as crisp as the design's.
  origin = QPointF(std::round(origin.x()), std::round(origin.y()));
  QRectF at = ink.translated(origin);
  if (at.bottom() > room.bottom()) origin.ry() -= std::ceil(at.bottom() - room.bottom());
  at = ink.translated(origin);
  if (at.top() < room.top()) origin.ry() += std::ceil(room.top() - at.top());
  if (at.right() > room.right()) origin.rx() -= std::ceil(at.right() - room.right());
  at = ink.translated(origin);
  if (at.left() < room.left()) origin.rx() += std::ceil(room.left() - at.left());

  // One pixel around the outlines for the edge that antialiasing shades.
  QRect area = box_;
  if (!ink.isEmpty()) area |= ink.translated(origin).toAlignedRect().adjusted(-1, -1, 1, 1);
  setGeometry(area);
  origin_ = origin - area.topLeft();
  update();
}

void CaptionControl::DrawCaption(QPainter& painter) const {
  painter.setPen(palette().color(QPalette::WindowText));
  layout_.draw(&painter, origin_);
}

void CaptionControl::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(box_.translated(-pos()), palette().color(QPalette::Window));
  DrawCaption(painter);
}

}  // namespace plandrix::app
