/*
 * Checks how a chromatogram's connected line is drawn, by reading back what Draw sends to a device
 * context. Place gives the tests one common plot, where a record lands on pixel x + 10 and 110 -
 * intensity, so expected values can be worked out by hand. Strokes, fills and clip calls are read
 * from a recording metafile context; shading and the clip left on a screen are read from a raster
 * context.
 */
#include <gtest/gtest.h>

#include "engine/CMarker.h"
#include "engine/Cchro.h"
#include "engine/CmarkerList.h"
#include "platform/afx/CMetaFileDC.h"
#include "platform/afx/CRasterDC.h"
#include "support/PeakTraceFixture.h"
#include "support/RecordedCalls.h"

namespace {

// A chromatogram on the plot (10, 10)-(110, 110): x 0..100, intensity
// 0..100, one unit a pixel.
void Place(Cchro& c, const std::vector<_vx_data_peak>& r) {
  // The trace reads the caller's array, so the records must stay alive until the last Draw.
  c.SetPeaks(r.data(), static_cast<int>(r.size()), nullptr, 0, nullptr);
  c.SetRect(RECT{10, 10, 110, 110});
  c.SetRange(0.0, 100.0, 0.0, 0.0);
  c.SetScalingMode(Ctrace::FixedRange, 0.0, 100.0);
  c.SetColor(RGB(0, 0, 200));
}

std::vector<RECT> Clips(const CMetaFileDC& dc) {
  std::vector<RECT> out;
  for (const gdi::Record* r : recorded::Of(dc, gdi::RecordOp::IntersectClipRect)) out.push_back(r->rect);
  return out;
}

}  // namespace

// The first segment falls 20 pixels over 20, so 10 pixels in, on the left edge, y is 50 + 10 = 60.
// The last falls 60 over 70, so 50 pixels in y is 30 + 42.86 = 72.86, expected as 73.
TEST(CpeaksTraceConnected, TheLineEntersOnTheLeftEdgeAndLeavesOnTheRight) {
  const auto r = PeakRecords({{-10.0, 60.0}, {10.0, 40.0}, {50.0, 80.0}, {120.0, 20.0}, {130.0, 0.0}});
  Cchro c;
  Place(c, r);
  CMetaFileDC dc;
  dc.Create();
  c.Draw(&dc);
  const auto strokes = PenStrokes(dc);
  // From (0, 50) left of the plot toward (20, 70): on the left edge at y 60.
  const std::vector<PenStroke> expected = {
      {10, 60, 20, 70, RGB(0, 0, 200)},
      {20, 70, 60, 30, RGB(0, 0, 200)},
      {60, 30, 110, 73, RGB(0, 0, 200)},  // toward (130, 90): cut on the right edge
  };
  EXPECT_EQ(strokes, expected) << "the record after the first beyond the window is not walked";
}

TEST(CpeaksTraceConnected, ClipReachesABitBeyondThePlotAndTheCallersClipComesBack) {
  const auto r = PeakRecords({{10.0, 40.0}, {50.0, 80.0}});
  Cchro c;
  Place(c, r);
  {
    CRasterDC screen(200, 200);
    // This clip is wider than the plot: if Draw left its own behind, the box would end near 110
    // and not at 150.
    screen.IntersectClipRect(0, 0, 150, 150);
    c.Draw(&screen);
    RECT box{};
    screen.GetClipBox(&box);
    EXPECT_EQ(box.right, 150) << "the caller's clip stays";
  }
  {
    CRasterDC screen(200, 200);
    CMetaFileDC dc;
    ASSERT_TRUE(dc.CreateEnhanced(&screen, nullptr, nullptr, nullptr));
    c.Draw(&dc);
    const auto clips = Clips(dc);
    ASSERT_EQ(clips.size(), 1u);
    EXPECT_EQ(clips[0].left, 9) << "a 96 dpi metafile widens by max(1, trunc(0.02 x 96))";
    // The caller set no clip here, so the state after Draw must have none either.
    EXPECT_FALSE(dc.Records().back().state.hasClip);
  }
  {
    // The reference device decides the margin: 0.02 x 600 is 12 units here, where the 96 dpi
    // screen gave 1.
    CDC printer;
    ASSERT_TRUE(printer.CreateDC(L"WINSPOOL", L"PDF", nullptr, nullptr));
    CMetaFileDC dc;
    ASSERT_TRUE(dc.CreateEnhanced(&printer, nullptr, nullptr, nullptr));
    // Recorded before Draw, so this is clips[0] and the clip made by Draw is clips[1].
    dc.IntersectClipRect(0, 0, 500, 400);
    c.Draw(&dc);
    const auto clips = Clips(dc);
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_EQ(clips[1].left, 10 - 12) << "600 dpi: 12 logical units";
    EXPECT_EQ(clips[1].bottom, 110 + 12);
    const gdi::DcState& after = dc.Records().back().state;
    ASSERT_TRUE(after.hasClip);
    EXPECT_EQ(after.clip.right, 500) << "the caller's clip is restored, not removed";
  }
}

// The apex at x 50 has intensity 70, pixel (60, 40), and the marker's line at 12 lies at y 98.
// Pixel (60, 80) stands for intensity 30, between the two; (60, 105) stands for 5, under the
// baseline.
TEST(CpeaksTraceConnected, DetectedPeaksAreShadedUnderTheLineUnlessTheTraceIsHidden) {
  std::vector<_vx_data_peak> r;
  for (int x = 0; x <= 100; ++x) {
    const double d = (x - 50) / 10.0;
    r.push_back(_vx_data_peak{10.0 + 60.0 / (1.0 + d * d), double(x), 0.0f, 0, 0, {}});
  }
  CmarkerList markers;
  markers.Add(CmarkerList::Line, 0, 12.0, 12.0, 30.0, 70.0, 0, 0, 0, RGB(255, 0, 0), 0, Csymbol::plus, 0, 0.0,
              0.0, eFillAbove);
  Cchro c;
  Place(c, r);
  c.SetDetectedMarker(&markers);
  {
    CRasterDC dc(120, 120);
    c.Draw(&dc);
    EXPECT_EQ(dc.PixelAt(60, 80), 0xC0C0C0u) << "under the apex, above the baseline";
    EXPECT_EQ(dc.PixelAt(60, 105), 0xFFFFFFu) << "below the baseline";
  }
  {
    // Hiding removes the line and the shading together but not the markers, so the strokes are
    // told apart by colour.
    c.ShowTrace(0);
    CMetaFileDC dc;
    dc.Create();
    c.Draw(&dc);
    EXPECT_TRUE(recorded::Of(dc, gdi::RecordOp::FillPath).empty());
    bool markerDrawn = false;
    for (const PenStroke& s : PenStrokes(dc)) markerDrawn = markerDrawn || s.colour == RGB(255, 0, 0);
    EXPECT_TRUE(markerDrawn) << "markers are still drawn";
    for (const PenStroke& s : PenStrokes(dc)) EXPECT_NE(s.colour, RGB(0, 0, 200)) << "no line";
  }
}

// With the trace's maximum of 90 as base, 20 lies int(22.2) = 22 pixels up, at y 88, and 30 lies
// at y 77. Scaled by the baseline's own maximum of 30, the first would be at y 44.
TEST(CpeaksTraceConnected, BaselineOverlayFollowsTheTracesScaleInRed) {
  const auto r = PeakRecords({{0.0, 20.0}, {50.0, 90.0}, {100.0, 20.0}});
  const auto base = PeakRecords({{0.0, 20.0}, {100.0, 30.0}});
  Cchro c;
  Place(c, r);
  c.SetBaselinePeaks(base.data(), 2);
  c.SetBaseline(1);
  c.SetScalingMode(Ctrace::PercentOfBase, 0.0, 100.0);  // 0..90 from the trace's own maximum
  CMetaFileDC dc;
  dc.Create();
  c.Draw(&dc);
  std::vector<PenStroke> red;
  for (const PenStroke& s : PenStrokes(dc))
    if (s.colour == RGB(255, 0, 0)) red.push_back(s);
  ASSERT_EQ(red.size(), 1u);
  EXPECT_EQ(red[0].y1, 110 + int(20.0 * -100.0 / 90.0));
  EXPECT_EQ(red[0].y2, 110 + int(30.0 * -100.0 / 90.0));
}
