#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace plandrix::app {

// Asks where to save: starts in the folder saved into last (the user's
// pictures folder the first time) with a dated name, stem-2026-12-22-1430,
// and the first of the formats' extensions, which follows the format
// chosen. A file that exists is replaced only once the user says so. Empty
// when the user cancels; the folder is remembered otherwise.
// formats: "png", "svg", "pdf", in the order offered.
QString AskSavePath(QWidget* parent, const QString& title, const QString& stem,
                    const QStringList& formats);

// stem and the local date and time, in characters any file system takes.
QString DatedName(const QString& stem);

}  // namespace plandrix::app
