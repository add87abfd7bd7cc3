#pragma once

#include <QHash>
#include <QObject>
#include <QSizeF>
#include <QString>
#include <QTextObjectInterface>
#include <vector>

#include "app/formulapainter.h"
#include "math/layout.h"
#include "steps/step.h"
#include "steps/writing.h"

class QTextDocument;

namespace plandrix::app {

// The steps window's text: each step's sentence in the interface's language,
// with the second line's below, each formula typeset in the sentence as one inline
// object that the formula layout places and QtMathMetrics measures.
class FormulaObject : public QObject, public QTextObjectInterface {
  Q_OBJECT
  Q_INTERFACES(QTextObjectInterface)

 public:
  static constexpr int kType = QTextFormat::UserObject + 24;

  // Draws the formulas of document from now on, on screen, in its PDF and on paper.
  static void Install(QTextDocument& document);

  QSizeF intrinsicSize(QTextDocument* document, int position, const QTextFormat& format) override;
  void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int position,
                  const QTextFormat& format) override;

 private:
  struct Laid {
    QtMathMetrics metrics;
    MathBox box;
    double ascent;  // from the object's top to the formula's baseline
    double height;
  };

  using QObject::QObject;
  const Laid& LayOutObject(QTextDocument* document, const QTextFormat& format);

  QHash<QString, Laid> laid_;
};

// Writes the steps into document, replacing what it held, each step in each
// of lines (steps/format.h's StepLines), each line in its words' direction;
// the first line's font at pixels (the others a little smaller), kept roots
// in green, rejected ones and errors in red.
void WriteSteps(QTextDocument& document, const Steps& steps, const std::vector<Writing>& lines,
                int pixels);
// The same in Arabic with English under it, as the Arabic schools write them.
void WriteSteps(QTextDocument& document, const Steps& steps, int pixels);

// The steps' reading size for a screen of this height: the sheet's, about
// 30 pixels at 1080.
int StepsPixels(int screen_height);

}  // namespace plandrix::app
