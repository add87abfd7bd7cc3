#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "panels/lookup.h"
#include "shell/frmplandrix.h"
#include "support/fakeplatform.h"
#include "support/printers.h"

namespace plandrix {
namespace {

// Records what every written box showed at the moment it was written, so
// that an answer shown even once before its last step is caught.
struct Watcher : ModelObserver {
  explicit Watcher(const frmPlandrix& w) : window(w) {}
  void BoxChanged(Box box) override { written.emplace_back(window.ShownText(box)); }
  void TeacherChanged() override { ++changes; }
  const frmPlandrix& window;
  std::vector<std::string> written;
  int changes = 0;
};

class Teacher : public ::testing::Test {
 protected:
  void SetUp() override {
    window.SetObserver(&watcher);
    window.Raise(Control::frmPlandrix, Event::Load);
  }
  void PressAbsolute(std::vector<std::string_view> texts) {
    for (int n = 1; n <= 5; ++n) window.SetText(TextBox(n), texts[static_cast<std::size_t>(n - 1)]);
    window.Raise(Control::Command1, Event::Click);
  }
  void Reveal(Reveal how) { window.Raise(Control::mnuReveal, Event::Click, static_cast<int>(how)); }
  std::string Shown(Box box) const { return std::string(window.ShownText(box)); }

  FakePlatform platform;
  frmPlandrix window{platform};
  Watcher watcher{window};
};

TEST_F(Teacher, TheAnswerNeverShowsBeforeTheLastStep) {
  window.Raise(Control::mnuTeacher, Event::Click);
  PressAbsolute({"1", "2", "-3", "0", "5"});
  for (const std::string& shown : watcher.written) EXPECT_EQ(shown, "?");
  const std::size_t all = window.steps().list.size();
  ASSERT_GT(all, 2u);
  for (std::size_t shown = 1; shown < all; ++shown) {
    EXPECT_EQ(window.StepsShown(), shown);
    EXPECT_TRUE(window.Hidden(Box::Text6)) << shown;
    EXPECT_EQ(Shown(Box::Text7), "?");
    Reveal(Reveal::Next);
  }
  EXPECT_EQ(window.StepsShown(), all);
  EXPECT_EQ(Shown(Box::Text6), "4");
  EXPECT_EQ(Shown(Box::Text7), "-1");
  Reveal(Reveal::Next);  // past the end stays at the end
  EXPECT_EQ(window.StepsShown(), all);
  Reveal(Reveal::Back);
  EXPECT_EQ(Shown(Box::Text6), "?");
  // The box still holds the answer: only its showing waits.
  EXPECT_EQ(window.Text(Box::Text6), "4");
}

TEST_F(Teacher, BackStopsAtTheFirstStepAndAllShowsEverything) {
  window.Raise(Control::mnuTeacher, Event::Click);
  PressAbsolute({"1", "2", "-3", "0", "5"});
  Reveal(Reveal::Back);
  EXPECT_EQ(window.StepsShown(), 1u);
  Reveal(Reveal::All);
  EXPECT_EQ(window.StepsShown(), window.steps().list.size());
  EXPECT_FALSE(window.Hidden(Box::Text6));
  EXPECT_GE(watcher.changes, 3);  // on, back, all
}

// Every box a press writes is hidden when the mode starts, whatever panel
// wrote it, and none of the boxes a pupil types.
TEST_F(Teacher, StartingHidesEveryResultBoxAndNoInput) {
  PressAbsolute({"1", "2", "-3", "0", "5"});
  window.SetText(Box::txtTop, "0.5");
  window.Raise(Control::cmdDecimal, Event::Click);
  window.Raise(Control::mnuTeacher, Event::Click);
  for (const Panel& panel : Panels()) {
    for (const Role& role : panel.boxes) {
      EXPECT_EQ(window.Hidden(role.box), role.use != Use::Input) << BoxName(role.box);
    }
  }
  EXPECT_EQ(Shown(Box::txtTop), "0.5");
  // Revealing the last press's steps leaves the other panel's answer hidden.
  Reveal(Reveal::All);
  EXPECT_FALSE(window.Hidden(Box::txtBottom));
  EXPECT_TRUE(window.Hidden(Box::Text6));
  window.Raise(Control::mnuTeacher, Event::Click);
  EXPECT_EQ(Shown(Box::Text6), "4");
  EXPECT_EQ(window.StepsShown(), window.steps().list.size());
}

TEST_F(Teacher, AFailedPressShowsItsErrorAtOnce) {
  window.Raise(Control::mnuTeacher, Event::Click);
  PressAbsolute({"1", "2", "-3", "0", "5"});
  PressAbsolute({"x", "2", "-3", "0", "5"});
  ASSERT_EQ(window.steps().list.back().kind, StepKind::Error);
  EXPECT_EQ(window.StepsShown(), window.steps().list.size());
}

// Outside teacher mode nothing is hidden and reveal is no operation.
TEST_F(Teacher, OutsideTheModeEverythingShows) {
  PressAbsolute({"1", "2", "-3", "0", "5"});
  Reveal(Reveal::Back);
  EXPECT_EQ(window.StepsShown(), window.steps().list.size());
  EXPECT_EQ(Shown(Box::Text6), "4");
  for (const std::string& shown : watcher.written) EXPECT_NE(shown, "?");
  EXPECT_FALSE(window.Raise(Control::mnuReveal, Event::Click, 3));
}

}  // namespace
}  // namespace plandrix
