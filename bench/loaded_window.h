#pragma once

#include <span>
#include <string_view>

#include "shell/frmplandrix.h"

namespace plandrix::bench {

// A platform that does nothing, so that a benchmark times the model alone.
class SilentPlatform : public Platform {
 public:
  void ShowMessage(std::string_view) override {}
  void ShowError(ErrorKind, std::string_view) override {}
  void Beep() override {}
  ScreenRect WindowRect() override { return {0, 0, 800, 600}; }
  void DrawOnScreen(ZoomDirection, std::span<const ScreenRect>) override {}
  void CloseWindow() override {}
  void ExitProgram() override {}
};

// A window model that has run its start-up.
struct LoadedWindow {
  LoadedWindow() { window.Raise(Control::frmPlandrix, Event::Load); }

  SilentPlatform platform;
  frmPlandrix window{platform};
};

}  // namespace plandrix::bench
