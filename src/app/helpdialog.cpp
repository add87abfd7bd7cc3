/*
 * Builds the window that shows the help lines in a wrapping list above a close button. The
 * constructor does all the work, filling the list before measuring its items for the opening size.
 * The language is read only here, so another language needs a new dialog.
 */
#include "app/helpdialog.h"

#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "app/dialogparts.h"
#include "app/shownlanguage.h"
#include "app/style.h"
#include "layout/layout.h"
#include "shell/texts.h"

namespace plandrix::app {

HelpDialog::HelpDialog(QWidget* parent) : QDialog(parent), list_(new QListWidget(this)) {
  setObjectName(QStringLiteral("helpDialog"));
  setWindowTitle(Tr(kHelpTitle));
  setLayoutDirection(DirectionOf(ShownLanguage()));
  setModal(false);
  setSizeGripEnabled(true);

  list_->setObjectName(QStringLiteral("helpLines"));
  list_->setAccessibleName(Tr(kHelpTitle));
  list_->setFont(ReadingFont(16));
  list_->setLayoutDirection(DirectionOf(ShownLanguage()));
  list_->setWordWrap(true);
  list_->setTextElideMode(Qt::ElideNone);
  list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  for (std::string_view line : HelpLinesFor(ShownLanguage())) list_->addItem(Q(line).trimmed());

  auto* buttons = new QDialogButtonBox(this);
  // Closing only hides the dialog, as WA_DeleteOnClose is not set; MainWindow keeps its pointer
  // and shows it again.
  QPushButton* close = buttons->addButton(Tr(kCloseStepsCaption), QDialogButtonBox::RejectRole);
  connect(close, &QPushButton::clicked, this, &QDialog::close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(list_);
  layout->addWidget(buttons);

  // Wide enough for the longest line where the screen allows; a narrower
  // screen wraps the lines instead.
  const QFontMetrics metrics(list_->font());
  int widest = 0;
  for (int i = 0; i < list_->count(); ++i) {
    widest = std::max(widest, metrics.horizontalAdvance(list_->item(i)->text()));
  }
  const QMargins margins = layout->contentsMargins();
  // The scroll bar's width is counted even when none shows, so its appearing does not force the
  // longest line to wrap.
  const int want = widest + 4 * metrics.averageCharWidth() + margins.left() + margins.right() +
                   list_->verticalScrollBar()->sizeHint().width() + 2 * list_->frameWidth();
  const QSize screen =
      this->screen() ? this->screen()->availableGeometry().size() : QSize(800, 600);
  // Multiplying first matters in integers, where 9 / 10 alone is 0; the 800 × 600 fallback gives
  // at most 720 wide and 420 high.
  resize(std::min(want, screen.width() * 9 / 10), screen.height() * 7 / 10);
}

}  // namespace plandrix::app
