#pragma once

#include <QPointer>
#include <QWidget>
#include <optional>
#include <string>
#include <utility>

#include "shell/platform.h"

namespace plandrix::app {

// A modal message box with a single OK button over window (when it is
// shown), a warning or a plain message, in the window's role for message
// boxes; returns once it is dismissed.
void ShowMessageBox(QWidget* window, bool warning, const QString& text);

// The window model's outside world, with Qt: message boxes with a single OK
// button, the system beep, the zoom drawn over the screen, closing and exit.
class QtPlatform : public Platform {
 public:
  // quiet leaves out the animation, the beep and the messages, for timing
  // the start-up.
  explicit QtPlatform(bool quiet = false) : quiet_(quiet) {}
  void SetWindow(QWidget* window) { window_ = window; }
  // For a script: quiet, and an error that ended an operation is kept for
  // TakeError instead of shown.
  void CollectErrors() { quiet_ = collect_ = true; }
  // The error kept since the last call, its lines joined; nothing if none.
  std::optional<std::string> TakeError() { return std::exchange(error_, std::nullopt); }

  void ShowMessage(std::string_view text) override;
  void ShowError(ErrorKind kind, std::string_view text) override;
  void Beep() override;
  ScreenRect WindowRect() override;
  void DrawOnScreen(ZoomDirection direction, std::span<const ScreenRect> rects) override;
  void CloseWindow() override;
  void ExitProgram() override;

 private:
  bool quiet_;
  bool collect_ = false;
  std::optional<std::string> error_;
  QPointer<QWidget> window_;
};

}  // namespace plandrix::app
