#pragma once

#include <QDialog>

class QListWidget;

namespace plandrix::app {

// The sheet's help list whole, in a window of its own: each line at the
// size the steps are read at, right to left, wrapped rather than cut,
// whatever the size of the sheet whose one-line list it repeats.
class HelpDialog : public QDialog {
 public:
  explicit HelpDialog(QWidget* parent);
  QListWidget* list() const { return list_; }

 private:
  QListWidget* list_;
};

}  // namespace plandrix::app
