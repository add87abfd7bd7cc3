/*
 * Shows a curve's values in a non-modal window, asking the rows_ callback for the table and laying
 * out what it returns. Refresh is the one place that fills shown_, and both the cells and the
 * copied text come from it, so the clipboard matches the screen. The constructor sets up the
 * controls but does not call Refresh: the table stays empty until the window's owner calls it or
 * the step changes. The size and step are kept in QSettings, so the next window opens with them.
 */
#include "app/valuesdialog.h"

#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "app/dialogparts.h"
#include "app/shownlanguage.h"
#include "app/style.h"
#include "numtext/digits.h"

namespace plandrix::app {
namespace {

// The first entry is the fallback when the remembered step matches none of these. The three values
// are exact in binary, so one read back from the settings can be found by plain comparison.
constexpr double kSteps[] = {1, 0.5, 0.25};
// Where the window's size and step are remembered between runs.
const QString kSizeKey = QStringLiteral("valuesWindow/size");
const QString kStepKey = QStringLiteral("valuesWindow/step");

}  // namespace

ValuesDialog::ValuesDialog(Rows rows, Notation notation, std::optional<Language> second,
                           QWidget* parent)
    : QDialog(parent),
      rows_(std::move(rows)),
      step_(new QComboBox(this)),
      note_(new QLabel(this)),
      second_(second),
      table_(new QTableWidget(this)) {
  setObjectName(QStringLiteral("valuesDialog"));
  const QString title = QCoreApplication::translate("ValuesDialog", "جدول القيم — Table of values");
  setWindowTitle(title);
  setLayoutDirection(DirectionOf(ShownLanguage()));
  setModal(false);
  setSizeGripEnabled(true);
  setMinimumSize(280, 320);

  setFont(ReadingFont(16));
  auto* step_label =
      new QLabel(QCoreApplication::translate("ValuesDialog", "الخطوة (Step):"), this);
  // Only the item's text follows the notation, and its data stays a number: a step shown as 0,5
  // still comes out of step() as 0.5.
  for (double s : kSteps) {
    QString step = QString::number(s);
    if (DecimalComma(notation)) step.replace(QLatin1Char('.'), QLatin1Char(','));
    step_->addItem(step, s);
  }
  step_->setObjectName(QStringLiteral("valuesStep"));
  step_->setAccessibleName(QCoreApplication::translate("ValuesDialog", "خطوة س — Step of x"));
  step_label->setBuddy(step_);
  // findData gives -1 for a remembered step that is not offered, such as 0.1, and the first entry,
  // 1, is then chosen.
  const int saved = step_->findData(QSettings().value(kStepKey, 1.0).toDouble());
  step_->setCurrentIndex(saved < 0 ? 0 : saved);
  // Connected only after the remembered step is selected, so building the window neither asks for
  // rows nor rewrites the settings.
  connect(step_, &QComboBox::currentIndexChanged, this, [this] {
    Refresh();
    SaveChoices();
  });
  auto* choice = new QHBoxLayout;
  choice->addWidget(step_label);
  choice->addWidget(step_);
  choice->addStretch();

  note_->setWordWrap(true);
  table_->setObjectName(QStringLiteral("valuesTable"));
  table_->setColumnCount(2);
  // The columns are named as the notation writes the function.
  const bool right_to_left = RightToLeft(notation);
  table_->setHorizontalHeaderLabels(right_to_left
                                        ? QStringList{QStringLiteral("س"), QStringLiteral("د(س)")}
                                        : QStringList{QStringLiteral("x"), QStringLiteral("f(x)")});
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->verticalHeader()->setVisible(false);
  // Each column as wide as its longest text, and the last takes what is
  // left: a value is never cut to "...".
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table_->horizontalHeader()->setStretchLastSection(true);
  table_->setTextElideMode(Qt::ElideNone);
  table_->setLayoutDirection(right_to_left ? Qt::RightToLeft : Qt::LeftToRight);
  table_->setAccessibleName(title);

  QDialogButtonBox* buttons =
      CopyAndClose(this, QStringLiteral("copyValues"), [this] { CopyToClipboard(); });

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(choice);
  layout->addWidget(note_);
  layout->addWidget(table_);
  layout->addWidget(buttons);

  const QSize screen =
      this->screen() ? this->screen()->availableGeometry().size() : QSize(800, 600);
  // A remembered size is cut to the present screen, which may be smaller than the last one.
  // Without one, an available area of 1920 by 1080 gives a window of 420 by 756.
  const QSize size = QSettings().value(kSizeKey).toSize();
  resize(size.isValid() ? size.boundedTo(screen)
                        : QSize(std::min(420, screen.width() / 2), screen.height() * 7 / 10));
}

// When the base destructors run, this class's hideEvent can no longer be reached, so a window
// destroyed while open is saved here. One that was hidden first has been saved by hideEvent.
ValuesDialog::~ValuesDialog() {
  if (isVisible()) SaveChoices();
}

double ValuesDialog::step() const { return step_->currentData().toDouble(); }

// Replaces shown_ and rebuilds the cells from it. An empty result leaves no rows and shows the
// note instead. FitColumns comes last because it measures the new cells.
void ValuesDialog::Refresh() {
  shown_ = rows_(step());
  note_->setText(shown_.empty() ? QCoreApplication::translate(
                                      "ValuesDialog",
                                      "لا دالة مرسومة بعد: اختر دالة واضغط «رسم الدالة».\n"
                                      "No curve yet: choose a function and press its plot button.")
                                : QString());
  note_->setVisible(shown_.empty());
  table_->setRowCount(static_cast<int>(shown_.size()));
  for (int r = 0; r < table_->rowCount(); ++r) {
    const ValueRow& row = shown_[static_cast<std::size_t>(r)];
    // A number keeps its sign before its digits in the right-to-left table.
    const auto number = [](const std::string& text) {
      return Q(kLeftToRight) + Q(text) + Q(kEndIsolate);
    };
    auto* x = new QTableWidgetItem(number(row.x));
    // A row with a reason holds words in its value, so it goes in without the marks that keep a
    // number left to right.
    auto* value = new QTableWidgetItem(row.reason ? Q(row.value) : number(row.value));
    x->setTextAlignment(Qt::AlignCenter);
    value->setTextAlignment(Qt::AlignCenter);
    if (row.reason) {
      QString why = Q(WhyUndefined(*row.reason, ShownLanguage()));
      // A second language equal to the shown one is skipped, or the tooltip would give the same
      // reason twice.
      if (second_ && *second_ != ShownLanguage()) {
        why += QLatin1Char('\n') + Q(WhyUndefined(*row.reason, *second_));
      }
      value->setToolTip(why);
      value->setForeground(QColor(0xB0, 0x00, 0x20));
    }
    // The table owns its items and deletes the ones these replace, so repeated refreshes need no
    // clearing first.
    table_->setItem(r, 0, x);
    table_->setItem(r, 1, value);
  }
  FitColumns();
}

void ValuesDialog::FitColumns() {
  // The window grows, as far as its screen allows, to hold both columns
  // whole beside the scroll bar; it cannot then be made narrower.
  QHeaderView* header = table_->horizontalHeader();
  // Measured unstretched, each column at its contents' width.
  header->setStretchLastSection(false);
  table_->resizeColumnsToContents();
  const int columns = header->length();
  header->setStretchLastSection(true);
  // The scroll bar's width is counted even while the bar is hidden, so that its appearing takes no
  // room from the columns.
  const int table =
      columns + 2 * table_->frameWidth() + table_->verticalScrollBar()->sizeHint().width();
  const QMargins margins = layout() ? layout()->contentsMargins() : QMargins();
  int need = table + margins.left() + margins.right();
  if (const QScreen* screen = this->screen()) {
    need = std::min(need, screen->availableGeometry().width());
  }
  // With a need of 350, a window 300 wide grows to 350 and one of 500 keeps its width; with a need
  // of 250 the minimum stays 280.
  setMinimumWidth(std::max(280, need));
  if (width() < need) resize(need, height());
}

QString ValuesDialog::PlainText() const { return Q(TableText(shown_)); }

void ValuesDialog::CopyToClipboard() const {
  if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(PlainText());
}

void ValuesDialog::SaveChoices() const {
  // A default QSettings takes its place from the application's organization and name, so those
  // must be set before any of these windows is built.
  QSettings settings;
  settings.setValue(kSizeKey, size());
  settings.setValue(kStepKey, step());
}

// Closing a QDialog, by Escape or by its frame, hides it, so the choices are saved here either
// way.
void ValuesDialog::hideEvent(QHideEvent* event) {
  SaveChoices();
  QDialog::hideEvent(event);
}

}  // namespace plandrix::app
