/*
 * Checks the worksheet from the dialog's choices to the saved PDF. A WorksheetSheet carries the
 * choices, MakeWorksheet turns its kind, seed and level into exercises, WorksheetHtml writes them,
 * and the PDF functions put the same sheet in a buffer or a file. Several tests render one sheet
 * twice with a single field changed in between, so a difference in the HTML comes from that field.
 * Expected texts are built with the core's own functions, which ties the HTML to their wording,
 * wrapping and escaping.
 */
#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include "app/style.h"
#include "app/worksheetdialog.h"
#include "app/worksheetpdf.h"
#include "steps/format.h"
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
    // The enumerator's value serves as the row number, so both lists must keep the order of their
    // enums. A kind or level added in the middle of one and not the other would make a different
    // sheet.
    dialog.kind()->setCurrentIndex(static_cast<int>(WorksheetKind::Logarithmic));
    dialog.level()->setCurrentIndex(static_cast<int>(WorksheetLevel::Fractions));
    dialog.count()->setValue(12);
    dialog.seed()->setValue(4321);
    const std::optional<WorksheetSheet> sheet = dialog.Make();
    QVERIFY(sheet);
    QCOMPARE(sheet->kind, WorksheetKind::Logarithmic);
    QCOMPARE(sheet->seed, std::uint64_t{4321});
    // A second call with the same four arguments must give the same exercises: the seed alone
    // fixes the random choices, so a sheet can be made again from its number.
    const std::vector<Exercise> want =
        MakeWorksheet(WorksheetKind::Logarithmic, 12, 4321, WorksheetLevel::Fractions);
    // The sizes come first because a failed QCOMPARE leaves the test, which keeps the loop from
    // indexing past the end of a shorter list.
    QCOMPARE(sheet->exercises.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i)
      QVERIFY(sheet->exercises[i].typed == want[i].typed);
  }

  // Every exercise, then on a page of its own every answer with its steps.
  void theSheetWritesTheExercisesThenTheirKey() {
    // The braces take level before seed, while MakeWorksheet takes count, seed, then level. Fields
    // not given here, such as notation and language, keep their defaults.
    WorksheetSheet sheet{WorksheetKind::Decimal, WorksheetLevel::Fractions, 9, {}};
    sheet.exercises = MakeWorksheet(sheet.kind, 6, sheet.seed, sheet.level);
    const QString html = WorksheetHtml(sheet);
    // The page break splits the HTML in two: exercises stand before this position and answers
    // after it. A missing break gives -1 and fails the next check.
    const qsizetype key = html.indexOf(QStringLiteral("page-break-before:always"));
    QVERIFY(key > 0);
    for (const Exercise& e : sheet.exercises) {
      const qsizetype asked = html.indexOf(
          QString::fromStdString(KeepFormulasWhole(ExercisePrompt(sheet.kind, e).english)));
      QVERIFY2(asked > 0 && asked < key, e.typed.front().second.c_str());
      // The search starts at the break, so the same text among the exercises does not count as an
      // answer. Formulas are wrapped first and escaped second, the order in which the HTML has to
      // have them.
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
    // The exercises stay as they are; only the way their formulas are written changes, which makes
    // the two texts comparable.
    sheet.notation = Notation::Maghreb;
    const QString maghreb = WorksheetHtml(sheet);
    // The Arabic line's set: right to left in the Mashriq's, one isolated
    // left-to-right formula in the Maghreb's.
    QVERIFY(mashriq.contains(QStringLiteral("مجموعة الحل: {")));
    QVERIFY(maghreb.contains(QStringLiteral("مجموعة الحل: \u2066{")));
    // A digit is wanted on both sides, so 2.5 matches and a full stop after a sentence does not.
    // Finding one in the Mashriq text shows that these exercises do hold decimals, without which
    // the Maghreb check would prove nothing. The whole HTML is searched, so a style value such as
    // 1.5em would fail it too.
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
    // The English line passes through KeepFormulasWhole and still has its typed digits. The Arabic
    // line is looked for unwrapped, and with Eastern digits its Western form must be gone.
    QVERIFY(eastern.contains(Q(KeepFormulasWhole("Convert " + typed)).toHtmlEscaped()));
    QVERIFY(western.contains(Q("حوّل " + typed).toHtmlEscaped()));
    QVERIFY(!eastern.contains(Q("حوّل " + typed).toHtmlEscaped()));
  }

  // The sheet speaks the interface's language, with the second line's under
  // each of its lines when there is one; only Arabic reads right to left.
  void theSheetSpeaksTheInterfacesLanguage_data() {
    // Languages travel as their enum values: 0 is Arabic, 1 English and 2 French, as the row names
    // show. The rtl column is true when either line is Arabic, even as the second.
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("second");          // kLanguageCount for none
    QTest::addColumn<QStringList>("titles");  // in the order they stand
    QTest::addColumn<QStringList>("absent");
    QTest::addColumn<bool>("rtl");
    const int none = kLanguageCount;
    QTest::newRow("Arabic, English under it")
        << 0 << 1 << QStringList{"ورقة تمارين", "Worksheet", "مفتاح الإجابات", "Answer key"}
        << QStringList{"Fiche d"} << true;
    QTest::newRow("French alone") << 2 << none
                                  << QStringList{"Fiche d’exercices\u00A0: ", "Corrigé"}
                                  << QStringList{"Worksheet", "ورقة", "dir='rtl'", "مجموعة"}
                                  << false;
    QTest::newRow("English, French under it")
        << 1 << 2 << QStringList{"Worksheet: ", "Fiche d’exercices", "Answer key", "Corrigé"}
        << QStringList{"ورقة", "dir='rtl'"} << false;
    QTest::newRow("English, Arabic under it")
        << 1 << 0 << QStringList{"Worksheet", "ورقة تمارين", "Answer key", "مفتاح الإجابات"}
        << QStringList{"Fiche d"} << true;
  }
  void theSheetSpeaksTheInterfacesLanguage() {
    QFETCH(int, language);
    QFETCH(int, second);
    QFETCH(QStringList, titles);
    QFETCH(QStringList, absent);
    QFETCH(bool, rtl);
    WorksheetSheet sheet{WorksheetKind::Absolute, WorksheetLevel::Fractions, 5, {}};
    sheet.exercises = MakeWorksheet(sheet.kind, 3, sheet.seed, sheet.level);
    sheet.language = static_cast<Language>(language);
    sheet.notation = DefaultNotation(sheet.language);
    sheet.second =
        second == kLanguageCount ? std::nullopt : std::optional(static_cast<Language>(second));
    const QString html = WorksheetHtml(sheet);
    // Each search starts where the last title was found, so the titles must stand in the order of
    // the row. A missing one fails at once, before its -1 could become the next start.
    qsizetype at = 0;
    for (const QString& title : titles) {
      at = html.indexOf(title, at);
      QVERIFY2(at >= 0, qPrintable(title));
    }
    for (const QString& text : absent) QVERIFY2(!html.contains(text), qPrintable(text));
    QCOMPARE(html.contains(QStringLiteral("dir='rtl'")), rtl);
    // Each exercise in the first language, then in the second's.
    for (const Exercise& e : sheet.exercises) {
      std::vector<Writing> lines =
          StepLines(sheet.language, sheet.notation, sheet.second, sheet.eastern);
      // The start goes back to zero for each exercise: the order is checked between the lines of
      // one exercise, not between exercises.
      qsizetype from = 0;
      for (const Writing& line : lines) {
        QString prompt = Q(ExercisePrompt(sheet.kind, e, line));
        if (!WordsRightToLeft(line)) prompt = Q(KeepFormulasWhole(prompt.toStdString()));
        from = html.indexOf(prompt.toHtmlEscaped(), from);
        QVERIFY2(from >= 0, qPrintable(prompt));
      }
    }
  }

  // The dialog names its choices in the interface's language and hands the
  // sheet its language and second line.
  void theDialogSpeaksTheInterfacesLanguage() {
    WorksheetDialog french(nullptr, false, Notation::Maghreb, Language::French, std::nullopt);
    QCOMPARE(french.windowTitle(), QStringLiteral("Fiche d’exercices"));
    QCOMPARE(french.layoutDirection(), Qt::LeftToRight);
    QCOMPARE(french.kind()->itemText(0), Q(KindTitle(WorksheetKind::Absolute, Language::French)));
    QCOMPARE(french.level()->itemText(1),
             Q(LevelTitle(WorksheetLevel::Fractions, Language::French)));
    french.count()->setValue(2);
    const std::optional<WorksheetSheet> sheet = french.Make();
    QVERIFY(sheet);
    QCOMPARE(sheet->language, Language::French);
    QCOMPARE(sheet->second, std::nullopt);
    QCOMPARE(sheet->notation, Notation::Maghreb);
    // With only a parent given, the dialog falls back on Arabic with English beside it, so its
    // title holds both and a list item need only contain the English name.
    WorksheetDialog arabic(nullptr);
    QCOMPARE(arabic.windowTitle(), QStringLiteral("ورقة تمارين — Worksheet"));
    QCOMPARE(arabic.layoutDirection(), Qt::RightToLeft);
    QVERIFY(arabic.kind()->itemText(0).contains(
        Q(KindTitle(WorksheetKind::Absolute, Language::English))));
  }

  // A folder already named taken.pdf makes the save fail without relying on file permissions. The
  // result is the error message, so an empty optional means that the file was written, as the
  // second save expects.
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

// The dialogs are widgets and need the application object that this macro creates. The moc file
// comes last because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(WorksheetTest)
#include "worksheet_test.moc"
