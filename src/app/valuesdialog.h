#pragma once

#include <QDialog>
#include <functional>
#include <optional>
#include <vector>

#include "i18n/language.h"
#include "plot/values.h"

class QComboBox;
class QLabel;
class QTableWidget;

namespace plandrix::app {

// The values table of the last plotted curve, in a window of its own, right
// to left: x and د(س) from -8 to 8 in steps of 1, 0.5 or 0.25, a cell that
// says where the function is undefined with the reason in its tooltip, and a
// button that copies the table as tab-separated text. It follows every plot
// press while it is open.
class ValuesDialog : public QDialog {
 public:
  // rows gives the model's table for a step.
  using Rows = std::function<std::vector<ValueRow>(double step)>;
  // Its columns named as notation writes x and f(x); an undefined cell's
  // reason in the interface's language, then in second's when there is one.
  ValuesDialog(Rows rows, Notation notation, std::optional<Language> second, QWidget* parent);
  ~ValuesDialog() override;

  // The model's table changed: shown again at the chosen step.
  void Refresh();
  double step() const;
  QTableWidget* table() const { return table_; }
  QString PlainText() const;
  void CopyToClipboard() const;

 protected:
  void hideEvent(QHideEvent* event) override;

 private:
  void SaveChoices() const;
  void FitColumns();

  Rows rows_;
  std::vector<ValueRow> shown_;
  QComboBox* step_;
  QLabel* note_;
  std::optional<Language> second_;
  QTableWidget* table_;
};

}  // namespace plandrix::app
