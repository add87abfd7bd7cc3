#include "shell/errormessage.h"

#include <gtest/gtest.h>

#include <string>

#include "shell/frmplandrix.h"
#include "support/fakeplatform.h"
#include "support/solved.h"

namespace plandrix {
namespace {

RunError At(std::initializer_list<Box> boxes) {
  RunError e(ErrorKind::Overflow, {"س", "q is too large"});
  e.AtBoxes(boxes);
  return e;
}

struct Described {
  const char* name;
  RunError error;
  std::string arabic;
  std::string english;
};

// The boxes an error names, by their letters in their panel.
const Described kDescribed[] = {
    {"no box", RunError(ErrorKind::DivisionByZero), "خطأ: قسمة على صفر", "Error: Division by zero"},
    {"one box", At({Box::Text1}), "خطأ: تجاوز الحد — الخانة a في معادلة المقياس (Text1): س",
     "Error: Overflow — box a of the absolute-value equation (Text1): q is too large"},
    {"two boxes of a product", At({Box::Text2, Box::Text1}),
     "خطأ: تجاوز الحد — الخانتان b و a في معادلة المقياس (Text2، Text1): س",
     "Error: Overflow — boxes b and a of the absolute-value equation (Text2, Text1): q is too "
     "large"},
    {"three boxes", At({Box::Text5, Box::Text3, Box::Text1}),
     "خطأ: تجاوز الحد — الخانات e و c و a في معادلة المقياس (Text5، Text3، Text1): س",
     "Error: Overflow — boxes e, c and a of the absolute-value equation (Text5, Text3, Text1): q "
     "is too large"},
    {"boxes of two panels name the first", At({Box::Text1, Box::txtTop}),
     "خطأ: تجاوز الحد — الخانة a في معادلة المقياس (Text1): س",
     "Error: Overflow — box a of the absolute-value equation (Text1): q is too large"},
};

TEST(DescribeError, NamesEveryBoxOfTheQuantityThatFailed) {
  for (const Described& d : kDescribed) {
    const Bilingual lines = DescribeError(d.error);
    EXPECT_EQ(lines.arabic, d.arabic) << d.name;
    EXPECT_EQ(lines.english, d.english) << d.name;
  }
  // A box named first is kept: the reader's box, not the quantity's.
  RunError e(ErrorKind::Overflow);
  e.AtBox(Box::Text4);
  e.AtBoxes({Box::Text2, Box::Text1});
  EXPECT_EQ(e.boxes(), std::vector<Box>{Box::Text4});
}

// A product too large for a number names both of its boxes, and the window
// goes back to the first.
// A quantity too large for a box names the boxes it is made from, so that
// the pupil knows which to change.
TEST(DescribeError, AnOverflowNamesTheBoxesItComesFrom) {
  FakePlatform platform;
  frmPlandrix window(platform);
  window.Raise(Control::frmPlandrix, Event::Load);
  const char* typed[] = {"1", "1E-300", "1E300", "1", "0"};
  for (int i = 0; i < 5; ++i) window.SetText(TextBox(i + 1), typed[i]);
  window.Raise(Control::Command1, Event::Click);
  EXPECT_EQ(platform.last_error,
            "خطأ: تجاوز الحد — الخانتان c و b في معادلة المقياس (Text3، Text2): −c / b خارج مدى "
            "الأعداد التي تتسع لها الخانة\n"
            "Error: Overflow — boxes c and b of the absolute-value equation (Text3, Text2): −c / b "
            "lies beyond the range of numbers a box can hold");
}

}  // namespace
}  // namespace plandrix
