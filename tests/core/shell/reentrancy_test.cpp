#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "shell/frmplandrix.h"
#include "support/fakeplatform.h"

namespace plandrix {
namespace {

struct Counts {
  int zooms, beeps, messages, errors, closes, exits;
  bool operator==(const Counts&) const = default;
};

std::string Show(const Counts& c) {
  return "zooms " + std::to_string(c.zooms) + ", beeps " + std::to_string(c.beeps) + ", messages " +
         std::to_string(c.messages) + ", errors " + std::to_string(c.errors) + ", closes " +
         std::to_string(c.closes) + ", exits " + std::to_string(c.exits);
}

void PrintTo(const Counts& c, std::ostream* out) { *out << Show(c); }

Counts CountsOf(const FakePlatform& p) {
  return {p.zooms, p.beeps, p.messages, p.errors, p.closes, p.exits};
}

// An operation that waits for the user: in a message box or while the zoom
// is drawn. Each runs once with every event below arriving at every wait.
struct Wait {
  const char* name;
  bool loaded;  // the window has been loaded before the operation starts
  bool boxes_filled;
  Control control;
  Event event;
  int waits;  // how often the operation waits
  Counts counts;
  bool running_after;
};

const Wait kWaits[] = {
    {"the opening zoom and both greetings",
     false,
     true,
     Control::frmPlandrix,
     Event::Load,
     3,
     {1, 1, 2, 0, 0, 0},
     true},
    {"the about message", true, true, Control::mnuAbout, Event::Click, 1, {0, 0, 1, 0, 0, 0}, true},
    {"an error's message",
     true,
     false,
     Control::Command1,
     Event::Click,
     1,
     {0, 0, 0, 1, 0, 0},
     true},
    {"the closing zoom from the close box",
     true,
     true,
     Control::frmPlandrix,
     Event::Unload,
     1,
     {1, 1, 0, 0, 1, 0},
     false},
    {"the closing zoom from Command3",
     true,
     true,
     Control::Command3,
     Event::Click,
     1,
     {1, 1, 0, 0, 1, 0},
     false},
};

// Every kind of event a user can send, each of which would change something
// the test sees had it run: a second close or exit, a result box, the boxes,
// the family, another message.
struct Arrival {
  Control control;
  Event event;
  int index;
};

const Arrival kArrivals[] = {
    {Control::frmPlandrix, Event::Unload, 0}, {Control::Command3, Event::Click, 0},
    {Control::Command1, Event::Click, 0},     {Control::Command2, Event::Click, 0},
    {Control::Command4, Event::Click, 0},     {Control::cmdDecimal, Event::Click, 0},
    {Control::mnuFunc, Event::Click, 1},      {Control::mnuAbout, Event::Click, 0},
    {Control::mnuExit, Event::Click, 0},      {Control::frmPlandrix, Event::Load, 0},
};

void FillAbsolutePanel(frmPlandrix& window) {
  const char* abs[] = {"1", "2", "-3", "0", "5"};  // |2x - 3| = 5
  for (int n = 1; n <= 5; ++n) ASSERT_TRUE(window.SetText(TextBox(n), abs[n - 1]));
  ASSERT_TRUE(window.SetText(Box::txtTop, "0.5"));
}

TEST(OneOperationAtATime, EventsThatArriveWhileAnOperationWaitsAreIgnoredButTicks) {
  for (const Wait& wait : kWaits) {
    SCOPED_TRACE(wait.name);
    FakePlatform platform;
    frmPlandrix window(platform);
    if (wait.loaded) {
      window.Raise(Control::frmPlandrix, Event::Load);
      platform = FakePlatform();
    }
    if (wait.boxes_filled) FillAbsolutePanel(window);
    const CurveKind curve = window.curve_kind();

    int waited = 0;
    int refused_typing = 0;
    platform.while_waiting = [&] {
      ++waited;
      EXPECT_TRUE(window.busy());
      for (const Arrival& a : kArrivals) {
        EXPECT_TRUE(window.Raise(a.control, a.event, a.index)) << ControlName(a.control);
      }
      if (!window.SetText(TextBox(1), "9")) ++refused_typing;
      window.Raise(Control::Timer3, Event::Tick);
    };
    ASSERT_TRUE(window.Raise(wait.control, wait.event));

    EXPECT_EQ(waited, wait.waits);
    EXPECT_EQ(CountsOf(platform), wait.counts);
    EXPECT_EQ(refused_typing, wait.waits);
    EXPECT_EQ(window.BannerCount(), wait.waits) << "the ticks go on";
    EXPECT_EQ(window.Text(TextBox(1)), wait.boxes_filled ? "1" : "");
    EXPECT_EQ(window.Text(TextBox(6)), "");
    EXPECT_EQ(window.Text(Box::txtBottom), "");
    EXPECT_EQ(CurveKindName(window.curve_kind()),
              wait.event == Event::Load ? "x" : CurveKindName(curve));
    EXPECT_EQ(window.running(), wait.running_after);
    EXPECT_FALSE(window.busy());

    // Once the operation is over, the window takes events again.
    platform.while_waiting = nullptr;
    if (window.running()) {
      FillAbsolutePanel(window);
      window.Raise(Control::Command1, Event::Click);
      EXPECT_EQ(window.Text(TextBox(6)), "4");
    } else {
      EXPECT_FALSE(window.SetText(TextBox(1), "9"));
      window.Raise(Control::frmPlandrix, Event::Unload);
      EXPECT_EQ(platform.zooms, 1) << "a closed window closes no more";
    }
  }
}

}  // namespace
}  // namespace plandrix
