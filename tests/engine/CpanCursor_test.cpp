/*
 * These tests pan an axis range with the mouse, by dragging or by centring it on the pointer, and
 * check how the range is held inside the valid limits. The limits and the initial range are set
 * first, PanBegin fixes the mode and starting point, PanToPoint reports the new range and PanEnd
 * clears the markers. With one axis unit per pixel, the expected ranges can be read straight off
 * the pointer columns.
 */
#include "engine/CpanCursor.h"

#include <gtest/gtest.h>

#include "platform/afx/CRasterDC.h"

namespace {

// x 0 to 200 over pixels 0 to 200.
CcursorRegion Axis() {
  return CcursorRegion(CURSOR_TIME, CURSOR_INTENSITY, RECT{0, 0, 200, 100}, RECT{0, 10, 200, 90}, 0.0, 200.0, 0.0,
                       1.0, 0.0, TRACE_ORDINARY, 1.0, nullptr, -1);
}

struct Pan {
  double initialLow, initialHigh;
  int from, to;  // pixel columns of the drag
  double low, high;
};

}  // namespace

TEST(CpanCursor, DragPansStayWithinTheValidRange) {
  // The range moves against the drag: from 50 to 75 shifts 20 to 30 down by 25, to -5 to 5, which
  // is then pushed up to 0 to 10. In the last case -10 to 140 cannot fit, so the high end is set
  // to 100 and the low end follows at -50.
  const Pan pans[] = {
      {20.0, 30.0, 50, 75, 0.0, 10.0},    // would be -5 to 5
      {20.0, 30.0, 50, 45, 25.0, 35.0},   // free
      {85.0, 95.0, 50, 40, 90.0, 100.0},  // would be 95 to 105
      {0.0, 150.0, 50, 60, -50.0, 100.0},  // wider than the valid range: the upper clamp wins
  };
  const CcursorRegion region = Axis();
  for (const Pan& p : pans) {
    CpanCursor pan;
    pan.SetValidRange(0.0, 100.0);
    pan.SetInitialRange(p.initialLow, p.initialHigh);
    CRasterDC dc(200, 100);
    pan.PanBegin(CpanCursor::drag, &region, CPoint(p.from, 50));
    double low = 0, high = 0;
    // This starts as CURSOR_NONE so that the check below proves it was written.
    CursorInputType type = CURSOR_NONE;
    pan.PanToPoint(&dc, CPoint(p.to, 50), &type, &low, &high, nullptr, nullptr);
    EXPECT_DOUBLE_EQ(low, p.low) << p.initialLow << " dragged " << p.to - p.from;
    EXPECT_DOUBLE_EQ(high, p.high);
    EXPECT_EQ(type, CURSOR_TIME);
  }
}

TEST(CpanCursor, ValidRangeNeedsAHighEndAtOrAboveTheLowOne) {
  const CcursorRegion region = Axis();
  CRasterDC dc(200, 100);
  CpanCursor pan;
  pan.SetInitialRange(0.0, 1.0);
  // Centring on 150 puts the range far above the limits, so its high end shows the stored upper
  // limit. The width of 1 is kept: 5 to 6, and later 4 to 5.
  pan.PanBegin(CpanCursor::centre, &region, CPoint(0, 50));
  double low = 0, high = 0;
  pan.SetValidRange(5.0, 3.0);  // stored as 5 to 6
  pan.PanToPoint(&dc, CPoint(150, 50), nullptr, &low, &high, nullptr, nullptr);
  EXPECT_DOUBLE_EQ(high, 6.0);
  EXPECT_DOUBLE_EQ(low, 5.0);
  // The limits may change during a pan; the next PanToPoint uses the new ones.
  pan.SetValidRange(5.0, 5.0);  // kept
  pan.PanToPoint(&dc, CPoint(150, 50), nullptr, &low, &high, nullptr, nullptr);
  EXPECT_DOUBLE_EQ(high, 5.0);
  EXPECT_DOUBLE_EQ(low, 4.0);
  pan.PanEnd(&dc);
}

TEST(CpanCursor, CentreModeMarkersFollowAndAreErasedAtTheEnd) {
  const CcursorRegion region = Axis();
  CRasterDC dc(200, 100);
  const std::vector<uint32_t> blank = dc.Pixels();
  CpanCursor pan;
  pan.SetValidRange(0.0, 200.0);
  // The width of 40 is kept around the pointer: 80 to 120 at column 100, 130 to 170 at column 150.
  pan.SetInitialRange(0.0, 40.0);
  pan.PanBegin(CpanCursor::centre, &region, CPoint(0, 50));
  double low = 0, high = 0;
  pan.PanToPoint(&dc, CPoint(100, 50), nullptr, &low, &high, nullptr, nullptr);
  EXPECT_DOUBLE_EQ(low, 80.0);
  EXPECT_DOUBLE_EQ(high, 120.0);
  EXPECT_EQ(dc.PixelAt(80, 50), 0x000000u);
  EXPECT_EQ(dc.PixelAt(120, 50), 0x000000u);
  EXPECT_EQ(dc.PixelAt(80, 5), 0xFFFFFFu) << "from the inner top on";
  pan.PanToPoint(&dc, CPoint(150, 50), nullptr, &low, &high, nullptr, nullptr);
  EXPECT_EQ(dc.PixelAt(80, 50), 0xFFFFFFu) << "the old markers are erased";
  EXPECT_EQ(dc.PixelAt(130, 50), 0x000000u);
  pan.PanEnd(&dc);
  // Comparing the whole bitmap also catches marker pixels left anywhere outside the sampled
  // points.
  EXPECT_EQ(dc.Pixels(), blank);
}
