#pragma once

#include "controls/controls.h"
#include "shell/frmplandrix.h"
#include "support/fakeplatform.h"

namespace plandrix::bench {

// A window model that has run its start-up, on a platform that writes
// nothing down, so that a benchmark times the model alone.
struct LoadedWindow {
  LoadedWindow() {
    platform.record = false;
    window.Raise(Control::frmPlandrix, Event::Load);
  }

  FakePlatform platform;
  frmPlandrix window{platform};
};

}  // namespace plandrix::bench
