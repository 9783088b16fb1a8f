#include "engine/ConnectedLine.h"

#include <gtest/gtest.h>

#include "engine/Ccollision.h"
#include "platform/afx/CMetaFileDC.h"
#include "support/RecordedCalls.h"

using recorded::Segment;

namespace {

const RECT kPlot{10, 10, 110, 110};

// Where each figure of the line starts.
std::vector<POINT> Moves(const CMetaFileDC& dc) { return recorded::FigureStarts(dc); }

}  // namespace

TEST(ConnectedLine, EntersOnTheLeftEdgeAndLeavesOnTheRight) {
  CMetaFileDC dc;
  dc.Create();
  Ccollision skyline(10, 110, 110);
  ConnectedLine line(&dc, kPlot, &skyline);
  line.Point(0, 60);     // left of the plot: pending
  line.Point(20, 40);    // enters at (10, trunc(60.5 - 10))
  line.Point(130, 20);   // beyond the right edge: cut back onto it
  line.Flush();
  const auto moves = Moves(dc);
  ASSERT_EQ(moves.size(), 1u) << "the move to the first point draws nothing";
  EXPECT_EQ(moves[0].x, 10);
  EXPECT_EQ(moves[0].y, 50);
  const std::vector<Segment> expected = {{10, 50, 20, 40}, {20, 40, 110, 24}};
  EXPECT_EQ(recorded::Strokes(dc), expected);
  EXPECT_EQ(recorded::Of(dc, gdi::RecordOp::Polyline).size(), 1u) << "one call for the whole line";
  EXPECT_EQ(dc.GetCurrentPosition(), CPoint(110, 24)) << "the pen stands where the line ends";
  EXPECT_EQ(line.LastX(), 110);
  EXPECT_EQ(line.PenDownCount(), 3);
  EXPECT_EQ(skyline.Above(10, 10), 39) << "the entry segment is in the skyline";
  EXPECT_EQ(skyline.Above(60, 60), 23);
}

TEST(ConnectedLine, SteepEntryMovesOntoTheBottomEdge) {
  CMetaFileDC dc;
  dc.Create();
  ConnectedLine line(&dc, kPlot, nullptr);
  line.Point(0, 300);
  line.Point(20, 0);  // the left-edge point (10, 150) lies below: moved along to y = bottom
  line.Flush();
  const auto moves = Moves(dc);
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0].x, 13);
  EXPECT_EQ(moves[0].y, 110);
}

// A first column of several records (a peak at the very start of the data)
// is as high in the skyline as it is drawn, whichever way its stroke runs.
TEST(ConnectedLine, TheFirstColumnIsInTheSkylineAtItsTop) {
  CMetaFileDC dc;
  dc.Create();
  Ccollision skyline(10, 110, 110);
  ConnectedLine line(&dc, kPlot, &skyline);
  line.Stroke(20, 100, 30, 30, 100);  // falls from its top back to the baseline
  line.Point(60, 100);
  EXPECT_EQ(skyline.Above(20, 20), 29);
}

TEST(ConnectedLine, ColumnsOfSeveralRecordsAreVerticalStrokes) {
  CMetaFileDC dc;
  dc.Create();
  Ccollision skyline(10, 110, 110);
  ConnectedLine line(&dc, kPlot, &skyline);
  line.Point(20, 40);
  line.Stroke(21, 50, 30, 70, 30);  // next column: straight into the stroke
  line.Stroke(25, 60, 20, 60, 20);  // a gap: first to the column's first record
  line.Flush();
  const std::vector<Segment> expected = {
      {20, 40, 21, 70}, {21, 70, 21, 30}, {21, 30, 25, 60}, {25, 60, 25, 60}, {25, 60, 25, 20}};
  EXPECT_EQ(recorded::Strokes(dc), expected);
  EXPECT_EQ(line.LastY(), 20);
  EXPECT_EQ(skyline.Above(20, 21), 29);
  EXPECT_EQ(skyline.Above(25, 25), 19);
}

// A line between two points above the plot (or both below) never comes into
// it: it enters on the left edge and leaves on the right edge where it
// crosses them, not at a point of the top or bottom edge found by going on
// along the line, which lies back inside the plot or far off it.
TEST(ConnectedLine, ALineWhollyAboveOrBelowThePlotStaysOutsideIt) {
  constexpr int far = -999999890;  // a row saturated far above the plot
  struct Case {
    POINT a, b;
    Segment drawn;
  };
  const Case cases[] = {
      {{80, 7}, {130, 0}, {80, 7, 110, 3}},        // leaving above, rising away
      {{80, 113}, {130, 120}, {80, 113, 110, 117}}, // leaving below, falling away
      {{80, far}, {130, far}, {80, far, 110, far + 1}},
      {{0, 0}, {20, 5}, {10, 3, 20, 5}},            // entering above
      {{0, 130}, {20, 114}, {10, 122, 20, 114}},    // entering below
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a.x << "," << c.a.y << " to " << c.b.x << "," << c.b.y);
    CMetaFileDC dc;
    dc.Create();
    Ccollision skyline(10, 110, 110);
    ConnectedLine line(&dc, kPlot, &skyline);
    line.Point(c.a.x, c.a.y);
    line.Point(c.b.x, c.b.y);
    line.Flush();
    const std::vector<Segment> expected = {c.drawn};
    EXPECT_EQ(recorded::Strokes(dc), expected);
  }
}
