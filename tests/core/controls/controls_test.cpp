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

// The numbers just past the tables' ends: the first after the numbered
// boxes and the box after the last, whatever boxes are added.
TEST(ControlNames, NamesTheWindowDoesNotHaveAreRefused) {
  const std::string past_numbered = "Text" + std::to_string(kNumberedBoxes + 1);
  const std::string past_last = "Text" + std::to_string(kBoxCount + 1);
  for (const std::string& name :
       {std::string(), std::string("Text0"), past_numbered, past_last, std::string("text1"),
        std::string("Text1 "), std::string("txttop"), std::string("Label1")}) {
    EXPECT_FALSE(FindBox(name)) << name;
    EXPECT_FALSE(FindLabel(name)) << name;
  }
  // The button after the last one the window has.
  int buttons = 0;
  for (std::string_view name : kControlNames) buttons += name.starts_with("Command") ? 1 : 0;
  const std::string past_buttons = "Command" + std::to_string(buttons + 1);
  for (const std::string& name :
       {past_buttons, std::string("command1"), std::string("mnuFunc1"), std::string("Timer1"),
        std::string("List1"), std::string("Text1")}) {
    EXPECT_FALSE(FindControl(name)) << name;
  }
}

}  // namespace
}  // namespace plandrix
