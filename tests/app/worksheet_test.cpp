#include <QBuffer>
#include <QRegularExpression>
#include <QComboBox>
#include <QDir>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include "app/style.h"
#include "app/worksheetdialog.h"
#include "app/worksheetpdf.h"
#include "steps/wrapping.h"

using namespace plandrix;
using namespace plandrix::app;

// The worksheet on the desktop: the dialog's choices make the sheet the core
// makes for them, and its PDF is saved as every export is.
class WorksheetTest : public QObject {
  Q_OBJECT

 private slots:
  void theDialogAsksForWhatTheSheetIsMadeOf() {
    WorksheetDialog dialog(nullptr);
    QCOMPARE(dialog.count()->minimum(), 1);
    QCOMPARE(dialog.count()->maximum(), kMostExercises);
    QCOMPARE(dialog.kind()->count(), 5);
    QCOMPARE(dialog.level()->count(), 3);
    dialog.kind()->setCurrentIndex(static_cast<int>(WorksheetKind::Logarithmic));
    dialog.level()->setCurrentIndex(static_cast<int>(WorksheetLevel::Fractions));
    dialog.count()->setValue(12);
    dialog.seed()->setValue(4321);
    const std::optional<WorksheetSheet> sheet = dialog.Make();
    QVERIFY(sheet);
    QCOMPARE(sheet->kind, WorksheetKind::Logarithmic);
    QCOMPARE(sheet->seed, std::uint64_t{4321});
    const std::vector<Exercise> want =
        MakeWorksheet(WorksheetKind::Logarithmic, 12, 4321, WorksheetLevel::Fractions);
    QCOMPARE(sheet->exercises.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i)
      QVERIFY(sheet->exercises[i].typed == want[i].typed);
  }

  // Every exercise, then on a page of its own every answer with its steps.
  void theSheetWritesTheExercisesThenTheirKey() {
    WorksheetSheet sheet{WorksheetKind::Decimal, WorksheetLevel::Fractions, 9, {}};
    sheet.exercises = MakeWorksheet(sheet.kind, 6, sheet.seed, sheet.level);
    const QString html = WorksheetHtml(sheet);
    const qsizetype key = html.indexOf(QStringLiteral("page-break-before:always"));
    QVERIFY(key > 0);
    for (const Exercise& e : sheet.exercises) {
      const qsizetype asked = html.indexOf(
          QString::fromStdString(KeepFormulasWhole(ExercisePrompt(sheet.kind, e).english)));
      QVERIFY2(asked > 0 && asked < key, e.typed.front().second.c_str());
      const QString answer =
          QString::fromStdString(KeepFormulasWhole(ExerciseAnswer(e).english)).toHtmlEscaped();
      QVERIFY2(html.indexOf(answer, key) > key, qPrintable(answer));
    }
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    QVERIFY(WriteWorksheetPdfTo(sheet, out));
    QVERIFY(out.data().startsWith("%PDF-"));
  }

  // The Tools' notation writes the sheet's formulas: in the Maghreb's the
  // Arabic lines too say x, with the decimal comma and " ; " in the sets.
  void theFormulasTakeTheWindowsNotation() {
    WorksheetSheet sheet{WorksheetKind::Absolute, WorksheetLevel::Fractions, 5, {}};
    sheet.exercises = MakeWorksheet(sheet.kind, 6, sheet.seed, sheet.level);
    const QString mashriq = WorksheetHtml(sheet);
    sheet.notation = Notation::Maghreb;
    const QString maghreb = WorksheetHtml(sheet);
    // The Arabic line's set: right to left in the Mashriq's, one isolated
    // left-to-right formula in the Maghreb's.
    QVERIFY(mashriq.contains(QStringLiteral("مجموعة الحل: {")));
    QVERIFY(maghreb.contains(QStringLiteral("مجموعة الحل: \u2066{")));
    const QRegularExpression point(QStringLiteral("[0-9]\\.[0-9]"));
    QVERIFY(mashriq.contains(point));
    QVERIFY(!maghreb.contains(point));
    QVERIFY(maghreb.contains(QStringLiteral("\u00A0;\u00A0")));  // a set kept on one line
    for (const Exercise& e : sheet.exercises) {
      const SheetText prompt = ExercisePrompt(sheet.kind, e, Notation::Maghreb);
      QVERIFY2(maghreb.contains(Q(prompt.arabic).toHtmlEscaped()), prompt.arabic.c_str());
    }
  }

  // Chosen in the Tools menu, Eastern Arabic digits write the Arabic lines;
  // the English keeps its own.
  void theArabicTakesTheWindowsDigits() {
    WorksheetSheet sheet{WorksheetKind::Fraction, WorksheetLevel::Fractions, 3, {}};
    sheet.exercises = MakeWorksheet(sheet.kind, 2, sheet.seed, sheet.level);
    const QString western = WorksheetHtml(sheet);
    sheet.eastern = true;
    const QString eastern = WorksheetHtml(sheet);
    QVERIFY(!western.contains(QStringLiteral("١)")));
    QVERIFY(eastern.contains(QStringLiteral("١)")));
    QVERIFY(eastern.contains(QStringLiteral("1) Convert")));
    const std::string typed = sheet.exercises.front().typed.front().second;
    QVERIFY(eastern.contains(Q(KeepFormulasWhole("Convert " + typed)).toHtmlEscaped()));
    QVERIFY(western.contains(Q("حوّل " + typed).toHtmlEscaped()));
    QVERIFY(!eastern.contains(Q("حوّل " + typed).toHtmlEscaped()));
  }

  void aSaveThatFailsNamesTheFileAndKeepsNothing() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("taken.pdf")));
    WorksheetSheet sheet{WorksheetKind::Fraction, WorksheetLevel::Whole, 1, {}};
    sheet.exercises = MakeWorksheet(sheet.kind, 3, sheet.seed, sheet.level);
    const std::optional<QString> error = WriteWorksheetPdf(sheet, dir.filePath("taken.pdf"));
    QVERIFY(error);
    QVERIFY2(error->contains(QStringLiteral("taken.pdf")), qPrintable(*error));
    QVERIFY(!WriteWorksheetPdf(sheet, dir.filePath("sheet.pdf")));
    QVERIFY(QFileInfo(dir.filePath("sheet.pdf")).size() > 0);
  }
};

QTEST_MAIN(WorksheetTest)
#include "worksheet_test.moc"
