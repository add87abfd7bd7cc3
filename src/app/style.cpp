#include "app/style.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace plandrix::app {

namespace {

int PixelSize(double pixels) { return std::max(1, static_cast<int>(std::lround(pixels))); }

}  // namespace

QStringList TextFamilies() {
  return {QStringLiteral("Liberation Sans"), QStringLiteral("Noto Sans Arabic UI"),
          QStringLiteral("DejaVu Sans")};
}

QStringList ReadingFamilies() {
  return {QStringLiteral("Noto Sans Arabic UI"), QStringLiteral("Liberation Sans"),
          QStringLiteral("DejaVu Sans")};
}

void UseProgramFonts() {
  QFont font = QGuiApplication::font();
  font.setFamilies(TextFamilies());
  QGuiApplication::setFont(font);
}

QFont SheetFont(const FontSpec& spec, double scale) {
  QFont font;
  // Liberation Sans has Arial's widths, and stands for MS Sans Serif as well;
  // naming it outright spares a look-up of a family this system lacks.
  const bool arial_like = spec.family == "Arial" || spec.family == "MS Sans Serif";
  QStringList families = TextFamilies();
  if (!arial_like) families.prepend(Q(spec.family));
  font.setFamilies(families);
  font.setBold(spec.bold);
  // Whole pixels: captions of nearly one size share one font, and each font
  // costs a look-up of its own the first time it is drawn.
  font.setPixelSize(PixelSize(spec.points * 96.0 / 72.0 * scale));
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}

double LineHeight(const QFont& font, bool arabic) {
  QFontMetricsF metrics(font);
  if (!arabic) return metrics.ascent() + metrics.descent();
  // The same font the letters are drawn with, so measuring it loads nothing new.
  QFont letters = font;
  letters.setFamilies({QStringLiteral("Noto Sans Arabic UI")});
  QFontMetricsF letter_metrics(letters);
  return std::max(metrics.ascent(), letter_metrics.ascent()) +
         std::max(metrics.descent(), letter_metrics.descent());
}

QFont FitFont(QFont font, const QString& text, QSize box) {
  // A symbol or a tick's digit fits the box drawn for it; measuring costs.
  if (text.trimmed().size() <= 2 || box.isEmpty()) return font;
  const double full = font.pixelSize();
  // Two pixels spare where a blank could wrap: laying the text out rounds
  // its advance up. A single glyph (a tick's digit) may touch its edges.
  const double room = text.contains(QLatin1Char(' ')) ? box.width() - 2 : box.width() + 1;
  const double height = box.height() + 1;
  // Each size measured costs a font of its own, so the size that fits on one
  // line is worked out from one measurement: text scales with its font.
  QFontMetricsF metrics(font);
  double share = room / std::max(1.0, metrics.horizontalAdvance(text));
  const bool arabic = std::any_of(text.begin(), text.end(),
                                  [](QChar c) { return c.script() == QChar::Script_Arabic; });
  // Only a line that may not fit is measured to its ink, which may stand
  // anywhere in the box.
  if (LineHeight(font, arabic) > height) {
    const double ink = metrics.tightBoundingRect(text).height();
    if (ink > 0) share = std::min(share, height / ink);
  }
  if (share >= 1) return font;
  if (share >= 0.7) {
    font.setPixelSize(std::max(1, static_cast<int>(full * share * 0.98)));  // rounded down
    return font;
  }
  // Otherwise wrapped at blanks; a line's own leading may overhang the box a
  // little without hiding ink.
  const double tall = box.height() * 1.2;
  for (double wrapped : {1.0, 0.85, 0.72}) {
    font.setPixelSize(PixelSize(full * wrapped));
    QRectF need = QFontMetricsF(font).boundingRect(QRectF(0, 0, box.width(), 1e6),
                                                   Qt::TextWordWrap | Qt::AlignLeft, text);
    if (need.width() <= box.width() + 0.5 && need.height() <= tall) return font;
  }
  font.setPixelSize(PixelSize(full * kLeastFontShare));
  return font;
}

}  // namespace plandrix::app
