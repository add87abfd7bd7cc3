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

QString Html(const std::string& text) { return Q(text).toHtmlEscaped(); }

QString BothLines(const SheetText& text, const QString& arabic_style,
                  const QString& english_style) {
  return QStringLiteral("<p dir='rtl' style='%1'>%2</p><p dir='ltr' align='left' style='%3'>%4</p>")
      .arg(arabic_style, Html(text.arabic), english_style, Html(KeepFormulasWhole(text.english)));
}

// The steps between the exercise and its answer, without the checks: the
// key's short form, each step in each of lines.
QString StepsHtml(const Steps& whole, const std::vector<Writing>& lines) {
  Steps steps = whole;
  steps.list.clear();
  for (std::size_t i = 0; i + 1 < whole.list.size(); ++i) {
    const StepKind kind = whole.list[i].kind;
    if (kind != StepKind::Equation && kind != StepKind::Check) steps.list.push_back(whole.list[i]);
  }
  std::vector<std::vector<FormattedStep>> written;
  for (const Writing& writing : lines) written.push_back(FormatEachStep(steps, writing));
  QString html;
  for (std::size_t i = 0; i < steps.list.size(); ++i) {
    const StepStatus status = StatusOf(steps.list[i]);
    const char* colour = status == StepStatus::Kept    ? kKept
                         : status == StepStatus::Plain ? "#000000"
                                                       : kRejected;
    for (std::size_t line = 0; line < lines.size(); ++line) {
      const std::string& text = written[line][i].text;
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
  const auto [kind_ar, kind_en] = KindTitle(sheet.kind);
  const auto [level_ar, level_en] = LevelTitle(sheet.level);
  const QString seed = QString::number(sheet.seed);
  QString html = QStringLiteral("<html><body style='color:#000000; background:#FFFFFF'>");
  html += QStringLiteral(
              "<h2 dir='rtl'>%1: %2</h2><p dir='ltr' align='left'><b>%3: %4</b></p>"
              "<p dir='rtl'>%5: %6 — %7: %8</p>"
              "<p dir='ltr' align='left'>%9: %10 — %11: %8</p><hr>")
              .arg(Html(kWorksheetTitle.arabic), Html(std::string(kind_ar)),
                   Html(kWorksheetTitle.english), Html(std::string(kind_en)),
                   Html(kWorksheetLevel.arabic), Html(std::string(level_ar)),
                   Html(kWorksheetSeed.arabic), seed, Html(kWorksheetLevel.english),
                   Html(std::string(level_en)), Html(kWorksheetSeed.english));
  html += BothLines(kWorksheetExercises, QStringLiteral("font-size:16pt; font-weight:bold"),
                    QStringLiteral("font-size:12pt; font-weight:bold"));
  // The sheet's digits are the window's, whatever the exercises were made with.
  std::vector<Exercise> exercises = sheet.exercises;
  for (Exercise& e : exercises) e.steps.eastern_digits = sheet.eastern;
  const auto number = [&sheet](int n) {
    return std::pair(WriteDigits(std::to_string(n), sheet.eastern), std::to_string(n));
  };
  int n = 0;
  for (const Exercise& e : exercises) {
    const auto [arabic, english] = number(++n);
    const SheetText prompt = ExercisePrompt(sheet.kind, e, sheet.notation);
    html += BothLines({arabic + ") " + prompt.arabic, english + ") " + prompt.english},
                      QStringLiteral("font-size:15pt; margin-top:10px"),
                      QStringLiteral("font-size:11pt; color:#333333"));
    // Room to work, below each exercise.
    html += QStringLiteral("<p style='margin:0'>&nbsp;</p>").repeated(5);
  }
  html += QStringLiteral(
              "<h2 dir='rtl' style='page-break-before:always'>%1</h2>"
              "<p dir='ltr' align='left'><b>%2</b></p>")
              .arg(Html(kWorksheetAnswers.arabic), Html(kWorksheetAnswers.english));
  n = 0;
  for (const Exercise& e : exercises) {
    const auto [arabic, english] = number(++n);
    const SheetText answer = ExerciseAnswer(e, sheet.notation);
    html += BothLines({arabic + ") " + answer.arabic, english + ") " + answer.english},
                      QStringLiteral("font-size:13pt; font-weight:bold; margin-top:12px"),
                      QStringLiteral("font-size:11pt; font-weight:bold"));
    html += StepsHtml(e.steps, StepLines(Language::Arabic, sheet.notation, Language::English,
                                         e.steps.eastern_digits));
  }
  html += QStringLiteral("</body></html>");
  return html;
}

bool WriteWorksheetPdfTo(const WorksheetSheet& sheet, QIODevice& out) {
  QPdfWriter pdf(&out);
  pdf.setCreator(QStringLiteral("Plandrix"));
  pdf.setTitle(Q(kWorksheetTitle.english) + QStringLiteral(" — ") +
               Q(std::string(KindTitle(sheet.kind).second)));
  pdf.setResolution(kPageDpi);
  SetUpA4(pdf, QPageLayout::Portrait);
  QTextDocument document;
  document.setDefaultFont(ReadingFont(12));
  document.setHtml(WorksheetHtml(sheet));
  document.print(&pdf);
  return true;
}

std::optional<QString> WriteWorksheetPdf(const WorksheetSheet& sheet, const QString& path) {
  return WriteWhole(path, [&sheet](QIODevice& out) { return WriteWorksheetPdfTo(sheet, out); });
}

}  // namespace plandrix::app
