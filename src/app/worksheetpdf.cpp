/*
 * Builds a worksheet as one HTML text and prints it through a QTextDocument into an A4 PDF.
 * StepLines gives one Writing for each language line, and EachLine and StepsHtml write their texts
 * once for each of them, so a second language needs no separate path. WorksheetHtml puts the parts
 * in page order, exercises first and the answer key after them, from the same list.
 * WriteWorksheetPdfTo prints to any device, and WriteWorksheetPdf runs it through WriteWhole for a
 * path.
 */
#include "app/worksheetpdf.h"

#include <QPdfWriter>
#include <QTextDocument>

#include "app/dialogparts.h"
#include "app/export.h"
#include "app/style.h"
#include "numtext/digits.h"
#include "steps/format.h"
#include "steps/wrapping.h"

namespace plandrix::app {
namespace {

// In the steps window's colours, which read on paper: kept roots green,
// rejected ones red.
constexpr const char* kKept = "#006B1F";
constexpr const char* kRejected = "#B00020";

// Escaping is needed because formulas may hold < or &: without it the text after the sign in x <y
// could be taken for a tag and vanish.
QString Html(const std::string& text) { return Q(text).toHtmlEscaped(); }

// One paragraph of a text for each of the sheet's lines, in that line's
// language and direction: the first in first_style, the lines under it in
// under_style.
template <typename Say>
QString EachLine(const std::vector<Writing>& lines, Say say, const QString& first_style,
                 const QString& under_style) {
  QString html;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const QString& style = i == 0 ? first_style : under_style;
    const std::string text = say(lines[i]);
    // Style and text go in through a single arg call, so a percent sign and digit inside the text
    // are not taken for a placeholder. KeepFormulasWhole works on the plain text, before escaping
    // adds entities to it.
    html += WordsRightToLeft(lines[i])
                ? QStringLiteral("<p dir='rtl' style='%1'>%2</p>").arg(style, Html(text))
                : QStringLiteral("<p dir='ltr' align='left' style='%1'>%2</p>")
                      .arg(style, Html(KeepFormulasWhole(text)));
  }
  return html;
}

// A name and what it names, as the line's language writes the colon between
// them (French puts a no-break space before it).
std::string Colon(const Writing& line) {
  return line.language == Language::French ? "\u00A0: " : ": ";
}

// The exercise's number as the line writes its digits.
std::string Numbered(int n, const Writing& line) {
  // Exercise 12 begins "12) ", or "١٢) " where the line's formulas take Eastern digits.
  return WriteDigits(std::to_string(n), EasternFormulas(line)) + ") ";
}

// The steps between the exercise and its answer, without the checks: the
// key's short form, each step in each of lines.
QString StepsHtml(const Steps& whole, const std::vector<Writing>& lines) {
  // Copying the whole and then emptying its list keeps the other fields, such as eastern_digits,
  // for the formatting below.
  Steps steps = whole;
  steps.list.clear();
  // The bound leaves out the last step, whose place the answer line takes. Writing it as i + 1
  // also keeps an empty list from wrapping around, as size() - 1 would. From an Equation, two
  // other steps, a Check and a final step, the two in the middle remain.
  for (std::size_t i = 0; i + 1 < whole.list.size(); ++i) {
    const StepKind kind = whole.list[i].kind;
    if (kind != StepKind::Equation && kind != StepKind::Check) steps.list.push_back(whole.list[i]);
  }
  // Indexed by line and then by step. The loop below reads the same step number in each language,
  // so FormatEachStep must give one entry for each step of the filtered list.
  std::vector<std::vector<FormattedStep>> written;
  for (const Writing& writing : lines) written.push_back(FormatEachStep(steps, writing));
  QString html;
  for (std::size_t i = 0; i < steps.list.size(); ++i) {
    // Kept steps are green and plain ones black; any other status falls through to red.
    const StepStatus status = StatusOf(steps.list[i]);
    const char* colour = status == StepStatus::Kept    ? kKept
                         : status == StepStatus::Plain ? "#000000"
                                                       : kRejected;
    for (std::size_t line = 0; line < lines.size(); ++line) {
      const std::string& text = written[line][i].text;
      // The 24px indent is on the side where the line begins: the second margin value, the right,
      // for right-to-left text and the fourth, the left, otherwise. A left-to-right line under the
      // first has no top margin, so it stays close to the line it repeats.
      if (WordsRightToLeft(lines[line])) {
        html += QStringLiteral("<p dir='rtl' style='color:%1; font-size:%2pt; margin:%3'>%4</p>")
                    .arg(colour, line == 0 ? QStringLiteral("10") : QStringLiteral("9"),
                         QStringLiteral("2px 24px 0 0"), Html(text));
      } else {
        html += QStringLiteral(
                    "<p dir='ltr' align='left' style='color:%1; font-size:%2pt; margin:%3'>%4</p>")
                    .arg(colour, line == 0 ? QStringLiteral("10") : QStringLiteral("9"),
                         line == 0 ? QStringLiteral("2px 0 0 24px") : QStringLiteral("0 0 0 24px"),
                         Html(KeepFormulasWhole(text)));
      }
    }
  }
  return html;
}

}  // namespace

QString WorksheetHtml(const WorksheetSheet& sheet) {
  const std::vector<Writing> lines =
      StepLines(sheet.language, sheet.notation, sheet.second, sheet.eastern);
  // Not passed through WriteDigits, so the seed has the same digits in each line, whatever the
  // sheet's digit setting.
  const QString seed = QString::number(sheet.seed);
  // The inner function keeps a reference to text, so the SheetText given must live until EachLine
  // has finished.
  const auto in = [](const SheetText& text) {
    return [&text](const Writing& line) { return text.In(line.language); };
  };
  QString html = QStringLiteral("<html><body style='color:#000000; background:#FFFFFF'>");
  html += EachLine(
      lines,
      [&](const Writing& line) {
        return kWorksheetTitle.In(line.language) + Colon(line) +
               std::string(KindTitle(sheet.kind, line.language));
      },
      QStringLiteral("font-size:18pt; font-weight:bold"),
      QStringLiteral("font-size:12pt; font-weight:bold"));
  html += EachLine(
      lines,
      [&](const Writing& line) {
        return kWorksheetLevel.In(line.language) + Colon(line) +
               std::string(LevelTitle(sheet.level, line.language)) + " — " +
               kWorksheetSeed.In(line.language) + Colon(line) + seed.toStdString();
      },
      QString(), QString());
  html += QStringLiteral("<hr>");
  html +=
      EachLine(lines, in(kWorksheetExercises), QStringLiteral("font-size:16pt; font-weight:bold"),
               QStringLiteral("font-size:12pt; font-weight:bold"));
  // The sheet's digits are the window's, whatever the exercises were made with.
  std::vector<Exercise> exercises = sheet.exercises;
  // Set on a copy, as the sheet is const, and before both loops, so that the questions and the key
  // use the same digits.
  for (Exercise& e : exercises) e.steps.eastern_digits = sheet.eastern;
  int n = 0;
  for (const Exercise& e : exercises) {
    ++n;
    html += EachLine(
        lines,
        [&](const Writing& line) {
          return Numbered(n, line) + ExercisePrompt(sheet.kind, e, line);
        },
        QStringLiteral("font-size:15pt; margin-top:10px"),
        QStringLiteral("font-size:11pt; color:#333333"));
    // Room to work, below each exercise.
    html += QStringLiteral("<p style='margin:0'>&nbsp;</p>").repeated(5);
  }
  // The page break is in the first line's style alone. In the second style too, it would push the
  // second language's heading onto another page.
  html += EachLine(lines, in(kWorksheetAnswers),
                   QStringLiteral("page-break-before:always; font-size:18pt; font-weight:bold"),
                   QStringLiteral("font-size:12pt; font-weight:bold"));
  // Counting starts again over the same list in the same order, so each answer has its exercise's
  // number.
  n = 0;
  for (const Exercise& e : exercises) {
    ++n;
    html += EachLine(
        lines, [&](const Writing& line) { return Numbered(n, line) + ExerciseAnswer(e, line); },
        QStringLiteral("font-size:13pt; font-weight:bold; margin-top:12px"),
        QStringLiteral("font-size:11pt; font-weight:bold"));
    html += StepsHtml(e.steps, lines);
  }
  html += QStringLiteral("</body></html>");
  return html;
}

bool WriteWorksheetPdfTo(const WorksheetSheet& sheet, QIODevice& out) {
  QPdfWriter pdf(&out);
  pdf.setCreator(QStringLiteral("Plandrix"));
  pdf.setTitle(Q(kWorksheetTitle.In(sheet.language)) + QStringLiteral(" — ") +
               Q(std::string(KindTitle(sheet.kind, sheet.language))));
  // The resolution and page are set before print, which lays the text out to the page it finds.
  pdf.setResolution(kPageDpi);
  SetUpA4(pdf, QPageLayout::Portrait);
  QTextDocument document;
  // This 12 point size is what the level and seed lines get, since they are given empty styles;
  // the other texts set their own.
  document.setDefaultFont(ReadingFont(12));
  document.setHtml(WorksheetHtml(sheet));
  document.print(&pdf);
  return true;
}

std::optional<QString> WriteWorksheetPdf(const WorksheetSheet& sheet, const QString& path) {
  return WriteWhole(path, [&sheet](QIODevice& out) { return WriteWorksheetPdfTo(sheet, out); });
}

}  // namespace plandrix::app
