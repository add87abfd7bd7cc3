#pragma once

#include <span>
#include <string_view>

#include "decor/zoom.h"
#include "numtext/runerror.h"

namespace plandrix {

// Everything the window model needs from the world outside it. The Qt front
// end implements it with widgets; the scripted driver records the calls.
class Platform {
 public:
  virtual ~Platform() = default;

  // A modal message box with a single OK button; returns once it is dismissed.
  virtual void ShowMessage(std::string_view text) = 0;
  // The same for an error that ended an operation; text names it for the user.
  virtual void ShowError(ErrorKind kind, std::string_view text) = 0;
  virtual void Beep() = 0;

  // The window's outer rectangle in screen pixels.
  virtual ScreenRect WindowRect() = 0;
  // Draws the rectangles of the zoom straight onto the screen, in order, with
  // the screen's default pen and brush.
  virtual void DrawOnScreen(ZoomDirection direction, std::span<const ScreenRect> rects) = 0;

  // The window closes; with no window left the program ends.
  virtual void CloseWindow() = 0;
  // The program ends at once.
  virtual void ExitProgram() = 0;
};

}  // namespace plandrix
