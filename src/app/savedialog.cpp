/*
 * Asks for a save path with a modal dialog and remembers its folder in QSettings. StartFolder
 * reads the key that AskSavePath writes after an accepted dialog, so the next one opens where the
 * last save went. No file is created here: the caller gets a path, or an empty string on cancel.
 */
#include "app/savedialog.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace plandrix::app {
namespace {

// Beside the steps window's size, the only other thing the program keeps.
const QString kFolderKey = QStringLiteral("export/folder");

QString StartFolder() {
  const QString saved = QSettings().value(kFolderKey).toString();
  // The remembered folder may be gone since, so it counts only while it is still a directory; the
  // home folder is the last resort.
  if (!saved.isEmpty() && QFileInfo(saved).isDir()) return saved;
  const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  return !pictures.isEmpty() && QFileInfo(pictures).isDir() ? pictures : QDir::homePath();
}

}  // namespace

// Names go down to the minute, so two made within the same minute from one stem are equal.
QString DatedName(const QString& stem) {
  return stem + QLatin1Char('-') +
         QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmm"));
}

QString AskSavePath(QWidget* parent, const QString& title, const QString& stem,
                    const QStringList& formats) {
  QStringList filters;
  for (const QString& format : formats) {
    //: A file type of the save dialog: its name (PNG, SVG, PDF) and extension.
    filters
        << QCoreApplication::translate("SaveDialog", "ملف %1 (*.%2)").arg(format.toUpper(), format);
  }
  QFileDialog dialog(parent, title);
  dialog.setObjectName(QStringLiteral("saveDialog"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilters(filters);
  dialog.setDirectory(StartFolder());
  dialog.setDefaultSuffix(formats.value(0));
  dialog.selectFile(DatedName(stem) + QLatin1Char('.') + formats.value(0));
  // A name typed without an extension takes the chosen format's.
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                   [&dialog, &filters, &formats](const QString& filter) {
                     // filters and formats run in parallel: with png, svg, the second filter has
                     // index 1 and sets svg.
                     dialog.setDefaultSuffix(formats.value(filters.indexOf(filter)));
                   });
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  const QString path = dialog.selectedFiles().constFirst();
  // Reached only on acceptance, so a cancel leaves the remembered folder alone.
  QSettings().setValue(kFolderKey, QFileInfo(path).absolutePath());
  return path;
}

}  // namespace plandrix::app
