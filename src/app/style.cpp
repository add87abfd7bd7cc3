#include "app/style.h"

#include <QFontMetricsF>
#include <QStringList>

namespace plandrix::app {

QFont SheetFont(const FontSpec& spec, double scale, double logical_dpi) {
  QFont font;
  font.setFamilies({Q(spec.family), QStringLiteral("Liberation Sans"),
                    QStringLiteral("Noto Sans Arabic UI"), QStringLiteral("DejaVu Sans")});
  font.setBold(spec.bold);
  font.setPointSizeF(spec.points * scale * 96.0 / logical_dpi);
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}

QFont FitFont(QFont font, const QString& text, QSize box) {
  if (text.trimmed().isEmpty() || box.isEmpty()) return font;
  const double full = font.pointSizeF();
  // One line if a slightly smaller font allows it.
  // Two pixels spare where a blank could wrap: laying the text out rounds
  // its advance up. A single glyph (a tick's digit) may touch its edges.
  const double room = text.contains(QLatin1Char(' ')) ? box.width() - 2 : box.width() + 1;
  for (double share = 1.0; share >= 0.7; share -= 0.05) {
    font.setPointSizeF(full * share);
    QFontMetricsF metrics(font);
    // The caption stands at the top: its ink must end above the box's bottom.
    double ink_bottom = metrics.ascent() + metrics.tightBoundingRect(text).bottom();
    if (metrics.horizontalAdvance(text) <= room && ink_bottom <= box.height() + 1) return font;
  }
  // Otherwise wrapped at blanks; a line's own leading may overhang the box a
  // little without hiding ink.
  const double tall = box.height() * 1.2;
  for (double share = 1.0; share > 0.6; share -= 0.05) {
    font.setPointSizeF(full * share);
    QRectF need = QFontMetricsF(font).boundingRect(QRectF(0, 0, box.width(), 1e6),
                                                   Qt::TextWordWrap | Qt::AlignLeft, text);
    if (need.width() <= box.width() + 0.5 && need.height() <= tall) return font;
  }
  font.setPointSizeF(full * 0.6);
  return font;
}

}  // namespace plandrix::app
