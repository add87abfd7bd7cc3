/*
 * Looks up boxes by name and checks which button PanelButton gives for each with the text it
 * holds.
 */
#include "shell/panels.h"

#include <gtest/gtest.h>

namespace plandrix {
namespace {

// The text decides only in some rows: txtTop goes to cmdDecimal when it is empty or holds 0.5, but
// to cmdFraction with 3 1/2. Text13 belongs to Command4 by its number.
struct EnterCase {
  const char* box;
  const char* text;
  const char* button;
};

// The panel edges, where a box is easily given to its neighbour's button.
constexpr EnterCase kEnterCases[] = {
    {"Text1", "", "Command1"},       {"Text7", "", "Command1"},
    {"Text8", "", "Command4"},       {"Text13", "3", "Command4"},
    {"Text19", "", "Command4"},      {"Text20", "", "Command5"},
    {"Text27", "", "Command5"},      {"Text28", "", "Command5"},
    {"Text29", "", "Command6"},      {"Text37", "", "Command6"},
    {"txtTop", "0.5", "cmdDecimal"}, {"txtTop", "3 1/2", "cmdFraction"},
    {"txtTop", "", "cmdDecimal"},    {"txtBottom", "1/3", "cmdFraction"},
};

TEST(PanelButton, EnterPressesTheBoxsOwnPanelButton) {
  for (const EnterCase& c : kEnterCases) {
    std::optional<Box> box = FindBox(c.box);
    ASSERT_TRUE(box) << c.box;
    EXPECT_EQ(PanelButton(*box, c.text), c.button) << c.box << " holding \"" << c.text << '"';
  }
}

}  // namespace
}  // namespace plandrix
