#include "app/stepsdialog.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPdfWriter>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTextBrowser>
#include <QTextCursor>
#include <QVBoxLayout>
#include <algorithm>

#include "app/dialogparts.h"
#include "app/export.h"
#include "app/qtplatform.h"
#include "app/savedialog.h"
#include "app/shownlanguage.h"
#include "app/stepstext.h"
#include "app/style.h"
#include "i18n/translate.h"
#include "numtext/digits.h"
#include "shell/texts.h"
#include "steps/format.h"

namespace plandrix::app {
namespace {

// Where the window's size is remembered between runs.
const QString kSizeKey = QStringLiteral("stepsWindow/size");

// One line of the window's own words: right to left in Arabic; the second
// line smaller than the first.
QString Paragraph(Language language, bool first, const QString& style, const QString& text) {
  QString css = style;
  if (!first)
    css += css.isEmpty() ? QStringLiteral("font-size:13pt") : QStringLiteral("; font-size:13pt");
  const QString look = css.isEmpty() ? QString() : QStringLiteral(" style='%1'").arg(css);
  return language == Language::Arabic
             ? QStringLiteral("<p dir='rtl'%1>%2</p>").arg(look, text)
             : QStringLiteral("<p dir='ltr' align='left'%1>%2</p>").arg(look, text);
}

}  // namespace

// By the time QDialog's own destructor hides the window, the hideEvent below no longer applies, so
// the size has to be saved here.
StepsDialog::~StepsDialog() {
  // Closing the program closes the window without hiding it first.
  if (isVisible()) SaveSize();
}

StepsDialog::StepsDialog(QWidget* parent) : QDialog(parent), view_(new QTextBrowser(this)) {
  setObjectName(QStringLiteral("stepsDialog"));
  setWindowTitle(Tr(kStepsTitle));
  setLayoutDirection(DirectionOf(ShownLanguage()));
  setModal(false);
  setSizeGripEnabled(true);
  setMinimumSize(320, 240);
  resize(OpeningSize());

  view_->setFont(ReadingFont(17));  // read from the back of a classroom
  view_->setLayoutDirection(Qt::RightToLeft);
  view_->setOpenLinks(false);
  // Lines break between words only; a formula wider than the window scrolls.
  view_->setWordWrapMode(QTextOption::WordWrap);
  view_->setAccessibleName(Tr(kStepsTitle));
  FormulaObject::Install(*view_->document());

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* copy = buttons->addButton(Tr(kCopyStepsCaption), QDialogButtonBox::ActionRole);
  copy->setObjectName(QStringLiteral("copySteps"));
  QPushButton* close = buttons->addButton(Tr(kCloseStepsCaption), QDialogButtonBox::RejectRole);
  QPushButton* pdf = buttons->addButton(QCoreApplication::translate("StepsDialog", "حفظ PDF"),
                                        QDialogButtonBox::ActionRole);
  pdf->setObjectName(QStringLiteral("saveStepsPdf"));
  QPushButton* print = buttons->addButton(QCoreApplication::translate("StepsDialog", "طباعة"),
                                          QDialogButtonBox::ActionRole);
  print->setObjectName(QStringLiteral("printSteps"));
  connect(copy, &QPushButton::clicked, this, [this] { CopyToClipboard(); });
  connect(pdf, &QPushButton::clicked, this, [this] { SavePdf(); });
  connect(print, &QPushButton::clicked, this, [this] { Print(); });
  connect(close, &QPushButton::clicked, this, &QDialog::close);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(view_);
  layout->addWidget(buttons);
  // Whichever holds the caret: a button would take Space for a click.
  for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
  Show(Steps{}, {});
}

std::vector<Language> StepsDialog::Lines() const {
  std::vector<Language> lines{ShownLanguage()};
  if (second_ && *second_ != lines.front()) lines.push_back(*second_);
  return lines;
}

void StepsDialog::Show(const Steps& whole, const std::vector<Writing>& lines,
                       std::optional<std::size_t> shown) {
  teaching_ = shown.has_value();
  Steps steps = whole;
  if (shown) steps.list.resize(std::min(*shown, steps.list.size()));
  if (steps.list.empty()) {
    QString html;
    for (const Language language : Lines()) {
      html +=
          Paragraph(language, html.isEmpty(), QString(),
                    Q(TranslatePair(kNoStepsArabic, kNoStepsEnglish, language)).toHtmlEscaped());
    }
    view_->setHtml(html);
    plain_.clear();
    return;
  }
  // The view scrolls from the side its first line reads from.
  view_->setLayoutDirection(lines.empty() || WordsRightToLeft(lines.front()) ? Qt::RightToLeft
                                                                             : Qt::LeftToRight);
  WriteSteps(*view_->document(), steps, lines,
             StepsPixels(screen() ? screen()->geometry().height() : 1080));
  if (teaching_) {
    // How far the class has come, and while steps remain, the keys for them.
    const bool more = steps.list.size() < whole.list.size();
    QString html = QStringLiteral("<hr>");
    bool first = true;
    for (const Language language : Lines()) {
      // Eastern digits are the Arabic line's only.
      const bool eastern = language == Language::Arabic && whole.eastern_digits;
      const QString count = Q(TranslatePair(kRevealCountArabic, kRevealCountEnglish, language))
                                .arg(Q(WriteDigits(std::to_string(steps.list.size()), eastern)),
                                     Q(WriteDigits(std::to_string(whole.list.size()), eastern)))
                                .toHtmlEscaped();
      const QString hint =
          more ? QStringLiteral(" — ") +
                     Q(TranslatePair(kRevealHintArabic, kRevealHintEnglish, language))
                         .toHtmlEscaped()
               : QString();
      html += Paragraph(language, first, QStringLiteral("color:#404040"), count + hint);
      first = false;
    }
    QTextCursor end(view_->document());
    end.movePosition(QTextCursor::End);
    end.insertHtml(html);
  }
  // The step just revealed stays in sight.
  view_->moveCursor(QTextCursor::End);
  view_->ensureCursorVisible();
  plain_.clear();
  for (const Writing& writing : lines) {
    if (!plain_.isEmpty()) plain_ += QLatin1Char('\n');
    plain_ += Q(FormatSteps(steps, writing));
  }
  // A screen reader reads each typeset formula as an object: the plain
  // sentences say it in words and signs.
  view_->setAccessibleDescription(plain_);
}

bool StepsDialog::eventFilter(QObject* watched, QEvent* event) {
  if (teaching_ && reveal_ && event->type() == QEvent::KeyPress) {
    // The steps read right to left: the left arrow points to the next one.
    const int key = static_cast<QKeyEvent*>(event)->key();
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const int forward = rtl ? Qt::Key_Left : Qt::Key_Right;
    const int backward = rtl ? Qt::Key_Right : Qt::Key_Left;
    if (key == Qt::Key_Space || key == forward) {
      reveal_(Reveal::Next);
      return true;
    }
    if (key == backward) {
      reveal_(Reveal::Back);
      return true;
    }
    if (key == Qt::Key_End) {
      reveal_(Reveal::All);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

QSize StepsDialog::OpeningSize() const {
  const QSize screen =
      this->screen() ? this->screen()->availableGeometry().size() : QSize(800, 600);
  const QSize saved = QSettings().value(kSizeKey).toSize();
  // A missing setting reads as an invalid size and falls through. A saved 1600 by 900 on a screen
  // with 1280 by 720 available opens at 1280 by 720; with nothing saved, that screen gives 576 by
  // 504.
  if (saved.isValid()) return saved.boundedTo(screen);
  // Under half the screen's width, so that the panels pressed stay in sight.
  return QSize(screen.width() * 9 / 20, screen.height() * 7 / 10);
}

void StepsDialog::SaveSize() const { QSettings().setValue(kSizeKey, size()); }

void StepsDialog::hideEvent(QHideEvent* event) {
  SaveSize();
  QDialog::hideEvent(event);
}

std::optional<QString> StepsDialog::WritePdf(const QString& path) const {
  return WriteWhole(path, [this](QIODevice& out) { return WritePdfTo(out); });
}

bool StepsDialog::WritePdfTo(QIODevice& out) const {
  QPdfWriter pdf(&out);
  pdf.setCreator(QStringLiteral("Plandrix"));
  pdf.setTitle(windowTitle());
  pdf.setResolution(kPageDpi);
  SetUpA4(pdf, QPageLayout::Portrait);
  view_->document()->print(&pdf);
  return true;
}

void StepsDialog::SavePdf() {
  const QString path =
      AskSavePath(this, QCoreApplication::translate("StepsDialog", "حفظ PDF — Save as PDF"),
                  QStringLiteral("plandrix-steps"), {QStringLiteral("pdf")});
  if (path.isEmpty()) return;
  // The steps are only ever a PDF; a name that says otherwise would mislead.
  if (FormatOf(path) != FileFormat::Pdf) {
    ShowMessageBox(
        this, true,
        QCoreApplication::translate("StepsDialog",
                                    "لا يمكن الحفظ بهذا الامتداد: اختر اسمًا ينتهي بـ pdf\n"
                                    "Cannot save as '%1': choose a name ending in .pdf.")
            .arg(path));
    return;
  }
  if (std::optional<QString> error = WritePdf(path)) ShowMessageBox(this, true, *error);
}

void StepsDialog::Print() {
  // Prints the same document that WritePdf does, so before any steps are shown the page carries
  // the notice that there are none.
  PrintWithPreview(this, QPageLayout::Portrait,
                   [this](QPrinter& printer) { view_->document()->print(&printer); });
}

void StepsDialog::CopyToClipboard() const {
  if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(plain_);
}

}  // namespace plandrix::app
