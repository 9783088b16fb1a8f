/*
 * Checks the rubber-band selection that a drag draws over a region, from Start through Move to
 * End. Start fixes the region, the first point and the style; Move replaces the figure; End erases
 * it and returns the final style with its two points. Tests of styles and points use a metafile,
 * which records calls, while tests of erasing use a raster whose pixels can be compared with a
 * snapshot. Peak styles also need a trace, from which the nearest peaks are taken.
 */
#include "engine/CcursorPick.h"

#include <gtest/gtest.h>

#include "engine/Cchro.h"
#include "engine/CcursorRegion.h"
#include "platform/afx/CMetaFileDC.h"
#include "platform/afx/CRasterDC.h"

namespace {

// A graph region: inner (10, 10) to (200, 200) inside outer (0, 0, 300, 300),
// x 0 to 190, y 0 to 1900, with the given skew.
CcursorRegion Graph(double skew = 0.0) {
  return CcursorRegion(CURSOR_TIME, CURSOR_INTENSITY, RECT{0, 0, 300, 300}, RECT{10, 10, 200, 200}, 0.0, 190.0,
                       0.0, 1900.0, skew, TRACE_ORDINARY, 1.0, nullptr, -1);
}

struct Drag {
  CPoint from, to;
  double skew;
  int style;  // drawn by an automatic drag
};

// Draws a little of everything so that inverted pixels show.
void Background(CRasterDC& dc) {
  dc.FillSolidRect(40, 40, 120, 60, RGB(10, 120, 200));
  dc.MoveTo(0, 150);
  dc.LineTo(300, 150);
}

}  // namespace

TEST(CcursorPick, AutomaticStyleFollowsTheDragAndTheBoxThreshold) {
  // Without skew, a drag becomes a box only when it moves more than 15 pixels both ways, so 16 by
  // 16 is a box and 15 by 15 is not. Otherwise the longer direction decides, and a tie goes to y.
  // With skew, a vertical drag gives the leaning y range instead.
  const Drag drags[] = {
      {{50, 50}, {70, 60}, 0.0, CcursorPick::X_RANGE},
      {{50, 50}, {70, 70}, 0.0, CcursorPick::BOX},
      {{50, 50}, {60, 80}, 0.0, CcursorPick::Y_RANGE},
      {{50, 50}, {65, 65}, 0.0, CcursorPick::Y_RANGE},    // 15 both ways: not yet a box
      {{50, 50}, {66, 66}, 0.0, CcursorPick::BOX},
      {{220, 220}, {280, 280}, 0.0, CcursorPick::Y_RANGE},  // wholly outside the inner rectangle
      {{50, 50}, {90, 50}, 30.0, CcursorPick::X_RANGE},   // no vertical movement
      {{50, 50}, {50, 90}, 30.0, CcursorPick::SKEWED_Y_RANGE},
      {{50, 50}, {90, 60}, 30.0, CcursorPick::X_RANGE},
      {{50, 50}, {120, 120}, 30.0, CcursorPick::BOX},
  };
  for (const Drag& d : drags) {
    CcursorRegion region = Graph(d.skew);
    CMetaFileDC dc;
    ASSERT_TRUE(dc.Create());
    CcursorPick pick;
    pick.Start(&dc, &region, d.from, CcursorPick::AUTOMATIC);
    pick.Move(&dc, d.to);
    CPoint start, end;
    EXPECT_EQ(pick.End(&dc, &start, &end), d.style) << d.to.x << "," << d.to.y << " skew " << d.skew;
  }
}

TEST(CcursorPick, EndGivesThePointsOfTheFigure) {
  CcursorRegion region = Graph();
  CMetaFileDC dc;
  ASSERT_TRUE(dc.Create());
  CcursorPick pick;
  // Negative points show that End writes nothing when no drag is in progress.
  CPoint start(-1, -1), end(-1, -1);
  EXPECT_EQ(pick.End(&dc, &start, &end), 0) << "not started";
  EXPECT_EQ(start, CPoint(-1, -1));

  pick.Start(&dc, &region, CPoint(50, 50), CcursorPick::AUTOMATIC);
  pick.Move(&dc, CPoint(90, 60));
  EXPECT_EQ(pick.End(&dc, &start, &end), CcursorPick::X_RANGE);
  EXPECT_EQ(start, CPoint(50, 50));
  EXPECT_EQ(end, CPoint(90, 50)) << "automatic: the end takes the start's row";

  pick.Start(&dc, &region, CPoint(50, 50), CcursorPick::X_RANGE);
  pick.Move(&dc, CPoint(90, 60));
  pick.End(&dc, &start, &end);
  EXPECT_EQ(start, CPoint(50, 60)) << "requested: the start takes the current row";
  EXPECT_EQ(end, CPoint(90, 60));

  // Column 500 is held at the outer edge, 300. The line then runs over the inner rows only, from
  // the bottom at 200 to the top at 10, whatever row the pointer is on.
  pick.Start(&dc, &region, CPoint(50, 50), CcursorPick::X_VALUE);
  pick.Move(&dc, CPoint(500, 80));  // kept in the outer rectangle
  EXPECT_EQ(pick.End(&dc, &start, &end), CcursorPick::X_VALUE);
  EXPECT_EQ(start, CPoint(300, 200));
  EXPECT_EQ(end, CPoint(300, 10));

  CcursorRegion skewed = Graph(45.0);
  pick.Start(&dc, &skewed, CPoint(50, 50), CcursorPick::AUTOMATIC);
  pick.Move(&dc, CPoint(50, 90));
  EXPECT_EQ(pick.End(&dc, &start, &end), CcursorPick::SKEWED_Y_RANGE);
  // The tangent of 45 degrees comes out just under 1 in floating point, so 40 times it truncates
  // to 39 rather than 40, and the end column is 11.
  EXPECT_EQ(end, CPoint(50 - 39, 90)) << "the end leans with the region: -trunc(40 x tan 45)";
}

TEST(CcursorPick, MovesOnATextRowDrawNothing) {
  CcursorRegion row(RECT{0, 0, 300, 20}, nullptr, -1);
  CMetaFileDC dc;
  ASSERT_TRUE(dc.Create());
  CcursorPick pick;
  pick.Start(&dc, &row, CPoint(10, 10), CcursorPick::AUTOMATIC);
  // Counted after Start, so only what Move adds is compared.
  const size_t drawn = dc.Records().size();
  pick.Move(&dc, CPoint(100, 12));
  EXPECT_EQ(dc.Records().size(), drawn);
}

TEST(CcursorPick, EveryFigureDrawnTwiceLeavesTheScreenAsItWas) {
  const CcursorPick::Style styles[] = {CcursorPick::AUTOMATIC, CcursorPick::X_RANGE, CcursorPick::Y_RANGE,
                                       CcursorPick::BOX, CcursorPick::REGION_OUTLINE, CcursorPick::X_VALUE,
                                       CcursorPick::Y_VALUE, CcursorPick::CONSTANT_DIFFERENCE};
  // Both skews are needed because a leaning figure takes different points, and erasing works only
  // if exactly the same points are drawn again.
  for (double skew : {0.0, 20.0}) {
    for (CcursorPick::Style style : styles) {
      CcursorRegion region = Graph(skew);
      CRasterDC screen(300, 300);
      Background(screen);
      const std::vector<uint32_t> before = screen.Pixels();
      CcursorPick pick;
      pick.Start(&screen, &region, CPoint(60, 60), style);
      pick.Move(&screen, CPoint(130, 120));
      EXPECT_NE(screen.Pixels(), before) << "style " << style << " shows";
      // End accepts null for both points and still removes the figure.
      pick.End(&screen, nullptr, nullptr);
      EXPECT_EQ(screen.Pixels(), before) << "style " << style << " skew " << skew;
      // The drawing mode must be put back as well, or later drawing on this device context would
      // combine with the screen instead of replacing it.
      EXPECT_EQ(screen.GetROP2(), R2_COPYPEN);
    }
  }
}

TEST(CcursorPick, PeakFiguresRunBetweenTheNearestPeaks) {
  // Peaks at x 20, 60 and 100: pixels 30, 70 and 110 of the region.
  _vx_data_peak peaks[3] = {};
  // One x unit is one pixel, and ten y units are one row counted up from 200. The apexes therefore
  // lie at rows 200 - 50 = 150, 200 - 150 = 50 and 200 - 100 = 100.
  const double at[3][2] = {{20.0, 500.0}, {60.0, 1500.0}, {100.0, 1000.0}};
  for (int i = 0; i < 3; ++i) {
    peaks[i].position = at[i][0];
    peaks[i].intensity = at[i][1];
  }
  Cchro trace;
  trace.SetPeaks(peaks, 3, nullptr, 0, nullptr);
  CcursorRegion region = Graph();
  CcursorPick pick;
  double x = 62.0;
  EXPECT_EQ(pick.TraceY(&x), 0.0) << "no trace yet";
  for (CcursorPick::Style style : {CcursorPick::PEAK_PICK, CcursorPick::PEAK_TO_PEAK}) {
    CRasterDC screen(300, 300);
    Background(screen);
    const std::vector<uint32_t> before = screen.Pixels();
    // The start column 33 is nearest the peak at pixel 30, and the move to 75 is nearest the one
    // at 70. The pointer rows play no part in which peak is chosen here.
    pick.Start(&screen, &region, &trace, CPoint(33, 180), CPoint(33, 180), style, Csymbol::circle);
    pick.Move(&screen, CPoint(75, 120));
    // From the start's apex (30, 150) to the picked peak (70, 50).
    EXPECT_NE(screen.PixelAt(30, 151), before[151 * 300 + 30]);
    EXPECT_NE(screen.PixelAt(70, 80), before[80 * 300 + 70]);
    EXPECT_EQ(pick.End(&screen, nullptr, nullptr), style);
    EXPECT_EQ(screen.Pixels(), before);
  }
  // The trace stays set after End. x 62 is nearest the peak at 60, whose intensity is 1500.
  EXPECT_EQ(pick.TraceY(&x), 1500.0);
}
