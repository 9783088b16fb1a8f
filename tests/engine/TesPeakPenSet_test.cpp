/*
 * Tests the choice of pen while a trace is drawn through coloured peak regions. Prepare takes the
 * DC, the region list and the caller's pen, completes missing region ends in place and returns
 * whether colouring can go ahead. SelectForPosition then picks a region's pen or the caller's for
 * each record, which the tests read from the state of the last metafile record.
 */
#include "engine/TesPeakPenSet.h"

#include <gtest/gtest.h>

#include "platform/afx/CMetaFileDC.h"

namespace {

stTesPeakInfo Region(double start, double apex, double end, int colour) {
  stTesPeakInfo r{};
  r.startPosition = start;
  r.apexPosition = apex;
  r.endPosition = end;
  r.colorIndex = colour;
  return r;
}

_vx_data_peak At(double position) { return _vx_data_peak{1.0, position, 0.0f, 0, 0, {}}; }

COLORREF PenColour(const CMetaFileDC& dc) { return dc.Records().back().state.pen.lopnColor; }

}  // namespace

TEST(TesPeakPenSet, FillsMissingEndsAndColoursOnlyStrictlyInsideARegion) {
  // The entry with all positions 0 ends the list and is not counted, hence two regions.
  stTesPeakInfo regions[] = {Region(0.0, 500.0, 0.0, 2), Region(600.0, 610.0, 620.0, 20), Region(0.0, 0.0, 0.0, 0)};
  COLORREF colours[16];
  for (COLORREF& c : colours) c = TesPeakPenSet::kBuiltInPen;
  colours[2] = RGB(255, 0, 0);
  CMetaFileDC dc;
  dc.Create();
  CPen caller(PS_SOLID, 0, RGB(1, 2, 3));
  dc.SelectObject(&caller);

  TesPeakPenSet pens(colours);
  ASSERT_EQ(pens.Prepare(&dc, regions, 0.0, &caller), 1) << "a width of 0 keeps 10.0";
  EXPECT_EQ(pens.RegionCount(), 2);
  // Both ends of the first region were 0, so they are set half of the width 10.0 to either side of
  // the apex: 500 - 5 and 500 + 5.
  EXPECT_EQ(regions[0].startPosition, 495.0);
  EXPECT_EQ(regions[0].endPosition, 505.0);
  EXPECT_EQ(regions[1].startPosition, 600.0) << "a known end stays";

  struct Case {
    double position;
    COLORREF pen;
  };
  // Colour index 20 is beyond the 16 colours, so even a position inside that region keeps the
  // caller's pen.
  const Case walk[] = {
      {400.0, RGB(1, 2, 3)}, {495.0, RGB(1, 2, 3)} /* on the start */, {500.0, RGB(255, 0, 0)},
      {504.9, RGB(255, 0, 0)}, {505.0, RGB(1, 2, 3)} /* on the end */, {610.0, RGB(1, 2, 3)} /* index 20 */,
  };
  for (const Case& c : walk) {
    const _vx_data_peak r = At(c.position);
    pens.SelectForPosition(&r);
    EXPECT_EQ(PenColour(dc), c.pen) << "at " << c.position;
  }
}

TEST(TesPeakPenSet, BuiltInPensFollowTheRampAndPrepareNeedsAllThree) {
  COLORREF colours[16];
  for (int i = 0; i < 16; ++i) colours[i] = RGB(9, 9, 9);
  colours[3] = TesPeakPenSet::kBuiltInPen;
  stTesPeakInfo regions[] = {Region(1.0, 2.0, 3.0, 3), Region(0.0, 0.0, 0.0, 0)};
  TesPeakPenSet pens(colours);
  // The pens can be read although Prepare returned 0. Only entry 3 holds the built-in marker and
  // gets a ramp colour; entry 4 keeps its own.
  EXPECT_EQ(pens.Prepare(nullptr, regions, 10.0, nullptr), 0) << "no regions without a DC and a pen";
  LOGPEN lp{};
  pens.Pen(3).GetLogPen(&lp);
  EXPECT_EQ(lp.lopnColor, RGB(45, 210, 173));
  pens.Pen(4).GetLogPen(&lp);
  EXPECT_EQ(lp.lopnColor, RGB(9, 9, 9));
}
