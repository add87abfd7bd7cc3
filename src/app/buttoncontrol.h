#pragma once

#include <QAbstractButton>
#include <QColor>

namespace plandrix::app {

// A graphical button: its back colour shown, a raised edge, and its caption
// wrapped over as many lines as its size needs. With the focus, a frame in
// the result boxes' cream runs round its edge, clear of the caption.
class ButtonControl : public QAbstractButton {
 public:
  ButtonControl(QColor back, QColor fore, QWidget* parent);
  // Its colours on another theme, and the frame that shows it holds the caret.
  void SetColours(QColor back, QColor fore, QColor focus);
  QSize sizeHint() const override { return size(); }
  // The focus frame's width in pixels, which grows with the button.
  int FrameWidth() const;
  // Where the caption stands: inside the raised edge and the focus frame.
  QRect CaptionRect() const;

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QColor back_;
  QColor fore_;
  QColor focus_{0xFF, 0xFF, 0xC0};
};

}  // namespace plandrix::app
