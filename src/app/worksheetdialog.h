#pragma once

#include <QDialog>
#include <optional>

#include "app/worksheetpdf.h"

class QComboBox;
class QSpinBox;

namespace plandrix::app {

// File → Worksheet…: asks for the panel, how many exercises (1 to 30), the
// level and a seed, shown so that the same sheet can be made again; then
// where to save the PDF.
class WorksheetDialog : public QDialog {
 public:
  // eastern: the sheet's Arabic in Eastern Arabic digits, as the window's
  // are; notation: its formulas', as the Tools choose; language: the
  // interface's, which the dialog and the sheet speak, with second's line
  // under each of the sheet's, as the steps' second line.
  explicit WorksheetDialog(QWidget* parent, bool eastern = false,
                           Notation notation = Notation::Mashriq,
                           Language language = Language::Arabic,
                           std::optional<Language> second = Language::English);

  // The worksheet the choices ask for, its exercises made; none, having said
  // why, when the seed gives too few of the level.
  std::optional<WorksheetSheet> Make();
  // Asks for the choices, then for the file, and writes it; what went wrong
  // is said in a message box.
  void Run();

  QComboBox* kind() const { return kind_; }
  QComboBox* level() const { return level_; }
  QSpinBox* count() const { return count_; }
  QSpinBox* seed() const { return seed_; }

 private:
  QComboBox* kind_;
  QComboBox* level_;
  QSpinBox* count_;
  QSpinBox* seed_;
  bool eastern_;
  Notation notation_;
  Language language_;
  std::optional<Language> second_;
};

}  // namespace plandrix::app
