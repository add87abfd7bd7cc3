#pragma once

#include <QFont>
#include <QString>
#include <functional>

class QDialog;
class QDialogButtonBox;

namespace plandrix::app {

// What the program's own windows (the steps, the values table) share.

// Arabic first, then the Latin letters, at a size read from the back of a
// classroom.
QFont ReadingFont(double points);

// The dialog's copy button, which runs copy and is named copy_name, and its
// close button, captioned as the steps window's are.
QDialogButtonBox* CopyAndClose(QDialog* dialog, const QString& copy_name,
                               std::function<void()> copy);

}  // namespace plandrix::app
