/*
 * Checks which button EnterButton picks from a box and the text it holds. For txtTop the text
 * decides: "0.5" or an empty box gives cmdDecimal, "3 1/2" gives cmdFraction.
 */
#include <gtest/gtest.h>

#include "panels/lookup.h"
#include "support/printers.h"

namespace plandrix {
namespace {

// One expectation: the box by name, its text and the button Enter should press.
struct EnterCase {
  const char* box;
  const char* text;
  Control button;
};

// The panel edges, where a box is easily given to its neighbour's button.
constexpr EnterCase kEnterCases[] = {
    {"Text1", "", Control::Command1},       {"Text7", "", Control::Command1},
    {"Text8", "", Control::Command4},       {"Text13", "3", Control::Command4},
    {"Text19", "", Control::Command4},      {"Text20", "", Control::Command5},
    {"Text27", "", Control::Command5},      {"Text28", "", Control::Command5},
    {"Text29", "", Control::Command6},      {"Text37", "", Control::Command6},
    {"txtTop", "0.5", Control::cmdDecimal}, {"txtTop", "3 1/2", Control::cmdFraction},
    {"txtTop", "", Control::cmdDecimal},    {"txtBottom", "1/3", Control::cmdFraction},
};

TEST(EnterButton, EnterPressesTheBoxsOwnPanelButton) {
  for (const EnterCase& c : kEnterCases) {
    std::optional<Box> box = FindBox(c.box);
    // Stops the test on a name FindBox doesn't know, before the empty optional is dereferenced.
    ASSERT_TRUE(box) << c.box;
    EXPECT_EQ(EnterButton(*box, c.text), c.button) << c.box << " holding \"" << c.text << '"';
  }
}

}  // namespace
}  // namespace plandrix
