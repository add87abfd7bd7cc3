#pragma once

#include <fstream>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "shell/frmplandrix.h"

namespace plandrix {

// A script line that cannot run: what to tell the user.
struct ScriptError {
  std::string message;
};

// Splits off the first word of rest (up to one blank) and returns it.
std::string_view ScriptWord(std::string_view& rest);
// A script's whole number (a menu index, a count); none for anything else.
std::optional<int> ScriptNumber(std::string_view s);

// A text on one line: its line breaks (an error's Arabic and English lines)
// become " | ".
std::string OneLine(std::string_view text);

// Runs the scripted driver's commands (type, click, menu, tick, close, show,
// points, steps, table, marks, lang, notation, …) on a window model; what a
// command shows prints to out.
class ScriptInterpreter {
 public:
  ScriptInterpreter(frmPlandrix& window, std::ostream& out) : window_(window), out_(out) {}

  // Runs one command line; throws ScriptError for one it cannot run.
  void Run(std::string_view line);

  frmPlandrix& window() { return window_; }
  std::ostream& out() { return out_; }

  // The language steps print in when the command names none: the window's,
  // except that an Arabic one prints English until the script chooses a
  // language (lang), as the driver printed before it had languages.
  Language StepsLanguage() const;
  void LanguageChosen() { language_chosen_ = true; }

 private:
  frmPlandrix& window_;
  std::ostream& out_;
  bool language_chosen_ = false;
};

// Where a script stopped short, by its line number (from 1).
struct ScriptFailure {
  int line = 0;
  std::string message;
};

// A script file opened to be read; none when it cannot be: missing, not
// readable, or a folder (which a stream opens and then reads as empty).
std::optional<std::ifstream> OpenScript(const std::string& path);

// Runs a script's lines in order, skipping a UTF-8 byte order mark at its
// start, blank lines and those starting with '#', until its end, a failing
// line, or the window closes; a read error fails the line it stopped at.
// after_line, when given, runs after each command and may throw ScriptError
// to fail it. A message quotes what was typed as QuotedText writes it.
std::optional<ScriptFailure> RunScript(ScriptInterpreter& script, std::istream& in,
                                       const std::function<void()>& after_line = {});

}  // namespace plandrix
