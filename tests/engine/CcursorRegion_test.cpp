/*
 * Checks the conversions of a single cursor region between pixels and data values, along with its
 * style bits and hit tests. Values map linearly over the inner rectangle, with y growing upwards,
 * and are clamped at its edges. In a skewed region columns lean right with height above the bottom
 * row, so the x of a pixel also depends on its row.
 */
#include "engine/CcursorRegion.h"

#include <gtest/gtest.h>

namespace {

// Inner (10, 10, 110, 60) showing x 0..100 and y 0..1000.
CcursorRegion Region(double skew, double yScale = 1.0, const CFilter* filter = nullptr, int trace = -1) {
  return CcursorRegion(CURSOR_TIME, CURSOR_INTENSITY, RECT{0, 0, 120, 70}, RECT{10, 10, 110, 60}, 0.0, 100.0, 0.0,
                       1000.0, skew, TRACE_ORDINARY, yScale, filter, trace);
}

}  // namespace

TEST(CcursorRegion, XValueIncludingSkew) {
  struct Case {
    double skew;
    int x, y;
    double value;
  };
  // Without skew x 60 is 60 - 10 = 50. With skew the lean is taken off first: 70 - 11 - 10 = 49 at
  // row 40, and 70 - 28 - 10 = 32 at the top.
  const Case cases[] = {
      {0.0, 60, 30, 50.0}, {0.0, 5, 30, 0.0},   {0.0, 200, 30, 100.0}, {0.0, 10, 30, 0.0}, {0.0, 110, 30, 100.0},
      // 30 degrees: at y = 40 the line leans trunc(20 x tan 30) = 11 pixels.
      {30.0, 70, 40, 49.0},
      // Above the top the lean stops growing: trunc(50 x tan 30) = 28.
      {30.0, 70, 0, 32.0},
      // At and below the bottom row nothing leans.
      {30.0, 70, 60, 60.0}, {30.0, 70, 90, 60.0},
  };
  for (const auto& c : cases) {
    CursorInputType type = CURSOR_NONE;
    EXPECT_DOUBLE_EQ(Region(c.skew).XValue(c.x, c.y, &type), c.value) << c.skew << " " << c.x << "," << c.y;
    EXPECT_EQ(type, CURSOR_TIME);
  }
}

TEST(CcursorRegion, YValueAndPixelsOfValues) {
  const CcursorRegion r = Region(30.0, 2.0);
  struct YCase {
    int y;
    double value;
  };
  // Fifty rows cover 1000 units, so row 20 is 40 rows up and gives 800. The scale of 2 is only
  // handed back beside the value, not multiplied in.
  for (const YCase c : {YCase{35, 500.0}, {10, 1000.0}, {0, 1000.0}, {60, 0.0}, {100, 0.0}, {20, 800.0}}) {
    double scale = 0.0;
    CursorInputType type = CURSOR_NONE;
    EXPECT_DOUBLE_EQ(r.YValue(c.y, &type, &scale), c.value) << c.y;
    EXPECT_EQ(type, CURSOR_INTENSITY);
    EXPECT_EQ(scale, 2.0);
  }
  struct AtCase {
    double v;
    int pixel;
  };
  // Clamped to the inner rectangle; skew is not applied; truncated toward zero.
  for (const AtCase c : {AtCase{25.0, 35}, {-5.0, 10}, {0.0, 10}, {100.0, 110}, {150.0, 110}, {33.3, 43}})
    EXPECT_EQ(r.XAtValue(c.v), c.pixel) << c.v;
  // The final pixel is truncated, not the offset: 250 is 12.5 rows up, 60 - 12.5 = 47.5, which
  // gives 47.
  for (const AtCase c : {AtCase{500.0, 35}, {250.0, 47}, {25.0, 58}, {1000.0, 10}, {2000.0, 10}, {0.0, 60}, {-1.0, 60}})
    EXPECT_EQ(r.YAtValue(c.v), c.pixel) << c.v;
}

TEST(CcursorRegion, AxesWithoutValuesAndDragSources) {
  CcursorRegion none(CURSOR_NONE, CURSOR_NONE, RECT{0, 0, 10, 10}, RECT{0, 0, 10, 10}, 3.0, 9.0, 4.0, 8.0, 0.0,
                     TRACE_IONMAP, 5.0, nullptr, 2);
  CursorInputType type = CURSOR_MASS;
  double scale = -1.0;
  // An axis without values returns its low bound for every pixel asked here, and still reports its
  // type.
  EXPECT_EQ(none.XValue(7, 7, &type), 3.0);
  EXPECT_EQ(type, CURSOR_NONE);
  EXPECT_EQ(none.YValue(7, &type, &scale), 4.0);
  EXPECT_EQ(scale, -1.0) << "no scale for an axis without values";
  EXPECT_EQ(none.Style(), CcursorRegion::HAS_TRACE);
  EXPECT_EQ(none.GetTraceType(), TRACE_IONMAP);

  CFilter filter;
  filter.SetPolarity(POLARITY_POSITIVE);
  const CcursorRegion row(RECT{0, 0, 50, 10}, &filter, 7);
  EXPECT_EQ(row.Style(), CcursorRegion::DRAG_SOURCE | CcursorRegion::HAS_FILTER);
  EXPECT_EQ(row.GetTraceIndex(), -1) << "a text row's trace index is not used";
  CFilter back;
  EXPECT_EQ(row.GetFilter(&back), CcursorRegion::HAS_FILTER);
  EXPECT_TRUE(back == filter);
  // A trace index of -1 and a null filter set no bits, which leaves only the two axes.
  EXPECT_EQ(Region(0.0).Style(), CcursorRegion::HAS_X | CcursorRegion::HAS_Y);
  EXPECT_EQ(Region(0.0).GetFilter(&back), 0u);
}

TEST(CcursorRegion, WithinClashAndRestrain) {
  const CcursorRegion a(RECT{0, 0, 100, 50}, nullptr, -1);
  EXPECT_TRUE(a.Within(0, 0));
  // Within counts the far edges while Clash ignores shared ones, so two touching regions can
  // coexist and both contain the pixels of their common edge.
  EXPECT_TRUE(a.Within(CPoint(100, 50)));
  EXPECT_FALSE(a.Within(101, 50));
  const CcursorRegion touching(RECT{100, 0, 200, 50}, nullptr, -1);
  const CcursorRegion overlapping(RECT{99, 0, 200, 50}, nullptr, -1);
  EXPECT_FALSE(a.Clash(&touching));
  EXPECT_TRUE(a.Clash(&overlapping));

  CPoint p(-5, 80);
  a.Restrain(p);
  EXPECT_EQ(p, CPoint(0, 50));
  // Skewed by 30 degrees: at y = 40 the inner edges lean 11 pixels right.
  const CcursorRegion r = Region(30.0);
  p = CPoint(0, 40);
  r.RestrainInner(p);
  EXPECT_EQ(p, CPoint(21, 40));
  // The row is clamped to 10 and the lean is that of the top row, trunc(50 x tan 30) = 28. The
  // right edge there is 110 + 28 = 138.
  p = CPoint(500, 0);
  r.RestrainInner(p);
  EXPECT_EQ(p, CPoint(110 + 28, 10));
  EXPECT_TRUE(r.WithinDataValues(100.0, 0.0));
  EXPECT_FALSE(r.WithinDataValues(100.5, 0.0));
}
