#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>
#include <string_view>

#include "layout/layout.h"
#include "plot/canvas.h"

namespace plandrix::app {

inline QString Q(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
inline QColor ToQColor(Rgb c) { return QColor(c.r, c.g, c.b); }

// The fonts every text is written in, first choice first, all from the
// packages the program depends on, so that no text is left to the system's
// guess for "sans-serif" (a monospace font on some): Liberation Sans has
// Arial's widths, Noto Sans Arabic UI the Arabic letters, DejaVu Sans the
// symbols neither has (✔ ✘ ⚠ ∪ and the subscript digits).
QStringList TextFamilies();
// The same with the Arabic font first, for the windows that are read
// rather than laid out to the design.
QStringList ReadingFamilies();
// Gives the toolkit's own texts (the menu bar, the message boxes, the
// dialogs' buttons) the program's fonts, at the size the desktop asks for.
void UseProgramFonts();

// A design font at the sheet's scale: its size follows the sheet (96 dpi
// design pixels times scale) whatever the screen's own dpi, so text keeps its
// place among the boxes. Arabic letters take Noto when the family lacks them.
QFont SheetFont(const FontSpec& spec, double scale);

// The height of a line in font; Arabic letters come from a font that stands
// taller than the Latin one.
double LineHeight(const QFont& font, bool arabic);

// The design's captions fit their boxes in the fonts they were made with;
// where this screen's fonts run wider, the font shrinks a little (to no less
// than 60 %) until the caption fits, wrapped at blanks as a label wraps.
QFont FitFont(QFont font, const QString& text, QSize box);

}  // namespace plandrix::app
