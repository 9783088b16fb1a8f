#include "engine/CgraphLayout.h"

#include <gtest/gtest.h>

namespace {

// Three stacked traces with a 10-pixel character (7 wide), a top gap of 12,
// a bottom gap of 5 and an x axis taking 20 pixels below them.
CgraphLayout Stacked(int height) {
  CgraphLayout l;
  l.rect = RECT{0, 0, 400, height};
  l.cx = 7;
  l.cy = 10;
  l.count = 3;
  l.topGap = 12;
  l.bottomGap = 5;
  l.xAxisOn = true;
  l.top = 0;
  l.bottom = height - 20;
  return l;
}

// Two overlaid traces, skewed by 45 degrees over a 40-pixel depth, with y axes
// up to x 30 and a right column of 50 pixels.
CgraphLayout Overlaid(int width) {
  CgraphLayout l;
  l.rect = RECT{0, 0, width, 300};
  l.cx = 7;
  l.cy = 10;
  l.count = 2;
  l.overlayFlag = l.overlaid = true;
  l.skew = 45.0;
  l.verticalOffset = 40;
  l.leftLimit = 30;
  l.yAxisOn = true;
  l.rightColumnOn = true;
  l.rightWidth = 50;
  return l;
}

}  // namespace

TEST(CgraphLayout, ThreeStackedTracesShareTheHeight) {
  CgraphLayout l = Stacked(320);
  l.topGap = l.bottomGap = 0;
  ASSERT_TRUE(l.FitVertical());
  EXPECT_EQ(l.tracePitch, 100);
  EXPECT_EQ(l.traceHeight, 100);
  EXPECT_EQ(l.verticalOffset, 200);
  EXPECT_EQ(l.bottomLine, 299);
}

TEST(CgraphLayout, TooLowAGraphGivesUpTheTopGapThenTheBottomGapAndTheXAxis) {
  struct Case {
    int height;
    bool fits;
    int topGap, bottomGap;
    bool xAxis;
    int traceHeight;
  };
  const Case cases[] = {
      {200, true, 12, 5, true, 43},  // enough room: nothing given up
      {50, true, 0, 5, true, 5},     // the top gap, to 5 and then to 0
      {40, true, 0, 0, false, 11},   // then the bottom gap and the x axis
      {10, true, 0, 0, false, 1},    // whatever height is left
      {0, false, 0, 0, false, -1},   // negative: nothing is drawn
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.height);
    CgraphLayout l = Stacked(c.height);
    EXPECT_EQ(l.FitVertical(), c.fits);
    EXPECT_EQ(l.topGap, c.topGap);
    EXPECT_EQ(l.bottomGap, c.bottomGap);
    EXPECT_EQ(l.xAxisOn, c.xAxis);
    EXPECT_EQ(l.traceHeight, c.traceHeight);
    if (!c.xAxis) EXPECT_EQ(l.bottom, c.height - 5);  // half a character in place of the axis
  }
}

TEST(CgraphLayout, TooNarrowAGraphGivesUpTheShiftThenTheYAxesThenTheRightColumn) {
  struct Case {
    int width;
    bool fits;
    int xOffset;
    bool yAxes, rightColumn;
    int left, right;
  };
  const Case cases[] = {
      {200, true, 39, true, true, 30, 111},
      {120, true, 0, true, true, 30, 70},
      {90, true, 0, false, true, 0, 40},
      {40, true, 0, false, false, 0, 40},
      {8, false, 0, false, false, 0, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    CgraphLayout l = Overlaid(c.width);
    EXPECT_EQ(l.FitHorizontal(), c.fits);
    EXPECT_EQ(l.xOffset, c.xOffset);
    EXPECT_EQ(l.yAxisOn, c.yAxes);
    EXPECT_EQ(l.rightColumnOn, c.rightColumn);
    EXPECT_EQ(l.left, c.left);
    EXPECT_EQ(l.right, c.right);
  }
}

TEST(CgraphLayout, TwoOverlaidTracesAtThirtyDegreesSpreadOverHalfTheHeight) {
  CgraphLayout l = Stacked(320);
  l.count = 2;
  l.overlayFlag = l.overlaid = true;
  l.topGap = l.bottomGap = 0;
  ASSERT_TRUE(l.FitVertical());
  EXPECT_EQ(l.verticalOffset, 149);  // trunc(sin 30 degrees x 300)
  EXPECT_EQ(l.traceHeight, 151);
  EXPECT_DOUBLE_EQ(l.verticalStep, 149.0);
}

TEST(CgraphLayout, SegmentsShareTheWidthLessTwoAndAHalfCharacters) {
  int pitch = 0, width = 0;
  CgraphLayout::SegmentSpacing(0, 299, 3, 7, &pitch, &width);
  EXPECT_EQ(pitch, 100);
  EXPECT_EQ(width, 83);
}
