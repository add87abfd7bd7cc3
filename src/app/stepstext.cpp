#include "app/stepstext.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFormat>
#include <QTextLayout>
#include <algorithm>

#include "app/dialogparts.h"
#include "app/formulapainter.h"
#include "app/style.h"
#include "math/layout.h"
#include "steps/format.h"
#include "steps/isolator.h"
#include "steps/template.h"

namespace plandrix::app {
namespace {

// Dark on light for a projector; green and red that read on it.
const QColor kKept(0x00, 0x6B, 0x1F);
const QColor kRejected(0xB0, 0x00, 0x20);

enum Property : int {
  kFormula = QTextFormat::UserProperty + 24,  // the formula's text, x the unknown
  kArabic,                                    // whether it is written as Arabic writes it
  kEastern,                                   // whether its digits are Eastern Arabic
};

constexpr QChar kWordJoiner(0x2060);

// Past this many formulas laid out, the oldest presses' are forgotten.
constexpr qsizetype kRemembered = 512;

QTextCharFormat Words(const QFont& font, const QColor& colour, bool bold) {
  QTextCharFormat format;
  format.setFont(font);
  format.setForeground(colour);
  format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
  return format;
}

// A sentence's pieces after the cursor: its words, its formulas as objects
// (kept on the line with what touches them), its typed texts as they are.
void WriteSentence(QTextCursor& cursor, const std::vector<SentencePiece>& pieces,
                   const QTextCharFormat& words, Language language, bool eastern) {
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const SentencePiece& piece = pieces[i];
    const QString text = Q(piece.text);
    switch (piece.kind) {
      case SentencePiece::Kind::Words:
        cursor.insertText(text, words);
        break;
      case SentencePiece::Kind::AsTyped:
        // As its box shows it; in Arabic one isolated left-to-right piece.
        cursor.insertText(
            language == Language::Arabic ? Q(Isolator(eastern).Typed(piece.text)) : text, words);
        break;
      case SentencePiece::Kind::Formula: {
        const bool joined_before =
            i > 0 && !pieces[i - 1].text.empty() && pieces[i - 1].text.back() != ' ';
        const bool joined_after = i + 1 < pieces.size() && !pieces[i + 1].text.empty() &&
                                  pieces[i + 1].text.front() != ' ';
        QTextCharFormat object = words;
        object.setObjectType(FormulaObject::kType);
        object.setVerticalAlignment(QTextCharFormat::AlignMiddle);
        object.setProperty(kFormula, text);
        object.setProperty(kArabic, language == Language::Arabic);
        object.setProperty(kEastern, eastern);
        if (joined_before) cursor.insertText(QString(kWordJoiner), words);
        cursor.insertText(QString(QChar::ObjectReplacementCharacter), object);
        if (joined_after) cursor.insertText(QString(kWordJoiner), words);
        break;
      }
    }
  }
}

}  // namespace

// The formula laid out, in a box that the document's middle alignment makes
// tall enough for the formula's baseline on the line's. Qt asks for each
// formula's size and then paints it, and again at each resize: each is laid
// out once for its font and device.
const FormulaObject::Laid& FormulaObject::LayOutObject(QTextDocument* document,
                                                       const QTextFormat& format) {
  const QTextCharFormat character = format.toCharFormat();
  QPaintDevice* device = document ? document->documentLayout()->paintDevice() : nullptr;
  const QString key =
      format.stringProperty(kFormula) + QChar(0) +
      QString::number(format.intProperty(kArabic) * 2 + format.intProperty(kEastern)) +
      character.font().key() + QString::number(reinterpret_cast<quintptr>(device));
  if (auto found = laid_.constFind(key); found != laid_.constEnd()) return *found;
  if (laid_.size() > kRemembered) laid_.clear();
  QtMathMetrics metrics(character.font(), device);
  const Language language = format.boolProperty(kArabic) ? Language::Arabic : Language::English;
  MathBox box = LayOutFormula(format.stringProperty(kFormula).toStdString(), language,
                              format.boolProperty(kEastern), metrics);
  // Qt centres the object on half the x-height above the baseline, as
  // measured on the screen.
  const double lift = QFontMetrics(character.font()).xHeight() / 2.0;
  const double ascent = std::max(box.ascent, box.descent + lift);
  const double descent = ascent - lift;
  return *laid_.insert(key, {std::move(metrics), std::move(box), ascent, ascent + descent});
}

void FormulaObject::Install(QTextDocument& document) {
  auto* handler = new FormulaObject(&document);
  document.documentLayout()->registerHandler(kType, handler);
}

QSizeF FormulaObject::intrinsicSize(QTextDocument* document, int, const QTextFormat& format) {
  const Laid laid = LayOutObject(document, format);
  return {laid.box.width, laid.height};
}

void FormulaObject::drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document,
                               int position, const QTextFormat& format) {
  const Laid laid = LayOutObject(document, format);
  const QColor colour = format.toCharFormat().foreground().color();
  // Qt draws a middle-aligned object centred on its line, which it made tall
  // enough for the formula on the text's baseline: the baseline is where the
  // formula goes.
  double baseline = rect.top() + laid.ascent;
  const QTextBlock block = document ? document->findBlock(position) : QTextBlock();
  if (block.isValid() && block.layout()) {
    const QTextLine line = block.layout()->lineForTextPosition(position - block.position());
    if (line.isValid()) baseline = rect.top() - (line.height() - rect.height()) / 2 + line.ascent();
  }
  PaintFormula(*painter, laid.box, laid.metrics, QPointF(rect.left(), baseline), colour);
}

void WriteSteps(QTextDocument& document, const Steps& steps, int pixels) {
  document.clear();
  QFont arabic_font = ReadingFont(12);
  arabic_font.setPixelSize(pixels);
  QFont english_font = arabic_font;
  english_font.setPixelSize(std::max(1, pixels * 4 / 5));
  QTextCursor cursor(&document);
  bool first = true;
  for (const Step& step : steps.list) {
    QColor colour(Qt::black);
    QString mark;
    switch (StatusOf(step)) {
      case StepStatus::Kept:
        colour = kKept;
        mark = QStringLiteral("✔ ");
        break;
      case StepStatus::Rejected:
        colour = kRejected;
        mark = QStringLiteral("✘ ");
        break;
      case StepStatus::Error:
        colour = kRejected;
        mark = QStringLiteral("⚠ ");
        break;
      case StepStatus::Plain:
        break;
    }
    const bool bold = StatusOf(step) != StepStatus::Plain;
    for (Language language : {Language::Arabic, Language::English}) {
      const bool arabic = language == Language::Arabic;
      QTextBlockFormat block;
      block.setLayoutDirection(arabic ? Qt::RightToLeft : Qt::LeftToRight);
      block.setAlignment(arabic ? Qt::AlignRight | Qt::AlignAbsolute
                                : Qt::AlignLeft | Qt::AlignAbsolute);
      block.setTopMargin(arabic ? pixels / 3.0 : 0);
      const QTextCharFormat words =
          Words(arabic ? arabic_font : english_font, colour, arabic && bold);
      if (first) {
        cursor.setBlockFormat(block);
        first = false;
      } else {
        cursor.insertBlock(block);
      }
      cursor.insertText(mark, words);
      WriteSentence(cursor, RenderPieces(arabic ? kArabicSentences : kEnglishSentences, step),
                    words, language, arabic && steps.eastern_digits);
    }
  }
}

int StepsPixels(int screen_height) { return std::max(16, (screen_height * 30 + 540) / 1080); }

}  // namespace plandrix::app
