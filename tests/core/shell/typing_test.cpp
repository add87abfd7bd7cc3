#include <gtest/gtest.h>

#include <array>
#include <set>
#include <span>
#include <string>

#include "numtext/numtext.h"
#include "shell/frmplandrix.h"
#include "support/fakeplatform.h"
#include "support/shownanswer.h"
#include "support/tables/gather.h"
#include "support/tables/numtext.h"
#include "support/tables/solvers.h"

// Every prefix of every text in the number and solver tests' tables typed
// into each coefficient box of each solver, the others holding a set that
// solves, then the button pressed: the window goes on, a failed press changes
// no box, and a press that succeeds writes numbers (or, for the absolute
// value, its other answers) into its own boxes only.
namespace plandrix {
namespace {

struct Panel {
  Control button;
  int first;
  std::vector<const char*> solving;  // boxes first, first + 1, ...
  std::set<int> results;
};

const Panel kPanels[] = {
    {Control::Command1, 1, {"1", "2", "-3", "0", "5"}, {6, 7}},
    {Control::Command5, 20, {"2", "1", "0", "1", "8", "0", "1", "1"}, {28}},
    {Control::Command6, 29, {"1", "0", "1", "2", "2", "", "2", "8"}, {28, 37}},
};

TEST(Typing, EveryPrefixInEveryCoefficientBox) {
  std::set<std::string> inputs = tables::SolverTables().texts;
  inputs.merge(tables::NumtextTables().texts);
  FakePlatform platform;
  frmPlandrix window(platform);
  window.Raise(Control::frmPlandrix, Event::Load);
  const int messages = platform.messages;
  int faults = 0;
  auto fault = [&](const std::string& what) {
    if (++faults <= 10) ADD_FAILURE() << what;
  };
  const std::set<std::string> prefixes = tables::Prefixes(inputs, 64);
  for (const Panel& panel : kPanels) {
    for (std::size_t box = 0; box < panel.solving.size(); ++box) {
      for (const std::string& prefix : prefixes) {
        for (std::size_t i = 0; i < panel.solving.size(); ++i) {
          window.SetText(TextBox(panel.first + static_cast<int>(i)), panel.solving[i]);
        }
        window.SetText(TextBox(panel.first + static_cast<int>(box)), prefix);
        std::array<std::string, kBoxCount> before;
        for (int i = 0; i < kBoxCount; ++i) {
          before[static_cast<std::size_t>(i)] = window.Text(static_cast<Box>(i));
        }
        const int errors = platform.errors;
        window.Raise(panel.button, Event::Click);
        const bool failed = platform.errors != errors;
        const std::string what = std::string(ControlName(panel.button)) + " with \"" + prefix +
                                 "\" in Text" + std::to_string(panel.first + static_cast<int>(box));
        if (!window.running() || platform.messages != messages) fault(what + " broke the window");
        for (int i = 0; i < kBoxCount; ++i) {
          const std::string& now = window.Text(static_cast<Box>(i));
          if (now == before[static_cast<std::size_t>(i)]) continue;
          if (failed || !panel.results.count(i + 1)) {
            fault(what + " changed " + std::string(BoxName(static_cast<Box>(i))));
          } else if (!now.empty() && ToText(ValOf(now)) != now &&
                     !(panel.button == Control::Command1 && IsShownAnswer(now))) {
            fault(what + " wrote \"" + now + "\"");
          }
        }
      }
    }
  }
  EXPECT_EQ(faults, 0);
}

}  // namespace
}  // namespace plandrix
