/*
 * Exercises the main window as a front end would: text goes into boxes, events are raised on
 * controls, and the outcome is read from boxes, captions, steps, canvas and the fake platform's
 * call log. The fixture loads the window and empties that log, so a test sees just the calls its
 * own events cause. Solving, converting, plotting, clearing, closing, the banner timers and the
 * observer's notices are covered. One test compares the solver with the plotter, reading the
 * result boxes back as sets and checking them against the curve point by point.
 */
#include "shell/frmplandrix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "numtext/numtext.h"
#include "shell/texts.h"
#include "steps/format.h"
#include "support/fakeplatform.h"
#include "support/printers.h"

namespace plandrix {
namespace {

class Window : public ::testing::Test {
 protected:
  // Load itself logs a zoom, a beep and two messages. Clearing them here lets tests compare the
  // log with exact lists or expect it to be empty.
  void SetUp() override {
    window.Raise(Control::frmPlandrix, Event::Load);
    platform.calls.clear();
  }
  void Type(int n, std::string_view text) { window.SetText(TextBox(n), text); }
  // Fills Text1 to Text5 with the coefficients of a·|b·x + c| = d·x + e. The values 1, 2, -3, 0, 5
  // used throughout mean |2x - 3| = 5, with roots 4 and -1.
  void TypeAbsolute(std::string_view a, std::string_view b, std::string_view c, std::string_view d,
                    std::string_view e) {
    Type(1, a);
    Type(2, b);
    Type(3, c);
    Type(4, d);
    Type(5, e);
  }
  const std::string& Shown(int n) { return window.Text(TextBox(n)); }

  // Declared before the window because members are built in declaration order and the window is
  // constructed from it.
  FakePlatform platform;
  frmPlandrix window{platform};
};

TEST(WindowStartUp, SetsUpTheGraphThenGreets) {
  FakePlatform platform;
  frmPlandrix window(platform);
  EXPECT_EQ(window.Caption(Label::Label6), kLabel6Design);
  ASSERT_TRUE(window.Raise(Control::frmPlandrix, Event::Load));
  const std::vector<std::string> want = {"zoom: I 1000", "beep",
                                         "message: " + std::string(kStartupMessage1),
                                         "message: " + std::string(kStartupMessage2)};
  // Comparing the whole list checks the order as well: the zoom and beep come before both
  // greetings, and nothing else is called.
  EXPECT_EQ(platform.calls, want);
  EXPECT_EQ(CurveKindName(window.curve_kind()), "x");
  EXPECT_EQ(window.canvas().scale().left, -8);
  EXPECT_EQ(window.canvas().scale().bottom, -13);
  EXPECT_EQ(window.canvas().colour(), (Rgb{0, 0xFF, 0}));
  EXPECT_EQ(window.canvas().y_axis(), (UserLine{{0, -8}, {0, 8}}));
  EXPECT_TRUE(window.canvas().points().empty());
}

TEST_F(Window, SolvesTheAbsoluteValuePanel) {
  TypeAbsolute("1", "2", "-3", "0", "5");
  window.Raise(Control::Command1, Event::Click);
  // The positive case 2x - 3 = 5 gives 4 and goes to Text6; the negative case 2x - 3 = -5 gives -1
  // and goes to Text7.
  EXPECT_EQ(Shown(6), "4");
  EXPECT_EQ(Shown(7), "-1");
  EXPECT_TRUE(platform.calls.empty());
  ASSERT_FALSE(window.steps().list.empty());
  EXPECT_EQ(window.steps().list.back().kind, StepKind::SolutionSet);
}

TEST_F(Window, AFailedPressWritesNoResultAndNamesTheBox) {
  TypeAbsolute("1", "2", "-3", "0", "5");
  window.Raise(Control::Command1, Event::Click);
  Type(1, "");
  // The first press left 4 here. A marker that no solver would write shows that the failed press
  // leaves the box untouched, rather than writing the old root again.
  Type(6, "kept");
  window.Raise(Control::Command1, Event::Click);
  EXPECT_EQ(Shown(6), "kept");
  EXPECT_EQ(Shown(7), "-1");
  ASSERT_EQ(platform.calls.size(), 1u);
  EXPECT_EQ(platform.calls[0], "error: not-a-number");
  const std::string& shown = platform.last_error;
  EXPECT_NE(shown.find("Text1"), std::string::npos) << shown;
  EXPECT_NE(shown.find("ليس عددًا"), std::string::npos) << shown;
  EXPECT_NE(shown.find("Not a number"), std::string::npos) << shown;
  // The steps end with the error, in the message box's own words.
  ASSERT_EQ(window.steps().list.size(), 1u);
  const Step& error = window.steps().list.back();
  EXPECT_EQ(error.kind, StepKind::Error);
  // Its lines in Arabic and English as the box shows them, and in French.
  ASSERT_EQ(error.parts.size(), 3u);
  // The order of the parts matters: Arabic, then English, joined by a newline, make up the message
  // box's text, and French comes third.
  EXPECT_EQ(error.parts[0] + "\n" + error.parts[1], shown);
  EXPECT_NE(error.parts[2].find("Pas un nombre"), std::string::npos) << error.parts[2];
  // An input error does not end the window; the corrected box below solves as before.
  EXPECT_TRUE(window.running());

  Type(1, "1");
  window.Raise(Control::Command1, Event::Click);
  EXPECT_EQ(Shown(6), "4");
}

TEST_F(Window, SolvingNeverMovesTheCaptions) {
  window.Raise(Control::Timer3, Event::Tick);
  const std::string before = window.Caption(Label::Label4);
  TypeAbsolute("1", "2", "-3", "0", "5");  // D1 = 2 would move a shared counter
  window.Raise(Control::Command1, Event::Click);
  // Still the count left by the single tick above, so the solve did not advance it.
  EXPECT_EQ(window.BannerCount(), 1);
  window.Raise(Control::Timer3, Event::Tick);
  EXPECT_EQ(window.BannerCount(), 2);
  EXPECT_EQ(window.Caption(Label::Label4), before);
}

TEST_F(Window, ClearingEmptiesTheNumberedBoxesOnly) {
  // Every numbered box gets its own number first, so one that clearing missed would show up under
  // its name.
  for (int n = 1; n <= kNumberedBoxes; ++n) Type(n, std::to_string(n));
  window.SetText(Box::txtTop, "0.5");
  window.SetText(Box::txtBottom, "1/2");
  window.Raise(Control::Command2, Event::Click);
  for (int n = 1; n <= kNumberedBoxes; ++n) EXPECT_EQ(Shown(n), "") << "Text" << n;
  EXPECT_EQ(window.Text(Box::txtTop), "0.5");
  EXPECT_EQ(window.Text(Box::txtBottom), "1/2");
}

TEST_F(Window, ClosingAnimatesAndBeepsButTheExitMenuDoesNot) {
  struct Way {
    Control control;
    Event event;
    std::vector<std::string> calls;
  };
  // Command3 and the form's Unload share one farewell, while the exit item goes straight to exit.
  // After each of them the window must stop running.
  const Way ways[] = {
      {Control::Command3, Event::Click, {"zoom: O 2000", "beep", "close"}},
      {Control::frmPlandrix, Event::Unload, {"zoom: O 2000", "beep", "close"}},
      {Control::mnuExit, Event::Click, {"exit"}},
  };
  for (const Way& way : ways) {
    // A window that has ended ignores later events, so each way needs a new platform and window.
    FakePlatform p;
    frmPlandrix w(p);
    w.Raise(Control::frmPlandrix, Event::Load);
    p.calls.clear();
    w.Raise(way.control, way.event);
    EXPECT_EQ(p.calls, way.calls) << ControlName(way.control);
    EXPECT_FALSE(w.running()) << ControlName(way.control);
    p.calls.clear();
    // About logs a message in a running window, which makes an empty log here proof that the event
    // was dropped.
    w.Raise(Control::mnuAbout, Event::Click);
    EXPECT_TRUE(p.calls.empty()) << "events after " << ControlName(way.control)
                                 << " must do nothing";
  }
}

TEST_F(Window, UnknownControlsAndEventsAreRefused) {
  // One number past the count of controls, so the name cannot belong to a control however many are
  // added with this naming.
  const std::string past_last = "Command" + std::to_string(kControlCount + 1);
  EXPECT_FALSE(FindControl(past_last)) << "names are read where they come in";
  EXPECT_FALSE(window.Raise(Control::Command1, Event::Tick));
  int no_family = 1;  // the first function-menu index that plots nothing
  while (FamilyAt(no_family)) ++no_family;
  EXPECT_FALSE(window.Raise(Control::mnuFunc, Event::Click, no_family)) << no_family;
  // A function-menu click without an index is refused too, since the index is what picks the
  // family.
  EXPECT_FALSE(window.Raise(Control::mnuFunc, Event::Click));
  EXPECT_TRUE(platform.calls.empty());
}

TEST_F(Window, TheAboutItemShowsItsMessage) {
  window.Raise(Control::mnuAbout, Event::Click);
  ASSERT_EQ(platform.calls.size(), 1u);
  EXPECT_EQ(platform.calls[0], "message: " + std::string(kAboutMessage));
}

TEST_F(Window, ChoosingAFamilySetsCurveKind) {
  struct Choice {
    int index;
    const char* kind;
  };
  for (Choice c : {Choice{1, "x^2"}, Choice{5, "1/absx"}, Choice{12, "absx"}}) {
    ASSERT_TRUE(window.Raise(Control::mnuFunc, Event::Click, c.index));
    EXPECT_EQ(CurveKindName(window.curve_kind()), c.kind);
  }
}

TEST_F(Window, BannerCaptionsFollowTheCounter) {
  window.Raise(Control::Timer3, Event::Tick);
  // Timer3 advances the count. Label5 stays empty through its tick and is filled by Timer4.
  EXPECT_EQ(window.BannerCount(), 1);
  EXPECT_EQ(window.Caption(Label::Label4), kBannerCaptions[0].first);
  EXPECT_EQ(window.Caption(Label::Label25), kBannerCaptions[3].first);
  EXPECT_EQ(window.Caption(Label::Label5), "");

  window.Raise(Control::Timer4, Event::Tick);
  EXPECT_EQ(window.Caption(Label::Label5), kBannerCaptions[4].first);

  while (window.BannerCount() < 40) window.Raise(Control::Timer3, Event::Tick);
  // The loop stops with the count at 40. The next tick must leave Label6 alone, and the one after
  // it switches Label6 to its second caption and empties Label4.
  const std::string at40 = window.Caption(Label::Label6);
  window.Raise(Control::Timer3, Event::Tick);  // at exactly 40 neither caption is set
  EXPECT_EQ(window.Caption(Label::Label6), at40);
  window.Raise(Control::Timer3, Event::Tick);  // 41
  EXPECT_EQ(window.Caption(Label::Label6), kBannerCaptions[1].second);
  EXPECT_EQ(window.Caption(Label::Label4), "");

  while (window.BannerCount() < 80) window.Raise(Control::Timer3, Event::Tick);
  window.Raise(Control::Timer3, Event::Tick);
  // The count runs up to 80 and then starts again at 1, not 0.
  EXPECT_EQ(window.BannerCount(), 1);
}

// Records the window's notices. The box lists keep order and repeats, so a test can tell a box
// reported twice from one reported once.
class CountingObserver : public ModelObserver {
 public:
  std::vector<Box> boxes;
  int steps_changed = 0;
  std::vector<Box> errors;
  void BoxChanged(Box box) override { boxes.push_back(box); }
  void StepsChanged() override { ++steps_changed; }
  void ErrorDismissed(Box box) override { errors.push_back(box); }
};

// After the message, the front end takes the user to the box it names; an
// error that names no box sends nobody anywhere.
TEST_F(Window, TellsTheObserverWhichBoxAnErrorNamedOnceItsMessageIsDismissed) {
  CountingObserver observer;
  window.SetObserver(&observer);
  struct Press {
    const char* name;
    std::vector<std::pair<int, const char*>> typed;
    Control button;
    std::vector<Box> named;
  };
  const Press presses[] = {
      {"a letter in c",
       {{1, "1"}, {2, "2"}, {3, "c"}, {4, "0"}, {5, "5"}},
       Control::Command1,
       {TextBox(3)}},
      {"log base 1",
       {{29, "1"}, {30, "0"}, {31, "1"}, {32, "2"}, {33, "1"}, {35, "2"}, {36, "8"}},
       Control::Command6,
       {TextBox(33)}},
      {"a good press", {{1, "1"}, {2, "2"}, {3, "-3"}, {4, "0"}, {5, "5"}}, Control::Command1, {}},
  };
  for (const Press& press : presses) {
    observer.errors.clear();
    platform.calls.clear();
    // Only the listed boxes are overwritten and the rest keep their text between presses. The last
    // case therefore has to retype Text3, or the letter from the first case would make it fail as
    // well.
    for (auto [n, text] : press.typed) Type(n, text);
    window.Raise(press.button, Event::Click);
    EXPECT_EQ(observer.errors, press.named) << press.name;
    // Each named box goes with exactly one platform call, the error message; the good press makes
    // none.
    EXPECT_EQ(platform.calls.size(), press.named.size()) << press.name;
  }
  // The fixture's window outlives this local observer, so it is detached before the observer is
  // destroyed.
  window.SetObserver(nullptr);
}

TEST_F(Window, TellsTheObserverOfEveryBoxItWrites) {
  CountingObserver observer;
  window.SetObserver(&observer);
  TypeAbsolute("1", "2", "-3", "0", "5");
  EXPECT_TRUE(observer.boxes.empty()) << "typing is the user's own change";
  window.Raise(Control::Command1, Event::Click);
  // Text6 is reported before Text7, once each, and the five input boxes are absent.
  EXPECT_EQ(observer.boxes, (std::vector<Box>{TextBox(6), TextBox(7)}));
  window.SetObserver(nullptr);
}

// The steps belong to the last press that solves or converts, failed or not.
TEST_F(Window, KeepsTheStepsOfTheLastSolvingOrConvertingPress) {
  CountingObserver observer;
  window.SetObserver(&observer);
  TypeAbsolute("1", "2", "-3", "0", "5");
  window.Raise(Control::Command1, Event::Click);
  // One notice for the whole press, however many steps it lists.
  EXPECT_EQ(observer.steps_changed, 1);
  ASSERT_FALSE(window.steps().list.empty());
  EXPECT_EQ(window.steps().list.back().parts, (std::vector<std::string>{"4", "-1"}));

  // Plotting and clearing explain nothing and leave the steps alone.
  window.Raise(Control::mnuFunc, Event::Click, 12);
  window.Raise(Control::Command4, Event::Click);
  window.Raise(Control::Command2, Event::Click);
  EXPECT_EQ(observer.steps_changed, 1);
  EXPECT_EQ(window.steps().list.back().kind, StepKind::SolutionSet);

  window.SetText(Box::txtTop, "0.333");
  window.Raise(Control::cmdDecimal, Event::Click);
  EXPECT_EQ(observer.steps_changed, 2);
  // The digits 0.333 are taken as a repeating group, so the explanation opens with that step.
  EXPECT_EQ(window.steps().list.front().kind, StepKind::RecurringGroup);
  window.SetText(Box::txtTop, "1/3");
  window.Raise(Control::cmdFraction, Event::Click);
  EXPECT_EQ(window.steps().list.back().kind, StepKind::RecurringRoot);

  // 3^(2x + 1) = 9^x·3: the steps go as far as the cancelling x terms, then the error.
  const char* exponential[] = {"3", "2", "1", "1", "9", "1", "0", "3"};
  // Fills Text20 to Text27. Taking logarithms gives (2x + 1)·ln 3 = x·ln 9 + ln 3, and since ln 9
  // = 2·ln 3 the x terms cancel, leaving a zero to divide by.
  for (int i = 0; i < 8; ++i) Type(20 + i, exponential[i]);
  Type(28, "kept");
  window.Raise(Control::Command5, Event::Click);
  // One for the solve, one for each conversion and one for this failing press; plotting and
  // clearing added none.
  EXPECT_EQ(observer.steps_changed, 4);
  EXPECT_EQ(Shown(28), "kept");
  const std::vector<Step>& list = window.steps().list;
  // The next check reads the last step but one, so the list must hold at least two.
  ASSERT_GE(list.size(), 2u);
  EXPECT_EQ(list[list.size() - 2].kind, StepKind::LinearEquation);
  EXPECT_EQ(list.back().kind, StepKind::Error);
  EXPECT_NE(list.back().parts[1].find("Division by zero"), std::string::npos);
  window.SetObserver(nullptr);
}

// A result box's set read back from its text: "كل الأعداد", a half-line
// "س > 1.5" (the boundary after a left-to-right mark), a root, or nothing.
struct ShownSet {
  // Set when every x solves the equation; relation and value then mean nothing.
  bool every = false;
  std::string relation;  // "" for a root
  double value = 0;      // the root or the boundary
  // True until text is read, so a blank box adds neither a stretch nor an edge to the comparison
  // with the curve.
  bool empty = true;
};

// Tries the forms in turn: blank, the words for all numbers, no mark (a root), and last a
// half-line.
ShownSet ReadShown(const std::string& box) {
  ShownSet set;
  if (box.empty()) return set;
  set.empty = false;
  set.every = box == "كل الأعداد";
  const std::string mark = "\u200E";
  const std::size_t at = box.find(mark);
  if (set.every) return set;
  if (at == std::string::npos) {
    set.value = ValOf(box);
    return set;
  }
  // Skips the whole mark, which takes several bytes in UTF-8, so that ValOf starts at the number.
  set.value = ValOf(box.substr(at + mark.size()));
  const std::size_t first = box.find(' ');
  // Takes the text between the first two spaces. In "س > 1.5" the letter fills bytes 0 and 1, the
  // spaces are at 2 and 4, and one byte, ">", is cut out. For "≤" the same sum gives its three
  // bytes.
  set.relation = box.substr(first + 1, box.find(' ', first + 1) - first - 1);
  return set;
}

// Whether x lies in a whole stretch the set holds.
bool OnStretch(const ShownSet& set, double x) {
  if (set.every) return true;
  if (set.relation == ">") return x > set.value;
  if (set.relation == "<") return x < set.value;
  if (set.relation == "≤") return x <= set.value;
  if (set.relation == "≥") return x >= set.value;
  return false;
}

// The third family plots a·|b·x + c| − (d·x + e): away from the roots and the
// half-lines' ends, the curve lies on the x axis exactly where the result
// boxes say that every x solves the equation.
TEST_F(Window, TheAbsolutePlotLiesOnTheAxisWhereTheBoxesSay) {
  const char* sets[][5] = {
      {"1", "1", "-2", "1", "-2"},  // |x - 2| = x - 2: x > 2 and 2
      {"1", "-2", "3", "-2", "3"},  // |-2x + 3| = -2x + 3: x < 1.5 and 1.5
      {"0", "2", "-3", "0", "0"},   // 0|2x - 3| = 0: both sides
      {"1", "0", "3", "0", "3"},    // |3| = 3: every x
      {"1", "0", "-3", "0", "5"},   // |-3| = 5: no x
      {"1", "2", "-3", "0", "5"},   // |2x - 3| = 5: 4 and -1
  };
  window.Raise(Control::mnuFunc, Event::Click, 12);
  for (const auto& set : sets) {
    TypeAbsolute(set[0], set[1], set[2], set[3], set[4]);
    // Solving and plotting read the same five boxes, so any disagreement lies between the two
    // computations and not in their input.
    window.Raise(Control::Command1, Event::Click);
    window.Raise(Control::Command4, Event::Click);
    SCOPED_TRACE(std::string(set[0]) + "|" + set[1] + "x + " + set[2] + "| = " + set[3] + "x + " +
                 set[4] + ": \"" + Shown(6) + "\", \"" + Shown(7) + "\"");
    const ShownSet shown[] = {ReadShown(Shown(6)), ReadShown(Shown(7))};
    const std::vector<UserPoint>& points = window.canvas().points();
    // Guards the loop below, which would pass without checking anything if the plot were empty.
    ASSERT_EQ(points.size(), 16000u);
    int wrong = 0;
    for (const UserPoint& point : points) {
      bool edge = false, stretch = false;
      for (const ShownSet& s : shown) {
        // Points within 0.01 of a root or boundary are left out. At x = 4 the curve of |2x - 3| =
        // 5 touches the axis though no stretch holds 4, while at 4.01 it is already at 0.02, far
        // above the tolerance for zero.
        edge = edge || (!s.empty && !s.every && std::abs(point.x - s.value) < 0.01);
        stretch = stretch || OnStretch(s, point.x);
      }
      const bool on_axis = std::abs(point.y) < 1e-9;
      // The count rises only on a mismatch away from an edge. The first three are printed, and the
      // rest are still counted for the check after the loop.
      if (!edge && stretch != on_axis && ++wrong <= 3) {
        ADD_FAILURE() << "at x = " << point.x << " the curve is at y = " << point.y;
      }
    }
    EXPECT_EQ(wrong, 0);
  }
}

TEST_F(Window, WritesItsDigitsAsTheToolsMenuChooses) {
  const char* logarithmic[] = {"١", "٠", "١", "٢", "٢", "", "٢", "٨"};
  // In Eastern digits this is log2(x) + log2(x + 2) = log2(8), so x(x + 2) = 8. The root 2 is
  // kept, and -4 lies outside the logarithms' domain.
  for (int i = 0; i < 8; ++i) Type(29 + i, logarithmic[i]);
  // Western, the default, whatever the boxes were typed in.
  window.Raise(Control::Command6, Event::Click);
  EXPECT_EQ(Shown(28), "2");
  EXPECT_FALSE(window.steps().eastern_digits);

  ASSERT_TRUE(window.Raise(Control::mnuDigits, Event::Click, 1));  // as typed
  EXPECT_EQ(window.tools().digits, DigitStyle::AsTyped);
  window.Raise(Control::Command6, Event::Click);
  EXPECT_EQ(Shown(28), "٢");
  EXPECT_TRUE(window.steps().eastern_digits);
  EXPECT_NE(FormatSteps(window.steps(), Language::Arabic).find("٢"), std::string::npos);

  Type(29, "1");  // one Western box: the press's digits are mixed, still Eastern
  window.Raise(Control::Command6, Event::Click);
  EXPECT_TRUE(window.steps().eastern_digits);
  // Makes every box Western, leaving Text34 blank. The bases in Text33 and Text35 are then set to
  // 2, since base 1 is an error. What remains is x(x + 1) = 1, whose positive root is 0.618….
  for (int i = 29; i <= 36; ++i) Type(i, i == 34 ? "" : "1");
  Type(30, "0");
  Type(33, "2");
  Type(35, "2");
  window.Raise(Control::Command6, Event::Click);
  EXPECT_FALSE(window.steps().eastern_digits);
  EXPECT_EQ(Shown(28), "0.618033988749895");

  window.Raise(Control::mnuDigits, Event::Click, 2);  // Eastern always
  window.SetText(Box::txtTop, "1/4");
  window.Raise(Control::cmdFraction, Event::Click);
  // The input was typed in Western digits, so the Eastern result comes from the menu choice alone.
  // The decimal separator changes with the digits.
  EXPECT_EQ(window.Text(Box::txtBottom), "٠٫٢٥");
  EXPECT_TRUE(window.steps().eastern_digits);
  // A written result reads back as the number it is.
  EXPECT_EQ(ToNumber(window.Text(Box::txtBottom)), 0.25);
  EXPECT_FALSE(window.Raise(Control::mnuDigits, Event::Click, 3));
}

}  // namespace
}  // namespace plandrix
