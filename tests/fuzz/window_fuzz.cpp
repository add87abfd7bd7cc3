// The whole window model driven by a sequence of events, one per line, in the
// words of the scripted driver: "type BOX TEXT", "click NAME", "menu NAME
// [INDEX]", "tick NAME [COUNT]" and "close". Lines that are none of these are
// skipped. After every event the window must still run (a window closed on
// purpose is loaded again), a failed press must have changed no box, a press
// that succeeded must have written only its own boxes, and every number it
// wrote must read as the boxes show numbers (the absolute-value panel may also
// write its half-lines and "every number"). Each event may take 250 ms.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "fuzz/fuzzcheck.h"
#include "numtext/numtext.h"
#include "script/interpreter.h"
#include "shell/frmplandrix.h"
#include "support/fakeplatform.h"
#include "support/shownanswer.h"

namespace {

using namespace plandrix;

// Each event, one thing the user does, has its own time budget; an input's
// events past this many are not delivered, so that the whole input stays well
// within libFuzzer's timeout even when every event is a plot press, which
// samples the curve 16,000 times.
constexpr int kMaxEvents = 16;
constexpr int kMaxTicks = 200;

struct Session {
  Session() {
    platform.record = false;
    window.Raise(Control::frmPlandrix, Event::Load);
  }
  FakePlatform platform;
  frmPlandrix window{platform};
};

using Texts = std::array<std::string, kBoxCount>;

Texts Snapshot(const frmPlandrix& w) {
  Texts t;
  for (int i = 0; i < kBoxCount; ++i) t[static_cast<std::size_t>(i)] = w.Text(static_cast<Box>(i));
  return t;
}

// The boxes a press of this control may write when it succeeds.
std::set<int> Writes(Control control) {
  auto numbered = [](std::initializer_list<int> ns) {
    std::set<int> s;
    for (int n : ns) s.insert(Index(TextBox(n)));
    return s;
  };
  if (control == Control::Command1) return numbered({6, 7});
  if (control == Control::Command5) return numbered({28});
  if (control == Control::Command6) return numbered({28, 37});
  if (control == Control::cmdDecimal || control == Control::cmdFraction) {
    return {Index(Box::txtBottom)};
  }
  if (control == Control::Command2) {
    std::set<int> s;
    for (int n = 1; n <= kNumberedBoxes; ++n) s.insert(Index(TextBox(n)));
    return s;
  }
  return {};
}

bool Ends(Control control, Event event) {
  return event == Event::Unload || control == Control::Command3 || control == Control::mnuExit;
}

void Deliver(std::unique_ptr<Session>& session, std::string_view name, Event event, int index) {
  // A name the window does not have is refused where it comes in, as the
  // driver and the page do.
  const std::optional<Control> known_control = FindControl(name);
  if (!known_control) return;
  const Control control = *known_control;
  frmPlandrix& w = session->window;
  FakePlatform& p = session->platform;
  const Texts before = Snapshot(w);
  const int errors = p.errors;
  const int messages = p.messages;
  const std::string what = std::string(name) + " " + std::to_string(index);

  const bool known = w.Raise(control, event, index);
  const bool failed = p.errors != errors;
  const int shown = p.messages - messages;
  PLANDRIX_FUZZ_CHECK(p.errors - errors <= 1, what);
  // An error that is not RunError arrives as a message of its own.
  PLANDRIX_FUZZ_CHECK(shown == (known && control == Control::mnuAbout ? 1 : 0), what);
  PLANDRIX_FUZZ_CHECK(known || !failed, what);

  if (known && Ends(control, event)) {
    PLANDRIX_FUZZ_CHECK(!w.running(), what + " left the window running");
    session = std::make_unique<Session>();
    return;
  }
  PLANDRIX_FUZZ_CHECK(w.running(), what + " stopped the window");
  const std::set<int> writable = known && !failed ? Writes(control) : std::set<int>();
  for (int i = 0; i < kBoxCount; ++i) {
    const std::string& now = w.Text(static_cast<Box>(i));
    if (now == before[static_cast<std::size_t>(i)]) continue;
    PLANDRIX_FUZZ_CHECK(writable.count(i) != 0, what + (failed ? " failed" : "") + " changed " +
                                                    std::string(BoxName(static_cast<Box>(i))));
    const bool number = control != Control::cmdDecimal && control != Control::Command2;
    if (number && !now.empty()) {
      const bool readable =
          control == Control::Command1 ? IsShownAnswer(now) : ToText(ValOf(now)) == now;
      PLANDRIX_FUZZ_CHECK(readable, what + " wrote " + now);
    }
  }
  PLANDRIX_FUZZ_CHECK(w.curve_kind() != CurveKind::Unset, "the start-up chose no kind");
}

void Run(std::unique_ptr<Session>& session, std::string_view line, int& events) {
  fuzz::TimeBudget budget;
  std::string_view rest = line;
  const std::string_view command = ScriptWord(rest);
  if (command == "type") {
    const std::string_view name = ScriptWord(rest);
    const auto box = FindBox(name);
    if (!box) return;
    ++events;
    session->window.SetText(*box, rest);
    PLANDRIX_FUZZ_CHECK(session->window.Text(*box) == rest, std::string(name));
  } else if (command == "click") {
    ++events;
    Deliver(session, rest, Event::Click, 0);
  } else if (command == "menu") {
    const std::string_view name = ScriptWord(rest);
    const std::optional<int> index = rest.empty() ? 0 : ScriptNumber(rest);
    if (!index) return;
    ++events;
    Deliver(session, name, Event::Click, *index);
  } else if (command == "tick") {
    const std::string_view name = ScriptWord(rest);
    const std::optional<int> count = rest.empty() ? 1 : ScriptNumber(rest);
    if (!count || *count < 0) return;
    ++events;
    for (int i = 0; i < *count && i < kMaxTicks; ++i) Deliver(session, name, Event::Tick, 0);
  } else if (command == "close" && rest.empty()) {
    ++events;
    Deliver(session, "frmPlandrix", Event::Unload, 0);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  auto session = std::make_unique<Session>();
  PLANDRIX_FUZZ_CHECK(session->platform.messages == 2 && session->window.running(), "start-up");
  int events = 0;
  while (!input.empty() && events < kMaxEvents) {
    const std::size_t end = input.find('\n');
    std::string_view line = input.substr(0, end);
    input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    Run(session, line, events);
  }
  return 0;
}
