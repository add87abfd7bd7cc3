#pragma once

#include <QString>
#include <QWidget>
#include <optional>
#include <span>
#include <vector>

#include "app/graphmarks.h"

namespace plandrix::app {

// The marks, in a layer of their own over the curve and the axis lines and
// beneath every label; the pointer passes through it.
class MarksLayer : public QWidget {
 public:
  MarksLayer(const Canvas& canvas, QWidget* parent);

  // The area it covers, from its top-left corner, and one design pixel.
  void Place(QSizeF area, double scale);
  void Show(std::vector<ShownMark> marks);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  const Canvas& canvas_;
  double scale_ = 1;
  std::vector<ShownMark> marks_;
};

// The trace's dot and label, above every control of the sheet so that no
// label hides it; the pointer passes through it to what lies beneath.
class TraceOverlay : public QWidget {
 public:
  TraceOverlay(const Canvas& canvas, QWidget* parent);

  // The area it covers, from its top-left corner, and one design pixel.
  void Place(QSizeF area, double scale);
  void Show(UserPoint at, const QString& label);
  void Clear();
  const std::optional<UserPoint>& at() const { return at_; }
  const QString& label() const { return label_; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QRect Bounds() const;

  const Canvas& canvas_;
  double scale_ = 1;
  std::optional<UserPoint> at_;
  QString label_;
};

}  // namespace plandrix::app
