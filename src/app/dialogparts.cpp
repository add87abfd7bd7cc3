/*
 * Builds parts that dialogs share: a font for reading text and a row with a copy and a close
 * button. The caller supplies what copying does.
 */
#include "app/dialogparts.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

#include "app/shownlanguage.h"
#include "app/style.h"
#include "shell/texts.h"

namespace plandrix::app {

QFont ReadingFont(double points) {
  QFont font;
  font.setFamilies(ReadingFamilies());
  font.setPointSizeF(points);
  return font;
}

QDialogButtonBox* CopyAndClose(QDialog* dialog, const QString& copy_name,
                               std::function<void()> copy) {
  // The dialog is the parent and so owns the row, but the caller still has to place it in a
  // layout.
  auto* buttons = new QDialogButtonBox(dialog);
  QPushButton* copy_button =
      buttons->addButton(Tr(kCopyStepsCaption), QDialogButtonBox::ActionRole);
  copy_button->setObjectName(copy_name);
  QPushButton* close = buttons->addButton(Tr(kCloseStepsCaption), QDialogButtonBox::RejectRole);
  // With the dialog as context, the connection ends when the dialog is destroyed.
  QObject::connect(copy_button, &QPushButton::clicked, dialog, std::move(copy));
  QObject::connect(close, &QPushButton::clicked, dialog, &QDialog::close);
  return buttons;
}

}  // namespace plandrix::app
