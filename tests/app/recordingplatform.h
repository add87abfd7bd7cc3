#pragma once

#include <string>
#include <vector>

#include "shell/platform.h"

namespace plandrix::app {

// Records what the window model asks of the outside world, in order, one
// line each, instead of opening message boxes or drawing on the screen.
class RecordingPlatform : public Platform {
 public:
  std::vector<std::string> calls;

  void ShowMessage(std::string_view text) override {
    calls.push_back("message: " + std::string(text));
  }
  void ShowError(ErrorKind kind, std::string_view) override {
    calls.push_back("error: " + std::string(KindName(kind)));
  }
  void Beep() override { calls.push_back("beep"); }
  ScreenRect WindowRect() override { return {0, 0, 800, 600}; }
  void DrawOnScreen(ZoomDirection direction, std::span<const ScreenRect> rects) override {
    calls.push_back("zoom: " + std::string(ZoomLetter(direction)) + ' ' +
                    std::to_string(rects.size()));
  }
  void CloseWindow() override { calls.push_back("close"); }
  void ExitProgram() override { calls.push_back("exit"); }
};

}  // namespace plandrix::app
