#pragma once

#include <span>
#include <string_view>

#include "shell/platform.h"

namespace plandrix {

// A platform that shows nothing and counts what the window would have shown.
class CountingPlatform : public Platform {
 public:
  int errors = 0;
  int messages = 0;  // messages other than errors

  void ShowMessage(std::string_view) override { ++messages; }
  void ShowError(ErrorKind, std::string_view) override { ++errors; }
  void Beep() override {}
  ScreenRect WindowRect() override { return {0, 0, 800, 600}; }
  void DrawOnScreen(std::string_view, std::span<const ScreenRect>) override {}
  void CloseWindow() override {}
  void ExitProgram() override {}
};

}  // namespace plandrix
