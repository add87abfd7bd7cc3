// plandrix-script: runs the window model with no window, from a script of
// commands, one per line (standard input, or the file named by the last
// argument), after the options --lang and --notation, which run as the lang
// and notation commands before the script's first line. What the window
// would do to the outside world prints as it happens. docs/driver.md lists
// the commands.

#include <fstream>
#include <iostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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

int Run(std::istream& in, std::string_view source, const std::vector<std::string>& first) {
  RecordingPlatform platform(std::cout);
  frmPlandrix window(platform);
  window.Raise(Control::frmPlandrix, Event::Load);
  ScriptInterpreter script(window, std::cout);
  for (const std::string& line : first) {
    try {
      script.Run(line);
    } catch (const ScriptError& e) {
      std::cerr << "plandrix-script: " << e.message << '\n';
      return 2;
    }
  }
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
  // --lang CODE and --notation NAME, as the commands of those names.
  std::vector<std::string> first;
  int i = 1;
  for (; i + 1 < argc; i += 2) {
    const std::string_view option = argv[i];
    if (option != "--lang" && option != "--notation") break;
    first.push_back(std::string(option.substr(2)) + ' ' + argv[i + 1]);
  }
  if (argc - i > 1 || (i < argc && std::string_view(argv[i]).starts_with("--"))) {
    std::cerr
        << "usage: plandrix-script [--lang ar|en|fr] [--notation mashriq|international|maghreb] "
           "[SCRIPT]\n";
    return 2;
  }
  if (i < argc) {
    std::optional<std::ifstream> in = OpenScript(argv[i]);
    if (!in) {
      std::cerr << "plandrix-script: cannot read '" << QuotedText(argv[i]) << "'\n";
      return 2;
    }
    return Run(*in, argv[i], first);
  }
  return Run(std::cin, "stdin", first);
}
