#include "app/boxcontrol.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextOption>
#include <algorithm>
#include <cmath>

#include "layout/layout.h"

namespace plandrix::app {
namespace {

// The line edit's own blank between its contents and its text, in pixels.
constexpr int kLineEditMargin = 2;
// The separators' purple: clear on every pastel box, and the design's own.
constexpr QColor kFocusFrame(0x80, 0x00, 0x80);

QFont Resized(QFont font, double share) {
  if (font.pixelSize() > 0) {
    font.setPixelSize(std::max(1, static_cast<int>(font.pixelSize() * share)));
  } else {
    font.setPointSizeF(std::max(1.0, font.pointSizeF() * share));
  }
  return font;
}

}  // namespace

BoxControl::BoxControl(QWidget* parent) : QLineEdit(parent) {
  // The whole text, however the box has to show it.
  connect(this, &QLineEdit::textChanged, this, [this](const QString& text) { setToolTip(text); });
}

int BoxControl::FrameWidth() const {
  return std::max(2, static_cast<int>(std::lround(height() / 12.0)));
}

QRect BoxControl::TextRect() const {
  QStyleOptionFrame panel;
  initStyleOption(&panel);
  QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
  return r.marginsRemoved(textMargins()).adjusted(kLineEditMargin, 0, -kLineEditMargin, 0);
}

BoxControl::Shown BoxControl::Fitted() const {
  Shown shown{font(), text()};
  const double room = TextRect().width();
  const double wide = QFontMetricsF(shown.font).horizontalAdvance(shown.text);
  if (wide <= room) return shown;
  const QFont least = Resized(font(), kLeastFontShare);
  // Glyphs do not scale exactly with their font: from the share the text
  // needs, smaller until it fits.
  for (double share = room / wide; share >= kLeastFontShare; share -= 0.02) {
    shown.font = Resized(font(), share);
    if (QFontMetricsF(shown.font).horizontalAdvance(shown.text) <= room) return shown;
  }
  shown.font = least;
  shown.text = QFontMetrics(least).elidedText(shown.text, Qt::ElideRight, static_cast<int>(room));
  return shown;
}

void BoxControl::SetHidden(bool hidden) {
  if (hidden_ == hidden) return;
  hidden_ = hidden;
  setReadOnly(hidden);
  update();
}

void BoxControl::SetBorder(std::optional<QColor> border) {
  border_ = border;
  update();
}

void BoxControl::resizeEvent(QResizeEvent* event) {
  // The text keeps clear of the focus frame, focused or not, so it never moves.
  const int margin = std::max(0, FrameWidth() - kLineEditMargin);
  if (textMargins().left() != margin) setTextMargins(margin, 0, margin, 0);
  QLineEdit::resizeEvent(event);
}

void BoxControl::paintEvent(QPaintEvent* event) {
  if (!hasFocus()) {
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    if (border_) {
      painter.setPen(QPen(*border_, 1));
      painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
    if (hidden_) {
      painter.setFont(font());
      painter.setPen(palette().color(QPalette::Text));
      painter.drawText(QRectF(TextRect()), Qt::AlignCenter, QStringLiteral("?"));
      return;
    }
    const Shown shown = Fitted();
    // In the text's own direction, as the line edit lays it out: an Arabic
    // answer reads right to left.
    QTextOption option(alignment());
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(shown.text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    painter.setFont(shown.font);
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(QRectF(TextRect()), shown.text, option);
    return;
  }
  QLineEdit::paintEvent(event);
  QPainter painter(this);
  const double width = FrameWidth();
  QPen pen(kFocusFrame, width);
  pen.setJoinStyle(Qt::MiterJoin);
  painter.setPen(pen);
  painter.drawRect(QRectF(rect()).adjusted(width / 2, width / 2, -width / 2, -width / 2));
}

}  // namespace plandrix::app
