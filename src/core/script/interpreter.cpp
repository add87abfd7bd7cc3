#include "script/interpreter.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <istream>
#include <ostream>
#include <utility>

#include "controls/controls.h"
#include "math/mathml.h"
#include "numtext/digits.h"
#include "numtext/numtext.h"
#include "numtext/quote.h"
#include "steps/format.h"
#include "worksheet/worksheet.h"

namespace plandrix {

std::string_view ScriptWord(std::string_view& rest) {
  std::size_t blank = rest.find(' ');
  std::string_view word = rest.substr(0, blank);
  rest = blank == std::string_view::npos ? std::string_view() : rest.substr(blank + 1);
  return word;
}

std::optional<int> ScriptNumber(std::string_view s) {
  int value = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return value;
}

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// printf rather than to_chars, which the browser build's library lacks for
// doubles; the driver never leaves the C locale.
std::string Shortest17(double v) {
  char buf[40];
  const int n = std::snprintf(buf, sizeof buf, "%.17g", v);
  return std::string(buf, static_cast<std::size_t>(n));
}

void Deliver(frmPlandrix& window, std::string_view name, int index, std::string_view what) {
  const std::optional<Control> control = FindControl(name);
  if (!control || !window.Raise(*control, Event::Click, index)) {
    std::string full(name);
    if (index != 0) full += " " + std::to_string(index);
    throw ScriptError{"unknown " + std::string(what) + " '" + QuotedText(full) + "'"};
  }
}

bool Type(ScriptInterpreter& script, std::string_view rest) {
  std::string_view name = ScriptWord(rest);
  auto box = FindBox(name);
  if (!box) throw ScriptError{"unknown box '" + QuotedText(name) + "'"};
  script.window().SetText(*box, rest);
  return true;
}

bool Click(ScriptInterpreter& script, std::string_view rest) {
  Deliver(script.window(), rest, 0, "button");
  return true;
}

bool Menu(ScriptInterpreter& script, std::string_view rest) {
  std::string_view name = ScriptWord(rest);
  int index = 0;
  if (!rest.empty()) {
    auto n = ScriptNumber(rest);
    if (!n) throw ScriptError{"menu index '" + QuotedText(rest) + "' is not a whole number"};
    index = *n;
  }
  Deliver(script.window(), name, index, "menu item");
  return true;
}

bool Tick(ScriptInterpreter& script, std::string_view rest) {
  std::string_view name = ScriptWord(rest);
  int count = 1;
  if (!rest.empty()) {
    auto n = ScriptNumber(rest);
    if (!n || *n < 0) throw ScriptError{"tick count '" + QuotedText(rest) + "' is not a count"};
    count = *n;
  }
  const std::optional<Control> timer = FindControl(name);
  if (timer != Control::Timer3 && timer != Control::Timer4) {
    throw ScriptError{"unknown timer '" + QuotedText(name) + "'"};
  }
  frmPlandrix& window = script.window();
  for (int i = 0; i < count && window.running(); ++i) window.Raise(*timer, Event::Tick);
  return true;
}

bool Close(ScriptInterpreter& script, std::string_view rest) {
  if (!rest.empty()) return false;
  script.window().Raise(Control::frmPlandrix, Event::Unload);
  return true;
}

bool Show(ScriptInterpreter& script, std::string_view name) {
  const frmPlandrix& window = script.window();
  std::string_view value;
  std::string number;
  if (auto box = FindBox(name)) {
    value = window.ShownText(*box);  // "?" for an answer teacher mode hides
  } else if (auto label = FindLabel(name)) {
    value = window.Caption(*label);
  } else if (name == "CurveKind") {
    value = CurveKindName(window.curve_kind());
  } else if (name == "BannerCount") {
    number = Shortest17(window.BannerCount());
    value = number;
  } else {
    throw ScriptError{"unknown box or label '" + QuotedText(name) + "'"};
  }
  script.out() << name << '=' << value << '\n';
  return true;
}

// A result box's exact form in ASCII, empty when it holds no number.
bool PrintExact(ScriptInterpreter& script, std::string_view name) {
  const std::optional<Box> box = FindBox(name);
  if (!box) throw ScriptError{"unknown box '" + std::string(name) + "'"};
  script.out() << name << '=' << script.window().Exact(*box) << '\n';
  return true;
}

bool Points(ScriptInterpreter& script, std::string_view file) {
  const auto& points = script.window().canvas().points();
  if (!file.empty()) {
    std::ofstream out{std::string(file)};
    if (!out) throw ScriptError{"cannot write '" + QuotedText(file) + "'"};
    for (const UserPoint& p : points) out << Shortest17(p.x) << ' ' << Shortest17(p.y) << '\n';
    if (!out) throw ScriptError{"cannot write '" + QuotedText(file) + "'"};
  }
  script.out() << "points=" << points.size() << '\n';
  return true;
}

// steps [mathml] [ar|en|fr]: each step's sentence in that language (English
// when none is named), in the Tools' notation as the steps window writes
// that language, as plain text or as HTML with each formula a MathML element.
bool PrintSteps(ScriptInterpreter& script, std::string_view rest) {
  const bool mathml = rest.substr(0, 6) == "mathml";
  if (mathml) rest = rest.substr(rest.size() > 6 && rest[6] == ' ' ? 7 : 6);
  const std::optional<Language> named = rest.empty() ? Language::English : LanguageFromCode(rest);
  if (!named) return false;
  const frmPlandrix& window = script.window();
  const Writing writing = window.StepsWriting(*named);
  Steps shown = window.steps();
  shown.list.resize(window.StepsShown());  // teacher mode shows them one at a time
  if (mathml) {
    for (const Step& step : shown.list) {
      script.out() << "step: " << KindName(step.kind) << ": " << OneLine(StepHtml(step, writing))
                   << '\n';
    }
    return true;
  }
  for (const FormattedStep& step : FormatEachStep(shown, writing)) {
    script.out() << "step: " << KindName(step.kind) << ": " << OneLine(step.text) << '\n';
  }
  return true;
}

// The values table of the last plot press, x from -8 to 8 in steps of 1.
bool PrintTable(ScriptInterpreter& script, std::string_view rest) {
  if (!rest.empty()) return false;
  for (const ValueRow& row : script.window().ValuesTable(1)) {
    script.out() << "table: " << row.x << ' ' << (row.reason ? "—" : row.value) << '\n';
  }
  return true;
}

// The marks of the last plot press, in increasing x, each number to 15 digits.
bool PrintMarks(ScriptInterpreter& script, std::string_view rest) {
  if (!rest.empty()) return false;
  const frmPlandrix& window = script.window();
  const auto text = [&window](double v) {
    return WriteDigits(ToText(v), window.PlotWritesEastern());
  };
  for (const Mark& mark : window.marks()) {
    // A root and a pole stand at x; the intercept at (0, y).
    script.out() << "mark: " << MarkKindName(mark.kind) << ' ' << text(mark.x);
    if (mark.kind == MarkKind::Intercept) script.out() << ' ' << text(mark.y);
    script.out() << '\n';
  }
  return true;
}

// teacher on|off: teacher mode as asked, whatever it was.
bool Teacher(ScriptInterpreter& script, std::string_view rest) {
  if (rest != "on" && rest != "off") return false;
  frmPlandrix& window = script.window();
  if (window.teacher() != (rest == "on")) window.Raise(Control::mnuTeacher, Event::Click);
  return true;
}

// reveal [back|all]: the next step in teacher mode, the one before, or all.
bool RevealStep(ScriptInterpreter& script, std::string_view rest) {
  constexpr std::pair<std::string_view, Reveal> kHow[] = {
      {"", Reveal::Next}, {"back", Reveal::Back}, {"all", Reveal::All}};
  for (const auto& [word, how] : kHow) {
    if (word == rest) {
      script.window().Raise(Control::mnuReveal, Event::Click, static_cast<int>(how));
      return true;
    }
  }
  return false;
}

// worksheet KIND N SEED [LEVEL]: each exercise's typed boxes and the
// answer its press writes.
bool PrintWorksheet(ScriptInterpreter& script, std::string_view rest) {
  const std::string_view kind_name = ScriptWord(rest);
  const std::string_view count_text = ScriptWord(rest);
  const std::string_view seed_text = ScriptWord(rest);
  const std::string_view level_name = rest.empty() ? "whole" : rest;
  const std::optional<WorksheetKind> kind = FindWorksheetKind(kind_name);
  if (!kind) throw ScriptError{"unknown worksheet kind '" + std::string(kind_name) + "'"};
  const std::optional<WorksheetLevel> level = FindWorksheetLevel(level_name);
  if (!level) throw ScriptError{"unknown worksheet level '" + std::string(level_name) + "'"};
  const std::optional<int> count = ScriptNumber(count_text);
  std::uint64_t seed = 0;
  const auto [end, ec] =
      std::from_chars(seed_text.data(), seed_text.data() + seed_text.size(), seed);
  if (!count || seed_text.empty() || ec != std::errc() ||
      end != seed_text.data() + seed_text.size()) {
    throw ScriptError{"worksheet needs a count and a seed, as whole numbers"};
  }
  try {
    int i = 0;
    for (const Exercise& e : MakeWorksheet(*kind, *count, seed, *level)) {
      ++i;
      const auto line = [&](std::string_view what, const BoxEntries& boxes) {
        script.out() << what << ": " << i << ':';
        for (const auto& [box, text] : boxes) script.out() << ' ' << BoxName(box) << '=' << text;
        script.out() << '\n';
      };
      line("exercise", e.typed);
      line("answer", e.answer);
    }
  } catch (const WorksheetError& e) {
    throw ScriptError{e.message};
  }
  return true;
}

// One command: its first word, and what it does with the rest of the line.
// It answers false when the rest does not fit it, which makes the whole line
// an unknown command; it throws ScriptError for a name it does not know.
struct ScriptCommand {
  std::string_view name;
  bool (*run)(ScriptInterpreter& script, std::string_view rest);
};

constexpr ScriptCommand kCommands[] = {
    {"type", Type},
    {"click", Click},
    {"menu", Menu},
    {"tick", Tick},
    {"close", Close},
    {"show", Show},
    {"points", Points},
    {"steps", PrintSteps},
    {"table", PrintTable},
    {"marks", PrintMarks},
    {"teacher", Teacher},
    {"reveal", RevealStep},
    {"worksheet", PrintWorksheet},
    {"exact", PrintExact},
};

}  // namespace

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

void ScriptInterpreter::Run(std::string_view line) {
  std::string_view rest = line;
  const std::string_view name = ScriptWord(rest);
  for (const ScriptCommand& command : kCommands) {
    if (command.name == name) {
      if (command.run(*this, rest)) return;
      break;
    }
  }
  throw ScriptError{"unknown command '" + QuotedText(line) + "'"};
}

std::optional<std::ifstream> OpenScript(const std::string& path) {
  std::error_code ignored;
  if (std::filesystem::is_directory(path, ignored)) return std::nullopt;
  std::ifstream in(path);
  if (!in) return std::nullopt;
  return in;
}

std::optional<ScriptFailure> RunScript(ScriptInterpreter& script, std::istream& in,
                                       const std::function<void()>& after_line) {
  std::string line;
  int number = 0;
  while (script.window().running() && std::getline(in, line)) {
    ++number;
    // Editors on Windows save a byte order mark first, which is no command.
    if (number == 1 && line.starts_with(kByteOrderMark)) line.erase(0, kByteOrderMark.size());
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line.front() == '#') continue;
    try {
      script.Run(line);
      if (after_line) after_line();
    } catch (const ScriptError& e) {
      return ScriptFailure{number, e.message};
    }
  }
  if (in.bad()) return ScriptFailure{number + 1, "the script cannot be read further"};
  return std::nullopt;
}

}  // namespace plandrix
