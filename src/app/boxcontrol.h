#pragma once

#include <QColor>
#include <QFont>
#include <QLineEdit>
#include <QString>
#include <optional>

namespace plandrix::app {

// A box of the sheet. While it is edited it is a plain line edit. Otherwise
// it shows its text from the first character: in its own font where the text
// fits, in a smaller one (down to 60 %) where it does not, and past that the
// start with an ellipsis. The whole text stays the box's text (what copy
// takes and what a screen reader reads) and its tooltip.
class BoxControl : public QLineEdit {
 public:
  explicit BoxControl(QWidget* parent);

  struct Shown {
    QFont font;
    QString text;
  };
  // What the box shows while it is not edited.
  Shown Fitted() const;
  // The focus frame's width in pixels, which grows with the box.
  int FrameWidth() const;
  // Teacher mode hides the answer: an empty frame with "?" that takes no typing.
  void SetHidden(bool hidden);
  bool hidden() const { return hidden_; }
  // A frame of its own round the box, where the sheet is as light as it is.
  void SetBorder(std::optional<QColor> border);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Where the text stands: inside the frame and the line edit's own margin.
  QRect TextRect() const;

  bool hidden_ = false;
  std::optional<QColor> border_;
};

}  // namespace plandrix::app
