// plandrix-script: runs the window model with no window, from a script of
// commands, one per line (standard input, or the file named by the only
// argument). What the window would do to the outside world prints as it
// happens. See the README for the commands.

#include <charconv>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "shell/frmplandrix.h"
#include "steps/format.h"

namespace {

using namespace plandrix;

// Each action prints as one line: a message's line breaks (an error's Arabic
// and English lines) print as " | ".
std::string OneLine(std::string_view text) {
  std::string line;
  for (char c : text) {
    if (c == '\n') {
      line += " | ";
    } else {
      line += c;
    }
  }
  return line;
}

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

// A failed script line: what to tell the user on standard error.
struct ScriptError {
  std::string message;
};

// Splits off the first word of rest (up to one blank) and returns it.
std::string_view Word(std::string_view& rest) {
  std::size_t blank = rest.find(' ');
  std::string_view word = rest.substr(0, blank);
  rest = blank == std::string_view::npos ? std::string_view() : rest.substr(blank + 1);
  return word;
}

std::optional<int> WholeNumber(std::string_view s) {
  int value = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return value;
}

// printf rather than to_chars, which the browser build's library lacks for
// doubles; the driver never leaves the C locale.
std::string Shortest17(double v) {
  char buf[40];
  const int n = std::snprintf(buf, sizeof buf, "%.17g", v);
  return std::string(buf, static_cast<std::size_t>(n));
}

class Driver {
 public:
  Driver() : platform_(std::cout), window_(platform_) {}

  void Start() { window_.Raise(Control::frmPlandrix, Event::Load); }
  bool running() const { return window_.running(); }

  void Run(std::string_view line) {
    std::string_view rest = line;
    std::string_view command = Word(rest);
    if (command == "type") {
      std::string_view name = Word(rest);
      auto box = FindBox(name);
      if (!box) throw ScriptError{"unknown box '" + std::string(name) + "'"};
      window_.SetText(*box, rest);
    } else if (command == "click") {
      Deliver(rest, Event::Click, 0, "button");
    } else if (command == "menu") {
      std::string_view name = Word(rest);
      int index = 0;
      if (!rest.empty()) {
        auto n = WholeNumber(rest);
        if (!n) throw ScriptError{"menu index '" + std::string(rest) + "' is not a whole number"};
        index = *n;
      }
      Deliver(name, Event::Click, index, "menu item");
    } else if (command == "tick") {
      std::string_view name = Word(rest);
      int count = 1;
      if (!rest.empty()) {
        auto n = WholeNumber(rest);
        if (!n || *n < 0)
          throw ScriptError{"tick count '" + std::string(rest) + "' is not a count"};
        count = *n;
      }
      const std::optional<Control> timer = FindControl(name);
      if (timer != Control::Timer3 && timer != Control::Timer4) {
        throw ScriptError{"unknown timer '" + std::string(name) + "'"};
      }
      for (int i = 0; i < count && window_.running(); ++i) window_.Raise(*timer, Event::Tick);
    } else if (command == "close" && rest.empty()) {
      window_.Raise(Control::frmPlandrix, Event::Unload);
    } else if (command == "show") {
      Show(rest);
    } else if (command == "points") {
      Points(rest);
    } else if (command == "steps" && (rest.empty() || rest == "ar")) {
      const Language language = rest.empty() ? Language::English : Language::Arabic;
      for (const FormattedStep& step : FormatEachStep(window_.steps(), language)) {
        std::cout << "step: " << KindName(step.kind) << ": " << OneLine(step.text) << '\n';
      }
    } else {
      throw ScriptError{"unknown command '" + std::string(line) + "'"};
    }
  }

 private:
  void Deliver(std::string_view name, Event event, int index, std::string_view what) {
    const std::optional<Control> control = FindControl(name);
    if (!control || !window_.Raise(*control, event, index)) {
      std::string full(name);
      if (index != 0) full += " " + std::to_string(index);
      throw ScriptError{"unknown " + std::string(what) + " '" + full + "'"};
    }
  }

  void Show(std::string_view name) {
    std::string_view value;
    std::string number;
    if (auto box = FindBox(name)) {
      value = window_.Text(*box);
    } else if (auto label = FindLabel(name)) {
      value = window_.Caption(*label);
    } else if (name == "CurveKind") {
      value = CurveKindName(window_.curve_kind());
    } else if (name == "BannerCount") {
      number = Shortest17(window_.BannerCount());
      value = number;
    } else {
      throw ScriptError{"unknown box or label '" + std::string(name) + "'"};
    }
    std::cout << name << '=' << value << '\n';
  }

  void Points(std::string_view file) {
    const auto& points = window_.canvas().points();
    if (!file.empty()) {
      std::ofstream out{std::string(file)};
      if (!out) throw ScriptError{"cannot write '" + std::string(file) + "'"};
      for (const UserPoint& p : points) out << Shortest17(p.x) << ' ' << Shortest17(p.y) << '\n';
      if (!out) throw ScriptError{"cannot write '" + std::string(file) + "'"};
    }
    std::cout << "points=" << points.size() << '\n';
  }

  RecordingPlatform platform_;
  frmPlandrix window_;
};

int RunScript(std::istream& in, std::string_view source) {
  Driver driver;
  driver.Start();
  std::string line;
  int number = 0;
  while (driver.running() && std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line.front() == '#') continue;
    try {
      driver.Run(line);
    } catch (const ScriptError& e) {
      std::cout.flush();
      std::cerr << "plandrix-script: " << source << ':' << number << ": " << e.message << '\n';
      return 2;
    }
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
    std::ifstream in(argv[1]);
    if (!in) {
      std::cerr << "plandrix-script: cannot read '" << argv[1] << "'\n";
      return 2;
    }
    return RunScript(in, argv[1]);
  }
  return RunScript(std::cin, "stdin");
}
