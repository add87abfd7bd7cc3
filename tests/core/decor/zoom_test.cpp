#include "decor/zoom.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace plandrix {
namespace {

const ScreenRect kWindow{100, 50, 900, 650};

TEST(ZoomRectangles, GrowsFromTheCentreToTheWholeWindow) {
  auto rects = ZoomRectangles("I", kWindow, 1000);
  ASSERT_EQ(rects.size(), 1000u);
  // left 499.6 and right 500.4 both round to 500
  EXPECT_EQ(rects.front(), (ScreenRect{500, 350, 500, 350}));
  EXPECT_EQ(rects.back(), kWindow);
}

TEST(ZoomRectangles, ShrinkingDrawsTheSameRectanglesBackwards) {
  auto grow = ZoomRectangles("I", kWindow, 2000);
  auto shrink = ZoomRectangles("O", kWindow, 2000);
  std::reverse(shrink.begin(), shrink.end());
  EXPECT_EQ(grow, shrink);
}

TEST(ZoomRectangles, OtherDirectionsAndNoStepsDrawNothing) {
  EXPECT_TRUE(ZoomRectangles("i", kWindow, 1000).empty());
  EXPECT_TRUE(ZoomRectangles("", kWindow, 1000).empty());
  EXPECT_TRUE(ZoomRectangles("I", kWindow, 0).empty());
}

}  // namespace
}  // namespace plandrix
