#include "app/stepsdialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QGlyphRun>
#include <QScreen>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextLayout>
#include <QtTest>
#include <memory>

#include "app/fixture.h"
#include "app/formulapainter.h"
#include "app/stepstext.h"
#include "math/layout.h"
#include "steps/format.h"

using namespace plandrix;
using namespace plandrix::app;

namespace {

// Where, from the left, the glyph of the character at i stands in a laid-out line.
double Left(const QTextLayout& layout, qsizetype i) {
  QRectF ink;
  for (const QGlyphRun& run : layout.glyphRuns(static_cast<int>(i), 1)) ink |= run.boundingRect();
  return ink.center().x();
}

}  // namespace

// The steps window: it follows the presses, writes formulas as the sheet
// does, breaks lines only between words, and keeps the size it was given.
class StepsDialogTest : public SettingsWindowTest {
  Q_OBJECT

  void TypeAbsoluteExample() {  // |2x - 3| = 5
    w_->TypeAll({{"Text1", "1"}, {"Text2", "2"}, {"Text3", "-3"}, {"Text4", "0"}, {"Text5", "5"}});
  }
  void TypeLogarithmExample() {  // log2(x) + log2(x + 2) = log2(8)
    w_->TypeAll({{"Text29", "1"},
                 {"Text30", "0"},
                 {"Text31", "1"},
                 {"Text32", "2"},
                 {"Text33", "2"},
                 {"Text35", "2"},
                 {"Text36", "8"}});
  }
  // The Arabic sentence of the last step of this kind.
  QString Sentence(StepKind kind) {
    const std::vector<Step>& list = w_->model.steps().list;
    for (auto step = list.rbegin(); step != list.rend(); ++step) {
      if (step->kind == kind) {
        return QString::fromStdString(ArabicSentence(*step, w_->model.steps().eastern_digits));
      }
    }
    return {};
  }

 private slots:
  void followsTheLastPress() {
    w_->Action("mnuSteps")->trigger();
    auto* dialog = w_->window.findChild<StepsDialog*>();
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QVERIFY(!dialog->isModal());
    QCOMPARE(dialog->layoutDirection(), Qt::RightToLeft);

    // |2x - 3| = 5: both roots kept, shown in the kept colour.
    TypeAbsoluteExample();
    w_->Click("Command1");
    QString plain = dialog->PlainText();
    QVERIFY2(plain.contains(QChar(0x0633)) && plain.contains("case"), qPrintable(plain));
    QVERIFY(plain.contains(QStringLiteral("4")) && plain.contains(QStringLiteral("-1")));
    auto* view = dialog->findChild<QTextBrowser*>();
    QVERIFY(view);
    QVERIFY(view->toHtml().contains("#006b1f"));

    // log2(x) + log2(x + 2) = log2(8): -4 is rejected, in the rejected colour.
    TypeLogarithmExample();
    w_->Click("Command6");
    QVERIFY(dialog->PlainText() != plain);
    QVERIFY2(dialog->PlainText().contains("-4"), qPrintable(dialog->PlainText()));
    QVERIFY(view->toHtml().contains("#b00020"));

    auto* copy = dialog->findChild<QAbstractButton*>("copySteps");
    QVERIFY(copy);
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(copy, Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), dialog->PlainText());
  }

  void aFailedPressEndsItsStepsWithTheError() {
    TypeLogarithmExample();
    w_->Type("Text33", "1");  // base 1: no logarithm
    w_->Click("Command6");
    StepsDialog* dialog = w_->window.OpenSteps();
    QVERIFY2(dialog->PlainText().contains("Text33"), qPrintable(dialog->PlainText()));
  }

  // Laid out by Qt in a right-to-left line, an Arabic step's formula reads
  // right to left as the sheet writes it, and each number keeps its own order.
  void arabicFormulasReadRightToLeftWithTheirNumbersWhole() {
    TypeAbsoluteExample();
    w_->Click("Command1");
    struct Order {
      StepKind step;
      const char* before;  // of two characters, the one written first
      const char* after;   // and the one written after it
      bool leftwards;      // whether the second stands left of the first
      const char* why;
    };
    // In 2x − 3 = 0 the coefficient stands right of its س and the 3 further
    // left; in x = 1.5 and x = -1 the numbers read left to right.
    const Order orders[] = {
        {StepKind::Cases, "2", "س", true, "a coefficient stands right of its س, as ٢س is read"},
        {StepKind::Cases, "س", "3", true, "the first term stands right of the second"},
        {StepKind::Cases, "3", "=", true, "the sign follows the term it compares, leftwards"},
        {StepKind::Cases, "1", ".", false, "1.5 keeps its digits in order"},
        {StepKind::Cases, ".", "5", false, "1.5 keeps its digits in order"},
        {StepKind::CaseRoot, "-", "1", false, "-1 keeps its minus left of the 1"},
    };
    for (const Order& o : orders) {
      const QString sentence = Sentence(o.step);
      QTextLayout layout(sentence, QApplication::font());
      QTextOption option;
      option.setTextDirection(Qt::RightToLeft);
      layout.setTextOption(option);
      layout.beginLayout();
      QTextLine line = layout.createLine();
      line.setLineWidth(4000);
      layout.endLayout();
      const qsizetype first = sentence.indexOf(QString::fromUtf8(o.before));
      const qsizetype second = sentence.indexOf(QString::fromUtf8(o.after), first + 1);
      QVERIFY2(first >= 0 && second > first, qPrintable(sentence));
      const bool leftwards = Left(layout, second) < Left(layout, first);
      QVERIFY2(leftwards == o.leftwards,
               qPrintable(QString("%1: in %2, %3 at %4 and %5 at %6")
                              .arg(o.why, sentence, QString::fromUtf8(o.before))
                              .arg(Left(layout, first))
                              .arg(QString::fromUtf8(o.after))
                              .arg(Left(layout, second))));
    }
  }

  // In a narrow window every line breaks at a blank between words, never
  // inside a formula, in Arabic and in English.
  void formulasNeverBreakAcrossLines() {
    StepsDialog* dialog = w_->window.OpenSteps();
    TypeAbsoluteExample();
    w_->Click("Command1");
    dialog->resize(360, 500);
    auto* view = dialog->findChild<QTextBrowser*>();
    QTRY_VERIFY(view->viewport()->width() < 360);
    QTextDocument* document = view->document();
    document->setTextWidth(view->viewport()->width());
    int wrapped = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
      const QTextLayout* layout = block.layout();
      const QString text = block.text();
      for (int i = 1; i < layout->lineCount(); ++i) {
        ++wrapped;
        const int at = layout->lineAt(i).textStart();
        QVERIFY2(
            at > 0 && text.at(at - 1) == QLatin1Char(' '),
            qPrintable(QString("broken after \"%1\" in: %2").arg(text.left(at).right(8), text)));
      }
    }
    QVERIFY2(wrapped > 5, "the window is too wide to try it");
  }

  // Each formula is one typeset object in its sentence; laid out in the
  // window's own font, an Arabic exponent stands smaller, above its base and
  // on its left. With PLANDRIX_SCREENSHOTS set, the window and its PDF are
  // saved there over each of the cases the pupils misread.
  void typesetsEachFormula() {
    StepsDialog* dialog = w_->window.OpenSteps();
    dialog->resize(1000, 900);
    const struct {
      const char* name;
      std::vector<std::pair<const char*, QString>> boxes;
      const char* button;
    } cases[] = {
        {"absolute",
         {{"Text1", "١"}, {"Text2", "٢"}, {"Text3", "-٣"}, {"Text4", "٠"}, {"Text5", "٥"}},
         "Command1"},
        {"exponential",
         {{"Text20", "2"},
          {"Text21", "1"},
          {"Text22", "0"},
          {"Text23", "1"},
          {"Text24", "8"},
          {"Text25", "0"},
          {"Text26", "1"},
          {"Text27", "1"}},
         "Command5"},
        {"logarithmic",
         {{"Text29", "1"},
          {"Text30", "0"},
          {"Text31", "1"},
          {"Text32", "2"},
          {"Text33", "2"},
          {"Text34", ""},
          {"Text35", "2"},
          {"Text36", "8"}},
         "Command6"},
        {"fraction", {{"txtTop", "-3 1/2"}}, "cmdFraction"},
    };
    auto* view = dialog->findChild<QTextBrowser*>();
    w_->Action("mnuDigits_1")->trigger();  // as typed: the first case's Eastern digits show
    for (const auto& c : cases) {
      for (const auto& [box, text] : c.boxes) w_->Type(box, text);
      w_->Click(c.button);
      int formulas = 0;
      for (QTextBlock block = view->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
          formulas += it.fragment().charFormat().objectType() == FormulaObject::kType;
        }
      }
      QVERIFY2(formulas > 4, c.name);
      QVERIFY2(!view->toPlainText().contains(QLatin1Char('^')), c.name);
      QCOMPARE(view->accessibleDescription(), dialog->PlainText());
      if (const QByteArray dir = qgetenv("PLANDRIX_SCREENSHOTS"); !dir.isEmpty()) {
        QTest::qWait(50);
        const QString file = QString("%1/steps-%2.png").arg(QString::fromLocal8Bit(dir), c.name);
        QVERIFY(dialog->grab().save(file));
        QVERIFY(!dialog->WritePdf(QString(file).replace(".png", ".pdf")));
      }
    }

    const QtMathMetrics metrics(view->font(), view->viewport());
    const MathBox power = LayOutFormula("2^x", Notation::Mashriq, false, metrics);
    const MathItem* base = nullptr;
    const MathItem* exponent = nullptr;
    for (const MathItem& item : power.items) (item.text == "2" ? base : exponent) = &item;
    QVERIFY(base && exponent);
    QVERIFY(exponent->level > base->level);
    QVERIFY(exponent->x < base->x && exponent->y < base->y);
  }

  // Each line of a step in its words' direction, its formulas in the
  // notation's: a French interface writes one left-to-right line with x and
  // the decimal comma; an Arabic one in the Maghreb's notation keeps its
  // right-to-left Arabic line with the same formulas, and English under it.
  void writesEachLineInItsLanguageAndTheFormulasInTheNotation() {
    const struct {
      const char* name;
      Language language;
      Notation notation;
      std::vector<Qt::LayoutDirection> lines;  // each step's lines, in order
      const char* words;                       // in the first line
      const char* set;                         // the solution set, as copied
    } cases[] = {
        {"French, Maghreb", Language::French, Notation::Maghreb, {Qt::LeftToRight},
         "Ensemble des solutions", "S = {2,5 ; 0,5}"},
        {"Arabic, Maghreb", Language::Arabic, Notation::Maghreb,
         {Qt::RightToLeft, Qt::LeftToRight}, "مجموعة الحل", "{2,5\u00A0;\u00A00,5}"},
        {"English, Mashriq", Language::English, Notation::Mashriq, {Qt::LeftToRight},
         "The solution set", "\u2066٢٫٥\u2069"},
    };
    w_->Action("mnuDigits_1")->trigger();  // as typed
    for (const auto& c : cases) {
      w_->model.Raise(Control::mnuLanguage, Event::Click, static_cast<int>(c.language));
      w_->model.Raise(Control::mnuNotation, Event::Click, static_cast<int>(c.notation));
      // A change of language makes the window anew.
      StepsDialog* dialog = w_->window.OpenSteps();
      auto* view = dialog->findChild<QTextBrowser*>();
      dialog->resize(1000, 900);
      // Eastern digits, which only the Mashriq's notation shows.
      w_->TypeAll(
          {{"Text1", "١"}, {"Text2", "٢"}, {"Text3", "-٣"}, {"Text4", "٠"}, {"Text5", "٢"}});
      w_->Click("Command1");
      QTextDocument* document = view->document();
      int block = 0;
      int formulas = 0;
      for (QTextBlock b = document->begin(); b.isValid(); b = b.next(), ++block) {
        const Qt::LayoutDirection want = c.lines[static_cast<std::size_t>(block) % c.lines.size()];
        QVERIFY2(b.blockFormat().layoutDirection() == want, c.name);
        for (auto it = b.begin(); !it.atEnd(); ++it) {
          formulas += it.fragment().charFormat().objectType() == FormulaObject::kType;
        }
      }
      QCOMPARE(static_cast<std::size_t>(block),
               w_->model.steps().list.size() * c.lines.size());
      QVERIFY2(formulas > 4, c.name);
      QVERIFY2(view->toPlainText().contains(QString::fromUtf8(c.words)), c.name);
      QVERIFY2(dialog->PlainText().contains(QString::fromUtf8(c.set)),
               qPrintable(QString(c.name) + ": " + dialog->PlainText()));
      // The box of a left-to-right formula in the Mashriq's notation draws
      // its exponent on the left, as in the Arabic line.
      const QtMathMetrics metrics(view->font(), view->viewport());
      const MathBox power = LayOutFormula("2^x", c.notation, false, metrics);
      const MathItem* base = nullptr;
      const MathItem* exponent = nullptr;
      for (const MathItem& item : power.items) (item.text == "2" ? base : exponent) = &item;
      QVERIFY(base && exponent);
      QCOMPARE(exponent->x < base->x, c.notation == Notation::Mashriq);
      if (const QByteArray dir = qgetenv("PLANDRIX_SCREENSHOTS"); !dir.isEmpty()) {
        QTest::qWait(50);
        QVERIFY(dialog->grab().save(QString("%1/steps-%2-%3.png")
                                        .arg(QString::fromLocal8Bit(dir))
                                        .arg(QString::fromStdString(std::string(LanguageCode(c.language))))
                                        .arg(QString::fromStdString(std::string(NotationName(c.notation))))));
      }
    }
  }

  void opensInProportionToTheScreenAndRemembersItsSize() {
    const QSize screen = w_->window.screen()->availableGeometry().size();
    StepsDialog* dialog = w_->window.OpenSteps();
    QVERIFY2(dialog->width() <= screen.width() / 2 && dialog->height() < screen.height(),
             qPrintable(QString("%1 x %2 on %3 x %4")
                            .arg(dialog->width())
                            .arg(dialog->height())
                            .arg(screen.width())
                            .arg(screen.height())));
    QVERIFY(dialog->minimumSize().width() < dialog->width());
    const QSize chosen(dialog->width() + 37, dialog->height() - 23);
    dialog->resize(chosen);
    QTRY_COMPARE(dialog->size(), chosen);
    dialog->close();

    CloseWindow();
    w_ = std::make_unique<WindowFixture>();
    QCOMPARE(w_->window.OpenSteps()->size(), chosen);
  }
};

QTEST_MAIN(StepsDialogTest)
#include "stepsdialog_test.moc"
