#include "decor/zoom.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace plandrix {
namespace {

const ScreenRect kWindow{100, 50, 900, 650};

TEST(ZoomRectangles, GrowsFromTheCentreToTheWholeWindow) {
  auto rects = ZoomRectangles(ZoomDirection::In, kWindow, 1000);
  ASSERT_EQ(rects.size(), 1000u);
  // left 499.6 and right 500.4 both round to 500
  EXPECT_EQ(rects.front(), (ScreenRect{500, 350, 500, 350}));
  EXPECT_EQ(rects.back(), kWindow);
}

TEST(ZoomRectangles, ShrinkingDrawsTheSameRectanglesBackwards) {
  auto grow = ZoomRectangles(ZoomDirection::In, kWindow, 2000);
  auto shrink = ZoomRectangles(ZoomDirection::Out, kWindow, 2000);
  std::reverse(shrink.begin(), shrink.end());
  EXPECT_EQ(grow, shrink);
}

TEST(ZoomRectangles, NoStepsDrawNothing) {
  EXPECT_TRUE(ZoomRectangles(ZoomDirection::In, kWindow, 0).empty());
  EXPECT_TRUE(ZoomRectangles(ZoomDirection::Out, kWindow, -1).empty());
}

// What the driver prints and the page is given, as the design names them.
TEST(ZoomRectangles, DirectionsAreTheDesignsLetters) {
  EXPECT_EQ(ZoomLetter(ZoomDirection::In), "I");
  EXPECT_EQ(ZoomLetter(ZoomDirection::Out), "O");
}

}  // namespace
}  // namespace plandrix
