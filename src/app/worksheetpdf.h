#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "worksheet/worksheet.h"

class QIODevice;

namespace plandrix::app {

// A worksheet as it was asked for, and its exercises.
struct WorksheetSheet {
  WorksheetKind kind = WorksheetKind::Absolute;
  WorksheetLevel level = WorksheetLevel::Whole;
  std::uint64_t seed = 0;
  std::vector<Exercise> exercises;
  // The Arabic written in Eastern Arabic digits, as the Tools menu may choose.
  bool eastern = false;
  // The formulas' notation, as the Tools menu chooses.
  Notation notation = Notation::Mashriq;
  // The words' language, the interface's, and the line under each of its
  // lines, as the Tools menu chooses the steps' second line.
  Language language = Language::Arabic;
  std::optional<Language> second = Language::English;
};

// The worksheet's pages as HTML for a text document: a heading with the
// panel, the level and the seed; the numbered exercises, each written as the
// steps write its formula, with room to work under it; then, on a page of
// its own, the answer key, each answer with its steps. In the sheet's
// language, the second line's beneath each line; right to left in Arabic
// alone; dark on white.
QString WorksheetHtml(const WorksheetSheet& sheet);

// Writes the worksheet as an A4 PDF to out; false when it could not.
bool WriteWorksheetPdfTo(const WorksheetSheet& sheet, QIODevice& out);
// The same to path through the exports' atomic save: what went wrong,
// naming the file and the cause, or nothing.
std::optional<QString> WriteWorksheetPdf(const WorksheetSheet& sheet, const QString& path);

}  // namespace plandrix::app
