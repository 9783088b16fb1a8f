/*
 * Checks the list of cursor regions that turns pointer positions and data values into regions, and
 * pairs of points into data ranges. The list owns what is added: a new region deletes those it
 * overlaps, and a lock makes it refuse both additions and clearing. Lookups by point test the
 * newest region first and filter by style bits, while lookups by value match trace type and axis
 * range. ConvertRange builds on the point lookup and needs both ends to agree on one graph.
 */
#include "engine/CcursorInput.h"

#include <gtest/gtest.h>

namespace {

CcursorRegion* Graph(RECT outer, double xLow, double xHigh, double yLow, double yHigh, double yScale = 1.0,
                     const CFilter* filter = nullptr, int trace = -1, TraceType type = TRACE_ORDINARY) {
  // Outer and inner rectangles are the same here, so the whole region shows data and has no
  // margin.
  return new CcursorRegion(CURSOR_TIME, CURSOR_INTENSITY, outer, outer, xLow, xHigh, yLow, yHigh, 0.0, type,
                           yScale, filter, trace);
}

CFilter Positive() {
  CFilter f;
  f.SetPolarity(POLARITY_POSITIVE);
  return f;
}

}  // namespace

TEST(CcursorInput, AddReplacesClashingRegionsAndFindPrefersTheNewest) {
  CcursorInput input;
  CcursorRegion* a = Graph(RECT{0, 0, 100, 50}, 0, 1, 0, 1);
  input.Add(a);
  input.Add(Graph(RECT{100, 0, 200, 50}, 0, 1, 0, 1));  // touches only
  // A mask of all ones accepts a region that has at least one style bit, so the lookup depends on
  // position alone.
  EXPECT_EQ(input.Find(0, 0, static_cast<DWORD>(-1)), a);
  EXPECT_NE(input.Find(100, 0, static_cast<DWORD>(-1)), a) << "the newer region holds the shared edge";
  EXPECT_EQ(input.Find(50, 25, CcursorRegion::HAS_X | CcursorRegion::HAS_Y), a);
  EXPECT_EQ(input.Find(50, 25, CcursorRegion::DRAG_SOURCE), nullptr);
  // Starting at 99 overlaps the first region by one pixel column and also covers the second, so
  // both go. The pointer a must not be followed after this.
  input.Add(Graph(RECT{99, 0, 200, 50}, 0, 1, 0, 1));
  EXPECT_EQ(input.Find(CPoint(10, 10), static_cast<DWORD>(-1)), nullptr) << "the clashing region was deleted";

  input.Lock();
  // Ownership passes even when the list is locked, so the caller must not use or delete the region
  // after Add.
  input.Add(Graph(RECT{0, 0, 50, 50}, 0, 1, 0, 1));  // deleted at once
  input.Clear();
  EXPECT_EQ(input.Find(10, 10, static_cast<DWORD>(-1)), nullptr);
  EXPECT_NE(input.Find(150, 10, static_cast<DWORD>(-1)), nullptr) << "locked: nothing cleared";
  input.Unlock();
  // Clearing by rectangle removes a region only if the two overlap; the small rectangle further
  // down takes out the whole region, not just the covered part.
  RECT elsewhere{300, 0, 400, 50};
  input.Clear(elsewhere);
  EXPECT_NE(input.Find(150, 10, static_cast<DWORD>(-1)), nullptr);
  RECT over{150, 0, 160, 10};
  input.Clear(over);
  EXPECT_EQ(input.Find(150, 10, static_cast<DWORD>(-1)), nullptr);
}

TEST(CcursorInput, FindByValue) {
  CcursorInput input;
  CcursorRegion* map = Graph(RECT{0, 0, 10, 10}, 100, 200, 50, 150, 1.0, nullptr, -1, TRACE_IONMAP);
  input.Add(map);
  CcursorRegion* trace = Graph(RECT{20, 0, 30, 10}, 0, 10, 0, 1000);
  input.Add(trace);
  struct Case {
    double value;
    CcursorPick::Style style;
    TraceType type;
    const CcursorRegion* found;
  };
  // Both range ends count as inside: 10 is found and 11 is not. BOX names no single axis value, so
  // it finds nothing even for a number the map contains.
  const Case cases[] = {
      {5, CcursorPick::X_VALUE, TRACE_ORDINARY, trace},  {10, CcursorPick::X_VALUE, TRACE_ORDINARY, trace},
      {11, CcursorPick::X_VALUE, TRACE_ORDINARY, nullptr}, {150, CcursorPick::X_VALUE, TRACE_IONMAP, map},
      {150, CcursorPick::Y_VALUE, TRACE_IONMAP, map},    {151, CcursorPick::Y_VALUE, TRACE_IONMAP, nullptr},
      // The line y = x - value meets x 100..200 by y 50..150 for value -50..150.
      {150, CcursorPick::CONSTANT_DIFFERENCE, TRACE_IONMAP, map},
      {-50, CcursorPick::CONSTANT_DIFFERENCE, TRACE_IONMAP, map},
      {151, CcursorPick::CONSTANT_DIFFERENCE, TRACE_IONMAP, nullptr},
      {150, CcursorPick::BOX, TRACE_IONMAP, nullptr},
  };
  for (const auto& c : cases) EXPECT_EQ(input.Find(c.value, c.style, c.type), c.found) << c.value << " " << c.style;
}

TEST(CcursorInput, ConvertRange) {
  const CFilter positive = Positive();
  CcursorInput input;
  // A graph: inner (10, 10, 110, 60), x 0..100, y 0..1000, y scale 2.
  input.Add(new CcursorRegion(CURSOR_TIME, CURSOR_INTENSITY, RECT{0, 0, 120, 70}, RECT{10, 10, 110, 60}, 0.0, 100.0,
                              0.0, 1000.0, 0.0, TRACE_ORDINARY, 2.0, &positive, 3));
  input.Add(Graph(RECT{200, 0, 300, 50}, 0, 10, 0, 10, 1.0, &positive, 4));  // a second graph
  input.Add(new CcursorRegion(RECT{0, 100, 300, 110}, &positive, -1));      // a text row
  input.Add(new CcursorRegion(RECT{0, 120, 300, 130}, nullptr, -1));        // a row without filter

  struct Case {
    CPoint p1, p2;
    int sort, absolute, requireStart, requireEnd;
    int ok;
    double x1, x2, y1, y2;
    int filterValid, trace;
  };
  // In the first graph a pixel is one x unit and 20 y units: (60, 35) gives x = 60 - 10 = 50 and y
  // = (60 - 35) x 20 = 500. Sorting swaps x to 25, 50 and leaves y, already ascending. Absolute
  // multiplies y by the scale, 500 x 2 = 1000. An end outside every region is clamped to the other
  // end's graph when it is not required, so (500, 500) becomes x 100, y 0.
  const Case cases[] = {
      {{60, 35}, {35, 20}, 0, 0, 1, 1, 1, 50, 25, 500, 800, 1, 3},
      {{60, 35}, {35, 20}, 1, 0, 1, 1, 1, 25, 50, 500, 800, 1, 3},
      {{60, 35}, {60, 35}, 0, 1, 1, 1, 1, 50, 50, 1000, 1000, 1, 3},
      // Between two graphs: refused.
      {{60, 35}, {250, 25}, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0},
      // From a text row into a graph: both regions convert.
      {{10, 105}, {60, 35}, 0, 0, 1, 1, 1, 0, 50, 0, 500, 1, 3},
      // Equal filters are handed back only when both ends carry one.
      {{10, 125}, {60, 35}, 0, 0, 1, 1, 1, 0, 50, 0, 500, 0, 3},
      // An end outside every region.
      {{60, 35}, {500, 500}, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0},
      {{60, 35}, {500, 500}, 0, 0, 1, 0, 1, 50, 100, 500, 0, 1, 3},
      {{500, 500}, {60, 35}, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0},
      {{500, 500}, {60, 35}, 0, 0, 0, 1, 1, 100, 50, 0, 500, 1, 3},
  };
  for (const auto& c : cases) {
    CursorInputType xType = CURSOR_NONE, yType = CURSOR_NONE;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    // Neither value is a valid result, so an output that was not written shows up in the checks
    // below.
    int filterValid = -1, trace = -7;
    CFilter filter;
    const int ok = input.ConvertRange(c.p1, c.p2, &xType, &x1, &x2, &yType, &y1, &y2, c.sort, c.absolute,
                                      &filterValid, &filter, &trace, c.requireStart, c.requireEnd);
    SCOPED_TRACE(testing::Message() << "(" << c.p1.x << "," << c.p1.y << ") to (" << c.p2.x << "," << c.p2.y << ")");
    ASSERT_EQ(ok, c.ok);
    // A refused range makes no promise about its outputs, so they are not compared.
    if (!ok) continue;
    EXPECT_DOUBLE_EQ(x1, c.x1);
    EXPECT_DOUBLE_EQ(x2, c.x2);
    EXPECT_DOUBLE_EQ(y1, c.y1);
    EXPECT_DOUBLE_EQ(y2, c.y2);
    EXPECT_EQ(filterValid, c.filterValid);
    if (filterValid) {
      EXPECT_TRUE(filter == positive);
    }
    EXPECT_EQ(trace, c.trace);
    EXPECT_EQ(xType, CURSOR_TIME);
    EXPECT_EQ(yType, CURSOR_INTENSITY);
  }
}
