/*
 * Checks the names of boxes, labels and controls in both directions, from enumerator to text and
 * back. The round trip alone would accept names that are wrong but distinct, so a second test pins
 * the spelling of the numbered boxes and a few others. A third feeds near misses to the lookups,
 * which must find nothing.
 */
#include "controls/controls.h"

#include <gtest/gtest.h>

#include <string>

#include "support/printers.h"

namespace plandrix {
namespace {

// Each enumerator prints as its designer name and is read back from it.
TEST(ControlNames, EveryIdReadsBackFromItsName) {
  // The cast relies on the enumerators running from 0 up to the count without gaps.
  for (int i = 0; i < kBoxCount; ++i) {
    const Box box = static_cast<Box>(i);
    EXPECT_EQ(FindBox(BoxName(box)), box) << BoxName(box);
  }
  for (int i = 0; i < kLabelCount; ++i) {
    const Label label = static_cast<Label>(i);
    EXPECT_EQ(FindLabel(LabelName(label)), label) << LabelName(label);
  }
  for (int i = 0; i < kControlCount; ++i) {
    const Control control = static_cast<Control>(i);
    EXPECT_EQ(FindControl(ControlName(control)), control) << ControlName(control);
  }
}

TEST(ControlNames, NumberedBoxesAreNamedByTheirNumbers) {
  for (int n = 1; n <= kNumberedBoxes; ++n) {
    EXPECT_EQ(BoxName(TextBox(n)), "Text" + std::to_string(n));
  }
  EXPECT_EQ(BoxName(Box::txtTop), "txtTop");
  EXPECT_EQ(BoxName(Box::txtBottom), "txtBottom");
  EXPECT_EQ(ControlName(Control::cmdFraction), "cmdFraction");
  EXPECT_EQ(LabelName(Label::Label25), "Label25");
}

TEST(ControlNames, NamesTheWindowDoesNotHaveAreRefused) {
  for (const char* name : {"", "Text0", "Text38", "text1", "Text1 ", "txttop", "Label1"}) {
    EXPECT_FALSE(FindBox(name)) << name;
    EXPECT_FALSE(FindLabel(name)) << name;
  }
  // "Text1" names a box, so the control lookup must not find it.
  for (const char* name : {"Command7", "command1", "mnuFunc1", "Timer1", "List1", "Text1"}) {
    EXPECT_FALSE(FindControl(name)) << name;
  }
}

}  // namespace
}  // namespace plandrix
