/*
 * Checks the shading between a peak's trace and its baseline, once by looking at pixels on a
 * raster DC and otherwise by looking at the calls a metafile DC recorded. The same synthetic peak
 * serves all the tests; its dip below the baseline gives both fill directions something to shade.
 * The recorded calls also show that clip and brush are put back for the caller.
 */
#include "engine/DetectedPeakFill.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/afx/CMetaFileDC.h"
#include "platform/afx/CRasterDC.h"
#include "support/RecordedCalls.h"

namespace {

constexpr uint32_t kGrey = 0xC0C0C0;
constexpr uint32_t kWhite = 0xFFFFFF;

// A peak from 10 to 90 rising to 80 at 50 over a baseline at 20, dipping to
// 10 (below the baseline) from 25 to 35.  One record per pixel (x scale 1,
// y scale -1 on a 100 x 100 plot).
std::vector<_vx_data_peak> PeakWithDip() {
  // Positions start at 10 and go up by 1, so the record at index i lies at x = 10 + i; the tests
  // pick records by that rule.
  std::vector<_vx_data_peak> r;
  for (int x = 10; x <= 90; ++x) {
    double y = x <= 50 ? 20.0 + 60.0 * (x - 10) / 40.0 : 80.0 - 60.0 * (x - 50) / 40.0;
    if (x >= 25 && x <= 35) y = 10.0;
    r.push_back(_vx_data_peak{y, double(x), 0.0f, 0, 0, {}});
  }
  return r;
}

}  // namespace

TEST(DetectedPeakFill, ShadesOnlyTheFillSide) {
  const auto r = PeakWithDip();
  struct Case {
    eFillDirection direction;
    uint32_t atApex, inDip;
  };
  const Case cases[] = {{eFillAbove, kGrey, kWhite}, {eFillBelow, kWhite, kGrey}};
  for (const Case& c : cases) {
    CRasterDC dc(100, 100);
    FillDetectedPeak(&dc, &r.front(), &r.back(), 20.0, 20.0, 0.0, 100.0, nullptr, 0.0, 100.0,
                     CRect(0, 0, 100, 100), c.direction);
    // Rows count down from 100, so row 50 is about intensity 50, between the baseline at 20 and
    // the apex at 80. Row 85 is about 15, between the dip's 10 and the baseline.
    EXPECT_EQ(dc.PixelAt(50, 50), c.atApex) << "direction " << c.direction;
    EXPECT_EQ(dc.PixelAt(30, 85), c.inDip) << "direction " << c.direction;
    EXPECT_EQ(dc.PixelAt(50, 90), kWhite) << "below the baseline under the apex";
    EXPECT_EQ(dc.PixelAt(5, 50), kWhite) << "before the peak";
  }
}

TEST(DetectedPeakFill, ClipsToThePlotWidenedByTwoAndRestoresTheDC) {
  const auto r = PeakWithDip();
  CMetaFileDC dc;
  dc.Create();
  dc.IntersectClipRect(0, 0, 500, 500);
  FillDetectedPeak(&dc, &r.front(), &r.back(), 20.0, 20.0, 20.0, 100.0, nullptr, 0.0, 100.0,
                   CRect(20, 0, 100, 100), eFillAbove);
  const auto clips = recorded::Of(dc, gdi::RecordOp::IntersectClipRect);
  // The first clip is the caller's own, the second the fill's: the plot's left edge 20 less 2, and
  // its bottom 100 plus 2.
  ASSERT_EQ(clips.size(), 2u);
  EXPECT_EQ(clips[1]->rect.left, 18);
  EXPECT_EQ(clips[1]->rect.bottom, 102);
  ASSERT_EQ(recorded::Of(dc, gdi::RecordOp::FillPath).size(), 1u);
  const gdi::DcState& after = dc.Records().back().state;
  EXPECT_TRUE(after.hasClip);
  EXPECT_EQ(after.clip.right, 500) << "the caller's clip is back";
  EXPECT_EQ(after.brush.lbColor, RGB(255, 255, 255)) << "and its brush";
}

TEST(DetectedPeakFill, EndsInTheSameOrNeighbouringColumnsShadeNothing) {
  const auto r = PeakWithDip();
  CMetaFileDC dc;
  dc.Create();
  // Indexes 10 and 11 are columns 20 and 21, with no column between them to shade.
  FillDetectedPeak(&dc, &r[10], &r[11], 20.0, 20.0, 0.0, 100.0, nullptr, 0.0, 100.0, CRect(0, 0, 100, 100),
                   eFillAbove);
  // Here the end comes before the start: column 80 back to column 15.
  FillDetectedPeak(&dc, &r[70], &r[5], 20.0, 20.0, 0.0, 100.0, nullptr, 0.0, 100.0, CRect(0, 0, 100, 100),
                   eFillAbove);
  EXPECT_TRUE(recorded::Of(dc, gdi::RecordOp::FillPath).empty());
}
