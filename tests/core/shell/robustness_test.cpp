/*
 * Drives one window through 20000 seeded random steps, each either typing a text into a box or
 * raising a control. Before a control is raised the texts of all boxes are copied, and afterwards
 * they are compared with the copy. The button table says which boxes may differ, and the
 * platform's error count says whether the press failed, in which case none may.
 */
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "controls/controls.h"
#include "panels/panel.h"
#include "shell/frmplandrix.h"
#include "support/fakeplatform.h"

namespace plandrix {
namespace {

// What a pupil might leave in a box, and worse.
const char* const kTexts[] = {
    "",
    "0",
    "1",
    "-1",
    "2",
    "-3",
    "0.5",
    "5",
    "10",
    "1E308",
    "-1E308",
    "1E-320",
    "1E400",
    "abc",
    "1,5",
    " 7 ",
    "٣٫٥",
    "−٢",
    "۴",
    "-0",
    "3 1/2",
    "1/0",
    "1/",
    "0.333",
    "3.5x",
    "\xff\xfe",
    "1e5",
    ".",
    "0.1666666",
    "1E+20",
    "-0 1/2",
    "2.5.7",
    "1/2 3",
    "0.00001",
    "9",
    "1E-05",
    "0.142857142857143",
};

struct Button {
  Control control;
  int index;
  std::vector<int> writes;  // the numbered boxes a press may write; 0 for txtBottom
};

// The presses, and every family's menu item as the panel table lists them.
std::vector<Button> Buttons() {
  // An empty list is the strictest case: Command4 must leave every box as it was, even when it
  // succeeds.
  std::vector<Button> buttons = {
      {Control::Command1, 0, {6, 7}},   {Control::Command5, 0, {28}},
      {Control::Command6, 0, {28, 37}}, {Control::cmdDecimal, 0, {0}},
      {Control::cmdFraction, 0, {0}},   {Control::Command4, 0, {}},
  };
  for (const Family& family : Families())
    buttons.push_back({Control::mnuFunc, family.menu_index, {}});
  buttons.push_back({Control::Timer3, 0, {}});
  buttons.push_back({Control::Timer4, 0, {}});
  return buttons;
}

// Random typing and presses: every press leaves the window running, a failed
// press changes no box, and a press that succeeds writes only its own boxes.
TEST(WindowUnderRandomUse, NoPressCorruptsABox) {
  FakePlatform platform;
  frmPlandrix window(platform);
  window.Raise(Control::frmPlandrix, Event::Load);
  // Loading shows greetings, so the count restarts here for the loop to demand that it stays 0.
  platform.messages = 0;
  std::mt19937 rng(4242);
  std::uniform_int_distribution<int> pick_box(0, kBoxCount - 1);
  std::uniform_int_distribution<std::size_t> pick_text(0, std::size(kTexts) - 1);
  const std::vector<Button> buttons = Buttons();
  std::uniform_int_distribution<std::size_t> pick_button(0, buttons.size() - 1);

  for (int step = 0; step < 20000; ++step) {
    // About two steps in three type, so several boxes usually change between presses.
    if (rng() % 3 != 0) {
      window.SetText(static_cast<Box>(pick_box(rng)), kTexts[pick_text(rng)]);
      continue;
    }
    const Button& button = buttons[pick_button(rng)];
    std::array<std::string, kBoxCount> before;
    for (int i = 0; i < kBoxCount; ++i)
      before[static_cast<std::size_t>(i)] = window.Text(static_cast<Box>(i));
    const int errors_before = platform.errors;

    const std::string_view name = ControlName(button.control);
    // Only the timers' names begin with T, and they take a Tick where the other controls take a
    // Click.
    const Event event = name[0] == 'T' ? Event::Tick : Event::Click;
    ASSERT_TRUE(window.Raise(button.control, event, button.index)) << name;
    ASSERT_TRUE(window.running());
    ASSERT_EQ(platform.messages, 0) << name;

    // The error count only grows over the run, so a press failed if it moved: Raise returns true
    // either way.
    const bool failed = platform.errors != errors_before;
    std::set<int> writable;
    // After a failure the set stays empty, so the loop below compares every box.
    if (!failed) {
      for (int n : button.writes)
        writable.insert(n == 0 ? Index(Box::txtBottom) : Index(TextBox(n)));
    }
    for (int i = 0; i < kBoxCount; ++i) {
      if (writable.count(i)) continue;
      ASSERT_EQ(window.Text(static_cast<Box>(i)), before[static_cast<std::size_t>(i)])
          << name << " " << button.index << (failed ? " failed" : " succeeded") << " and changed "
          << BoxName(static_cast<Box>(i)) << " at step " << step;
    }
  }
  // Without a single failure the rule for failed presses would have gone untested.
  EXPECT_GT(platform.errors, 0) << "the texts should make some presses fail";
}

}  // namespace
}  // namespace plandrix
