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
#include "math/notation.h"
#include "math/parse.h"
#include "numtext/digits.h"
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
  kNotation,                                  // the Notation it is written in
  kEastern,                                   // whether its digits are Eastern Arabic
  kAfter,                                     // the text after it, up to a blank, drawn with it
  kWordsRtl,                                  // whether the words around it read right to left
};

// Past this many formulas laid out, the oldest presses' are forgotten.
constexpr qsizetype kRemembered = 512;

QTextCharFormat Words(const QFont& font, const QColor& colour, bool bold) {
  QTextCharFormat format;
  format.setFont(font);
  format.setForeground(colour);
  format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
  return format;
}

// A sentence's pieces after the cursor: its words, its typed texts as they
// are, and each formula one object. Qt may break a line after any object, so
// the text that touches a formula with no blank between (a comma, a colon, a
// typed text) is drawn in the formula's object, on its reading side.
void WriteSentence(QTextCursor& cursor, std::vector<SentencePiece> pieces,
                   const QTextCharFormat& words, const Writing& writing) {
  const bool arabic = WordsRightToLeft(writing);
  const bool eastern = EasternFormulas(writing);
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    SentencePiece& piece = pieces[i];
    switch (piece.kind) {
      case SentencePiece::Kind::Words:
        cursor.insertText(Q(piece.text), words);
        break;
      case SentencePiece::Kind::AsTyped:
        // As its box shows it; in Arabic one isolated left-to-right piece.
        cursor.insertText(Q(Isolator(writing).Typed(piece.text)), words);
        break;
      case SentencePiece::Kind::Formula: {
        std::string before;
        std::string after;
        if (i + 1 < pieces.size()) {
          SentencePiece& next = pieces[i + 1];
          if (next.kind == SentencePiece::Kind::AsTyped) {
            after = TypedInNotation(next.text, writing);
            next.text.clear();
            next.kind = SentencePiece::Kind::Words;
          } else if (next.kind == SentencePiece::Kind::Words) {
            const std::size_t blank = std::min(next.text.find(' '), next.text.size());
            after = next.text.substr(0, blank);
            next.text.erase(0, blank);
          }
        }
        // The text before holds on to it: Qt breaks a line after an object,
        // and before one only where no word joiner stands.
        const bool joined =
            i > 0 && (pieces[i - 1].kind == SentencePiece::Kind::AsTyped ||
                      (!pieces[i - 1].text.empty() && pieces[i - 1].text.back() != ' '));
        if (joined) before = "\u2060";
        QTextCharFormat object = words;
        object.setObjectType(FormulaObject::kType);
        object.setVerticalAlignment(QTextCharFormat::AlignMiddle);
        object.setProperty(kFormula, Q(piece.text));
        object.setProperty(kAfter, Q(after));
        object.setProperty(kNotation, static_cast<int>(writing.notation));
        object.setProperty(kEastern, eastern);
        object.setProperty(kWordsRtl, arabic);
        if (!before.empty()) cursor.insertText(Q(before), words);
        cursor.insertText(QString(QChar::ObjectReplacementCharacter), object);
        break;
      }
    }
  }
}

// after beside first, on its left when the words read right to left.
MathBox Beside(MathBox first, const MathBox& after, bool after_on_left) {
  const double shift = after_on_left ? after.width : 0;
  const double at = after_on_left ? 0 : first.width;
  for (MathItem& item : first.items) {
    item.x += shift;
    item.x2 += shift;
  }
  for (MathItem item : after.items) {
    item.x += at;
    item.x2 += at;
    first.items.push_back(std::move(item));
  }
  first.width += after.width;
  first.ascent = std::max(first.ascent, after.ascent);
  first.descent = std::max(first.descent, after.descent);
  return first;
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
      format.stringProperty(kFormula) + QChar(0) + format.stringProperty(kAfter) + QChar(0) +
      QString::number(format.intProperty(kNotation) * 4 + format.intProperty(kEastern) * 2 +
                      format.intProperty(kWordsRtl)) +
      character.font().key() + QString::number(reinterpret_cast<quintptr>(device));
  if (auto found = laid_.constFind(key); found != laid_.constEnd()) return *found;
  if (laid_.size() > kRemembered) laid_.clear();
  QtMathMetrics metrics(character.font(), device);
  const auto notation = static_cast<Notation>(format.intProperty(kNotation));
  MathNode shown = InNotation(ParseFormula(format.stringProperty(kFormula).toStdString()), notation,
                              format.boolProperty(kEastern));
  const QString after = format.stringProperty(kAfter);
  MathBox box;
  if (after.isEmpty()) {
    box = LayOut(shown, notation, metrics);
  } else if (RightToLeft(notation) == format.boolProperty(kWordsRtl)) {
    // A sign alone keeps its spaces between what stands on either side.
    MathNode row{MathNode::Kind::Row, {}, {}};
    if (shown.kind == MathNode::Kind::Operator) row.kids.push_back(Leaf(MathNode::Kind::Text, ""));
    row.kids.push_back(std::move(shown));
    row.kids.push_back(Leaf(MathNode::Kind::Text, after.toStdString()));
    box = LayOut(row, notation, metrics);
  } else {
    // The text after it follows on the words' reading side, not the formula's.
    box = Beside(LayOut(shown, notation, metrics),
                 LayOut(Leaf(MathNode::Kind::Text, after.toStdString()), notation, metrics),
                 format.boolProperty(kWordsRtl));
  }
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

void WriteSteps(QTextDocument& document, const Steps& steps, const std::vector<Writing>& lines,
                int pixels) {
  document.clear();
  // In points, the screen's 96 dpi, so that the PDF and the paper print the
  // same size as the window shows.
  const QFont first_font = ReadingFont(pixels * 0.75);
  const QFont second_font = ReadingFont(pixels * 0.6);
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
    for (std::size_t line = 0; line < lines.size(); ++line) {
      const Writing& writing = lines[line];
      const bool rtl = WordsRightToLeft(writing);
      const bool main = line == 0;
      QTextBlockFormat block;
      block.setLayoutDirection(rtl ? Qt::RightToLeft : Qt::LeftToRight);
      block.setAlignment(rtl ? Qt::AlignRight | Qt::AlignAbsolute
                             : Qt::AlignLeft | Qt::AlignAbsolute);
      block.setTopMargin(main ? pixels / 3.0 : 0);
      const QTextCharFormat words = Words(main ? first_font : second_font, colour, main && bold);
      if (first) {
        cursor.setBlockFormat(block);
        first = false;
      } else {
        cursor.insertBlock(block);
      }
      cursor.insertText(mark, words);
      WriteSentence(cursor, RenderPieces(SentencesOf(writing.language), step), words, writing);
    }
  }
}

void WriteSteps(QTextDocument& document, const Steps& steps, int pixels) {
  WriteSteps(
      document, steps,
      StepLines(Language::Arabic, Notation::Mashriq, Language::English, steps.eastern_digits),
      pixels);
}

int StepsPixels(int screen_height) { return std::max(16, (screen_height * 30 + 540) / 1080); }

}  // namespace plandrix::app
