#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "controls/controls.h"
#include "shell/platform.h"

namespace plandrix {

// The window model's outside world for the tests, the benchmarks and the
// window fuzzer: it shows nothing, counts what the window asks of it and, while
// record is on, writes each call down as a line.
class FakePlatform : public Platform {
 public:
  int errors = 0;
  int messages = 0;  // messages other than errors
  int beeps = 0;
  int zooms = 0;
  int closes = 0;
  int exits = 0;
  // "message: TEXT", "error: KIND", "beep", "zoom: I 1000", "close", "exit".
  std::vector<std::string> calls;
  bool record = true;
  std::string last_error;  // the text of the last error's message box
  ScreenRect window{0, 0, 800, 600};
  // Runs where a real message box or zoom would wait for the user, as the
  // events a user sends meanwhile would. Not again inside itself.
  std::function<void()> while_waiting;

  void ShowMessage(std::string_view text) override {
    ++messages;
    Record("message: " + std::string(text));
    Wait();
  }
  void ShowError(ErrorKind kind, std::string_view text) override {
    ++errors;
    if (record) last_error = text;
    Record("error: " + std::string(KindName(kind)));
    Wait();
  }
  void Beep() override {
    ++beeps;
    Record("beep");
  }
  ScreenRect WindowRect() override { return window; }
  void DrawOnScreen(ZoomDirection direction, std::span<const ScreenRect> rects) override {
    ++zooms;
    Record(std::string("zoom: ").append(ZoomLetter(direction)) + ' ' +
           std::to_string(rects.size()));
    Wait();
  }
  void CloseWindow() override {
    ++closes;
    Record("close");
  }
  void ExitProgram() override {
    ++exits;
    Record("exit");
  }

 private:
  void Record(std::string line) {
    if (record) calls.push_back(std::move(line));
  }
  void Wait() {
    if (!while_waiting || waiting_) return;
    waiting_ = true;
    while_waiting();
    waiting_ = false;
  }
  bool waiting_ = false;
};

}  // namespace plandrix
