#include "app/dialogparts.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

namespace plandrix::app {

QFont ReadingFont(double points) {
  QFont font(QStringLiteral("Noto Sans Arabic UI"));
  font.setFamilies({QStringLiteral("Noto Sans Arabic UI"), QStringLiteral("Liberation Sans"),
                    QStringLiteral("DejaVu Sans")});
  font.setPointSizeF(points);
  return font;
}

QDialogButtonBox* CopyAndClose(QDialog* dialog, const QString& copy_name,
                               std::function<void()> copy) {
  auto* buttons = new QDialogButtonBox(dialog);
  QPushButton* copy_button =
      buttons->addButton(QStringLiteral("نسخ — Copy"), QDialogButtonBox::ActionRole);
  copy_button->setObjectName(copy_name);
  QPushButton* close =
      buttons->addButton(QStringLiteral("إغلاق — Close"), QDialogButtonBox::RejectRole);
  QObject::connect(copy_button, &QPushButton::clicked, dialog, std::move(copy));
  QObject::connect(close, &QPushButton::clicked, dialog, &QDialog::close);
  return buttons;
}

}  // namespace plandrix::app
