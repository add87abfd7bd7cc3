#pragma once

#include <QString>
#include <optional>

class QFileDevice;

namespace plandrix::app {

// Why a file could not be saved, as the message names it.
enum class SaveFault : unsigned char { DiskFull, Denied, NoFolder, IsFolder, WriteFailed };

// What stands in the way of writing path before a byte is written: a name
// that is a folder, a folder that does not exist (or is a file), a folder or
// a file this user may not write. Nothing when the way is clear.
std::optional<SaveFault> FaultBefore(const QString& path);

// Why a write to file failed, by the system's error it carries: a full disk
// or quota, a refusal, a missing folder; otherwise a plain write error.
SaveFault FaultOf(const QFileDevice& file);

// The message of a failed save of path, in Arabic and then English, naming
// the file and the cause.
QString SaveFailedMessage(const QString& path, SaveFault fault);

}  // namespace plandrix::app
