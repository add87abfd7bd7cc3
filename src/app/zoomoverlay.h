#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <span>
#include <vector>

#include "decor/zoom.h"

namespace plandrix::app {

// The opening and closing rectangles, drawn "on the screen": a frameless
// window over the area that shows what lay beneath it and draws the nested
// rectangles (black outline, white fill) in order, as fast as the eye can
// follow, then goes away. Nothing erases a rectangle before the window goes.
class ZoomOverlay : public QWidget {
 public:
  // Whether this platform can show such a window at all.
  static bool Available();
  // Draws the rectangles (screen coordinates) and returns when done.
  static void Run(std::span<const ScreenRect> rects, int milliseconds);

 private:
  ZoomOverlay(std::span<const ScreenRect> rects, int milliseconds);
  void Advance();
  void DrawUpTo(std::size_t count);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  std::vector<QRect> rects_;  // in this window's coordinates
  QRect bounds_;
  QPixmap beneath_;
  QImage drawn_;  // what the rectangles drawn so far left, over the background
  std::size_t done_ = 0;
  int milliseconds_;
  QElapsedTimer clock_;
  QTimer frame_;
};

}  // namespace plandrix::app
