#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "shell/platform.h"

namespace plandrix {

// A platform that shows nothing and counts what the window would have shown.
class CountingPlatform : public Platform {
 public:
  int errors = 0;
  int messages = 0;  // messages other than errors
  int beeps = 0;
  int zooms = 0;
  int closes = 0;
  int exits = 0;
  // Runs where a real message box or zoom would wait for the user, as the
  // events a user sends meanwhile would. Not again inside itself.
  std::function<void()> while_waiting;

  void ShowMessage(std::string_view) override {
    ++messages;
    Wait();
  }
  void ShowError(ErrorKind, std::string_view) override {
    ++errors;
    Wait();
  }
  void Beep() override { ++beeps; }
  ScreenRect WindowRect() override { return {0, 0, 800, 600}; }
  void DrawOnScreen(ZoomDirection, std::span<const ScreenRect>) override {
    ++zooms;
    Wait();
  }
  void CloseWindow() override { ++closes; }
  void ExitProgram() override { ++exits; }

 private:
  void Wait() {
    if (!while_waiting || waiting_) return;
    waiting_ = true;
    while_waiting();
    waiting_ = false;
  }
  bool waiting_ = false;
};

}  // namespace plandrix
