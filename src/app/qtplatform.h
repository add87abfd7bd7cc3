#pragma once

#include <QPointer>
#include <QWidget>

#include "shell/platform.h"

namespace plandrix::app {

// The window model's outside world, with Qt: message boxes with a single OK
// button, the system beep, the zoom drawn over the screen, closing and exit.
class QtPlatform : public Platform {
 public:
  // quiet leaves out the animation, the beep and the messages, for timing
  // the start-up.
  explicit QtPlatform(bool quiet = false) : quiet_(quiet) {}
  void SetWindow(QWidget* window) { window_ = window; }

  void ShowMessage(std::string_view text) override;
  void ShowError(ErrorKind kind, std::string_view text) override;
  void Beep() override;
  ScreenRect WindowRect() override;
  void DrawOnScreen(ZoomDirection direction, std::span<const ScreenRect> rects) override;
  void CloseWindow() override;
  void ExitProgram() override;

 private:
  bool quiet_;
  QPointer<QWidget> window_;
};

}  // namespace plandrix::app
