// plandrix-script: runs the window model with no window, from a script of
// commands, one per line (standard input, or the file named by the only
// argument). What the window would do to the outside world prints as it
// happens. docs/driver.md lists the commands.

#include <fstream>
#include <iostream>
#include <span>
#include <string_view>

#include "controls/controls.h"
#include "numtext/quote.h"
#include "script/interpreter.h"
#include "shell/frmplandrix.h"

namespace {

using namespace plandrix;

class RecordingPlatform : public Platform {
 public:
  explicit RecordingPlatform(std::ostream& out) : out_(out) {}

  void ShowMessage(std::string_view text) override { out_ << "message: " << OneLine(text) << '\n'; }
  void ShowError(ErrorKind kind, std::string_view text) override {
    out_ << "error: " << KindName(kind) << ": " << OneLine(text) << '\n';
  }
  void Beep() override { out_ << "beep\n"; }
  ScreenRect WindowRect() override { return {0, 0, 1024, 768}; }
  void DrawOnScreen(ZoomDirection direction, std::span<const ScreenRect> rects) override {
    out_ << "zoom: " << ZoomLetter(direction) << ' ' << rects.size() << '\n';
  }
  void CloseWindow() override { out_ << "exit\n"; }
  void ExitProgram() override { out_ << "exit\n"; }

 private:
  std::ostream& out_;
};

int Run(std::istream& in, std::string_view source) {
  RecordingPlatform platform(std::cout);
  frmPlandrix window(platform);
  window.Raise(Control::frmPlandrix, Event::Load);
  ScriptInterpreter script(window, std::cout);
  if (auto failure = RunScript(script, in)) {
    std::cout.flush();
    std::cerr << "plandrix-script: " << source << ':' << failure->line << ": " << failure->message
              << '\n';
    return 2;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 2) {
    std::cerr << "usage: plandrix-script [SCRIPT]\n";
    return 2;
  }
  if (argc == 2) {
    std::optional<std::ifstream> in = OpenScript(argv[1]);
    if (!in) {
      std::cerr << "plandrix-script: cannot read '" << QuotedText(argv[1]) << "'\n";
      return 2;
    }
    return Run(*in, argv[1]);
  }
  return Run(std::cin, "stdin");
}
