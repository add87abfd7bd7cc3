#pragma once

#include <QAbstractButton>
#include <QColor>

namespace plandrix::app {

// A graphical button: its back colour shown, a raised edge, and its caption
// wrapped over as many lines as its size needs.
class ButtonControl : public QAbstractButton {
 public:
  ButtonControl(QColor back, QColor fore, QWidget* parent);
  QSize sizeHint() const override { return size(); }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QColor back_;
  QColor fore_;
};

}  // namespace plandrix::app
