/*
 * Checks the marker that follows the pointer over a graph region, run against a raster screen
 * whose pixels can be compared. Update finds the region, erases the old figure, draws the new one
 * and converts the pointer to data values; Clear erases by drawing the same figure again. The
 * fixture's region list, screen and pixel snapshot are shared by the helpers, so a test adds its
 * region and paints the background before its first Update.
 */
#include "engine/CcrossHair.h"

#include <gtest/gtest.h>

#include "engine/CcursorInput.h"
#include "platform/afx/CRasterDC.h"

namespace {

// A view with one graph region: inner (20, 20) to (220, 170), x 0 to 200,
// y 0 to 150, of the given trace type and skew.
class CrossHair : public ::testing::Test {
protected:
  void Add(TraceType type, double skew) {
    CFilter filter;
    input.Add(new CcursorRegion(CURSOR_MASS, CURSOR_INTENSITY, RECT{10, 10, 230, 180}, RECT{20, 20, 220, 170}, 0.0,
                                200.0, 0.0, 150.0, skew, type, 1.0, &filter, 0));
  }
  void Background() {
    // A coloured patch gives the figures more than plain white to cross. The snapshot must be
    // taken before any figure is drawn, because later comparisons use it as the clean state.
    screen.FillSolidRect(50, 50, 100, 60, RGB(200, 30, 30));
    before = screen.Pixels();
  }
  CRasterDC screen{260, 200};
  CcursorInput input;
  std::vector<uint32_t> before;
};

}  // namespace

TEST_F(CrossHair, EveryFigureDrawnTwiceLeavesTheScreenAndTheFlagAsTheyWere) {
  const MARKER_STYLE styles[] = {MARKER_CROSSHAIR,   MARKER_VERTICAL,    MARKER_VERTICAL_SPAN,
                                 MARKER_HORIZONTAL_SPAN, MARKER_TICKED_BOX, MARKER_BOX};
  for (TraceType type : {TRACE_ORDINARY, TRACE_IONMAP}) {
    input.Clear();
    Add(type, type == TRACE_IONMAP ? 0.0 : 15.0);
    Background();
    for (MARKER_STYLE style : styles) {
      CcrossHair hair;
      hair.SetMarkerStyle(style);
      CPoint p(120, 90);
      // The six output pointers may be null when the caller wants only the figure.
      EXPECT_EQ(hair.Update(&screen, input, p, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), 1);
      EXPECT_NE(screen.Pixels(), before) << "style " << style << " shows";
      hair.Clear(&screen);
      EXPECT_EQ(hair.Drawn(), 0);
      EXPECT_EQ(screen.Pixels(), before) << "style " << style << " type " << type;
    }
  }
}

TEST_F(CrossHair, FollowsThePointerAndGivesItsDataValues) {
  Add(TRACE_ORDINARY, 0.0);
  Background();
  CcrossHair hair(6);
  CPoint p(120, 95);
  double x = -1, y = -1;
  CursorInputType xType = CURSOR_NONE, yType = CURSOR_NONE;
  int filterValid = 0;
  CFilter filter;
  EXPECT_EQ(hair.Update(&screen, input, p, &x, &y, &xType, &yType, &filterValid, &filter), 1);
  // The inner rectangle maps one pixel to one unit: x is 120 - 20 = 100, and y counts up from the
  // bottom, 170 - 95 = 75.
  EXPECT_DOUBLE_EQ(x, 100.0);
  EXPECT_DOUBLE_EQ(y, 75.0);
  EXPECT_EQ(xType, CURSOR_MASS);
  EXPECT_EQ(yType, CURSOR_INTENSITY);
  EXPECT_EQ(filterValid, 1);
  EXPECT_EQ(hair.GetTopPoint(), CPoint(120, 20));
  EXPECT_EQ(hair.GetBottomPoint(), CPoint(120, 170));
  // The arm length of 6 from the constructor puts the left end at 120 - 6 = 114.
  EXPECT_EQ(hair.GetleftPoint(), CPoint(114, 95));

  // Moving: the old figure goes, the new one shows.
  CPoint q(60, 40);
  hair.Update(&screen, input, q, &x, &y, nullptr, nullptr, nullptr, nullptr);
  EXPECT_DOUBLE_EQ(x, 40.0);
  // Outside the data rectangle (inside the region): erased, values kept.
  CPoint outside(15, 40);
  EXPECT_EQ(hair.Update(&screen, input, outside, &x, &y, nullptr, nullptr, nullptr, nullptr), 0);
  EXPECT_DOUBLE_EQ(x, 40.0);
  EXPECT_EQ(screen.Pixels(), before);

  // A repaint removes the figure: ReDraw shows it again, Reset forgets it.
  hair.Update(&screen, input, p, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  // The fresh raster stands for a repainted window. ReDraw does not erase first, as the old figure
  // is already gone there.
  CRasterDC repainted(260, 200);
  hair.ReDraw(&repainted);
  EXPECT_EQ(hair.Drawn(), 1);
  EXPECT_NE(repainted.PixelAt(120, 30), 0xFFFFFFu);
  // After Reset the object no longer knows of a figure, so Clear draws nothing and the one still
  // on the first screen stays.
  hair.Reset();
  hair.Clear(&screen);  // nothing to erase any more
  EXPECT_NE(screen.Pixels(), before);
}

TEST_F(CrossHair, ShowsValuesFromALinkedCell) {
  Add(TRACE_ORDINARY, 0.0);
  Background();
  CcrossHair hair;
  // A value works backwards to a pixel: x 100 lands on column 20 + 100 = 120, and y 75 on row 170
  // - 75 = 95. The marker style is switched to a line across the inner rectangle to suit the axis.
  EXPECT_EQ(hair.Update(&screen, input, 100.0, TRACE_ORDINARY, CcursorPick::X_VALUE), 1);
  EXPECT_EQ(hair.GetMarkerStyle(), MARKER_VERTICAL_SPAN);
  EXPECT_EQ(hair.GetTopPoint(), CPoint(120, 20));
  EXPECT_EQ(hair.GetBottomPoint(), CPoint(120, 170));
  EXPECT_EQ(hair.Update(&screen, input, 75.0, TRACE_ORDINARY, CcursorPick::Y_VALUE), 1);
  EXPECT_EQ(hair.GetMarkerStyle(), MARKER_HORIZONTAL_SPAN);
  EXPECT_EQ(hair.GetleftPoint(), CPoint(20, 95));
  // x 500 is beyond the region's 0 to 200, so the call fails but still erases the previous line.
  EXPECT_EQ(hair.Update(&screen, input, 500.0, TRACE_ORDINARY, CcursorPick::X_VALUE), 0) << "no region shows it";
  EXPECT_EQ(screen.Pixels(), before);
  EXPECT_EQ(hair.Update(&screen, input, 100.0, TRACE_IONMAP, CcursorPick::X_VALUE), 0) << "another trace type";
}
