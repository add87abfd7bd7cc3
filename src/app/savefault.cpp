#include "app/savefault.h"

#include <QCoreApplication>
#include <QFileDevice>
#include <QFileInfo>
#include <cerrno>

namespace plandrix::app {
namespace {

struct FaultWords {
  SaveFault fault;
  const char* arabic;
  const char* english;
};

// The message round the file's name (%1) and the cause (%2 in the
// interface's language, %3 in English: the Arabic message gives both).
constexpr const char* kFailedSave =
    QT_TRANSLATE_NOOP("SaveFault", "تعذر حفظ الملف %1: %2\nCould not save %1: %3.");

// Each cause, in Arabic (translated for the interface) and in English.
constexpr FaultWords kFaultWords[] = {
    {SaveFault::DiskFull, QT_TRANSLATE_NOOP("SaveFault", "القرص ممتلئ"), "the disk is full"},
    {SaveFault::Denied, QT_TRANSLATE_NOOP("SaveFault", "لا إذن بالكتابة هنا"), "permission denied"},
    {SaveFault::NoFolder, QT_TRANSLATE_NOOP("SaveFault", "المجلد غير موجود"),
     "the folder does not exist"},
    {SaveFault::IsFolder, QT_TRANSLATE_NOOP("SaveFault", "هذا الاسم لمجلد"),
     "the name is a folder"},
    {SaveFault::WriteFailed, QT_TRANSLATE_NOOP("SaveFault", "تعذرت الكتابة على القرص"),
     "the disk could not be written"},
};

// The system's errors, each with the cause it means. Qt words a failed
// write or open by the C library's text for errno, so the text is matched.
struct ErrnoFault {
  int error;
  SaveFault fault;
};
constexpr ErrnoFault kErrnoFaults[] = {
    {ENOSPC, SaveFault::DiskFull}, {EDQUOT, SaveFault::DiskFull},  {EFBIG, SaveFault::DiskFull},
    {EACCES, SaveFault::Denied},   {EPERM, SaveFault::Denied},     {EROFS, SaveFault::Denied},
    {ENOENT, SaveFault::NoFolder}, {ENOTDIR, SaveFault::NoFolder}, {EISDIR, SaveFault::IsFolder},
};

}  // namespace

std::optional<SaveFault> FaultBefore(const QString& path) {
  const QFileInfo target(path);
  if (target.isDir()) return SaveFault::IsFolder;
  const QFileInfo folder(target.absolutePath());
  if (!folder.isDir()) return SaveFault::NoFolder;
  // The new file is made beside the old one and renamed over it: the folder
  // must take a new name, and an old file that may not be written is kept.
  if (!folder.isWritable() || (target.exists() && !target.isWritable())) return SaveFault::Denied;
  return std::nullopt;
}

SaveFault FaultOf(const QFileDevice& file) {
  const QString said = file.errorString();
  for (const ErrnoFault& known : kErrnoFaults) {
    if (!said.contains(qt_error_string(known.error))) continue;
    // A folder that is there but takes no new name (/proc's) refuses it.
    if (known.fault == SaveFault::NoFolder &&
        QFileInfo(QFileInfo(file.fileName()).absolutePath()).isDir()) {
      return SaveFault::Denied;
    }
    return known.fault;
  }
  if (file.error() == QFileDevice::PermissionsError) return SaveFault::Denied;
  return SaveFault::WriteFailed;
}

QString SaveFailedMessage(const QString& path, SaveFault fault) {
  const QString name = QFileInfo(path).fileName();
  for (const FaultWords& words : kFaultWords) {
    if (words.fault != fault) continue;
    const QString message = QCoreApplication::translate("SaveFault", kFailedSave);
    const QString cause = QCoreApplication::translate("SaveFault", words.arabic);
    // A translation names the cause once, in its own language.
    if (!message.contains(QLatin1String("%3"))) return message.arg(name, cause);
    return message.arg(name, cause, QString::fromUtf8(words.english));
  }
  return {};
}

}  // namespace plandrix::app
