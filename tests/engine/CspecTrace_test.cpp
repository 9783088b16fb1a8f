/*
 * Checks a spectrum made of several segments and its shaded band display. Each SetPeaks call adds
 * a segment, the first being the object itself, and operator[] reaches them for their own window
 * and scale. For shading, AllocateBandTable works out the band layout from rectangle, range and
 * resolution, FillBandTable enters intensities as fractions of the scale, and DrawBand paints the
 * table. The layout has to be worked out before a table is filled or drawn, and again after the
 * rectangle changes.
 */
#include "engine/CspecTrace.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/afx/CMetaFileDC.h"
#include "support/PeakTraceFixture.h"
#include "support/RecordedCalls.h"

namespace {

std::vector<RECT> Fills(const CMetaFileDC& dc, gdi::RecordOp op) {
  std::vector<RECT> out;
  for (const gdi::Record* r : recorded::Of(dc, op)) out.push_back(r->rect);
  return out;
}

}  // namespace

TEST(Cspec, ThreeSegmentsAndTheirLocks) {
  const auto a = PeakRecords({{100.0, 10.0}, {110.0, 40.0}});
  const auto b = PeakRecords({{200.0, 20.0}, {210.0, 60.0}});
  const auto c = PeakRecords({{300.0, 30.0}, {310.0, 80.0}});
  Cspec s;
  EXPECT_EQ(s.GetNumSegments(), 0);
  // Index 0 answers the spectrum itself even before it has a segment.
  EXPECT_EQ(s[0], &s);
  s.SetPeaks(a.data(), 2, nullptr, 0, nullptr);
  s.SetPeaks(b.data(), 2, nullptr, 0, nullptr);
  s.SetPeaks(c.data(), 2, nullptr, 0, nullptr);
  ASSERT_EQ(s.GetNumSegments(), 3);
  EXPECT_EQ(s[0], &s);
  ASSERT_NE(s[1], &s);
  EXPECT_EQ(s[3], nullptr) << "beyond the segments";
  EXPECT_EQ(s[2]->GetMinXData(), 300.0);
  for (int i = 0; i < 3; ++i) {
    s[i]->SetBaseMode(Ctrace::WholeTrace);
    s[i]->SetScalingMode(Ctrace::PercentOfBase, 0.0, 100.0);
  }
  // Locking through the spectrum reaches all three segments. With a value they share that base;
  // without one each keeps the maximum it has at that moment, 80 for the third.
  s.LockBase(5.0);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(s[i]->GetBase(), 5.0) << "segment " << i;
  s.UnlockBase();
  EXPECT_EQ(s[1]->GetBase(), 60.0);
  s.LockBase();
  EXPECT_EQ(s[2]->GetBase(), 80.0) << "each segment locks its own maximum";
  s.UnlockBase();

  // Set on the spectrum but in force in its segments: the second now reports its window's start,
  // 150, and not its first record at 200.
  s.SetDisplayMode(1);
  s[1]->SetRange(150.0, 250.0, 0.0, 0.0);
  EXPECT_EQ(s[1]->GetMinXData(), 150.0) << "segmented display: the window";
  EXPECT_EQ(s[1]->DoSegmentedDisplay(), 1);
  EXPECT_EQ(s.GetXType(), CURSOR_MASS);
  EXPECT_EQ(s[1]->GetXType(), CURSOR_MASS);
}

TEST(Cspec, ACopyOwnsItsSegmentsAndBothDraw) {
  const auto a = PeakRecords({{10.0, 10.0}, {20.0, 40.0}});
  const auto b = PeakRecords({{60.0, 20.0}, {70.0, 60.0}});
  auto original = std::make_unique<Cspec>();
  original->SetPeaks(a.data(), 2, nullptr, 0, nullptr);
  original->SetPeaks(b.data(), 2, nullptr, 0, nullptr);
  original->SetStickColors(RGB(1, 1, 1), RGB(2, 2, 2), RGB(3, 3, 3), RGB(4, 4, 4));
  Cspec copy(*original);
  // Default-constructed, then assigned from the copy, so both ways of copying are covered and the
  // second is a copy of a copy.
  Cspec assigned;
  assigned = copy;
  ASSERT_EQ(copy.GetNumSegments(), 2);
  EXPECT_NE(copy[1], (*original)[1]);
  EXPECT_EQ(copy[1]->GetMaxXData(), 70.0);
  // Destroys the original with its segments; a copy that shared them would now draw through
  // dangling pointers. The record arrays a and b stay alive, since the copies still read them.
  original.reset();
  // The copy is drawn again after the assigned one, to show that drawing one leaves the other
  // usable.
  for (Cspec* s : {&copy, &assigned, &copy}) {
    for (int i = 0; i < 2; ++i) {
      (*s)[i]->SetRect(RECT{0, 0, 100, 100});
      (*s)[i]->SetRange(0.0, 100.0, 0.0, 0.0);
      (*s)[i]->SetScalingMode(Ctrace::FixedRange, 0.0, 100.0);
    }
    CMetaFileDC dc;
    dc.Create();
    s->Draw(&dc);
    const auto strokes = PenStrokes(dc);
    ASSERT_EQ(strokes.size(), 4u) << "two sticks of each segment";
    EXPECT_EQ(strokes[3].colour, RGB(1, 1, 1));
  }
  EXPECT_EQ(copy.GetColor(), RGB(1, 1, 1)) << "the colour the sticks were drawn in";
}

// Band 20 has its larger value in the second spectrum and band 80 in the first, so neither simple
// overwriting nor keeping the first value would pass. Entries are fractions of the scale: 80 of
// 0..100 is stored as 0.8.
TEST(Cspec, BandLayoutAndATableKeepsTheLargerValueOfTwoSpectra) {
  // 400 pixels for 0..100 at 96 dpi: a band is 2 pixels (0.5 mm), 0.5 units.
  const auto a = PeakRecords({{10.1, 50.0}, {40.0, 20.0}});
  const auto b = PeakRecords({{10.2, 80.0}, {40.1, 10.0}});
  Cspec s1, s2;
  for (auto [s, r] : {std::pair{&s1, &a}, std::pair{&s2, &b}}) {
    s->SetPeaks(r->data(), 2, nullptr, 0, nullptr);
    s->SetRect(RECT{0, 0, 400, 100});
    s->SetRange(0.0, 100.0, 0.0, 0.0);
    s->SetScalingMode(Ctrace::FixedRange, 0.0, 100.0);
  }
  CMetaFileDC dc;
  dc.Create();
  // With true the call also returns a new array, which the caller owns and must free with
  // delete[]. With false, as below, only the layout is worked out.
  std::unique_ptr<double[]> table(s1.AllocateBandTable(&dc, true));
  EXPECT_EQ(s1.GetBandWidth(), 0.5);
  // The count is the range divided by the band width, plus 2: 100 / 0.5 + 2 = 202.
  EXPECT_EQ(s1.GetBandCount(), 202);
  // The second spectrum needs a layout of its own before filling. It has the same rectangle and
  // range, so its band numbers match those of the shared table.
  s2.AllocateBandTable(&dc, false);
  s1.FillBandTable(table.get());
  s2.FillBandTable(table.get());
  // Band k covers -0.25 + 0.5 k .. +0.5: 10.1 and 10.2 fall in band 20, 40.0
  // and 40.1 in band 80.
  EXPECT_EQ(table[20], 0.8);
  EXPECT_EQ(table[80], 0.2);
  EXPECT_EQ(table[21], 0.0);

  // At 150 pixels for 0..100 a band of 2 pixels would be 1.33 units: between
  // half and a whole band per unit the bands are one unit wide.
  s1.SetRect(RECT{0, 0, 150, 100});
  // The new rectangle takes effect on the bands only through this call.
  s1.AllocateBandTable(&dc, false);
  EXPECT_EQ(s1.GetBandWidth(), 1.0);
  EXPECT_EQ(s1.GetBandCount(), 102);
}

TEST(Cspec, RunsOfEmptyBandsArePaintedAsOne) {
  const auto r = PeakRecords({{1.0, 1.0}});
  Cspec s;
  s.SetPeaks(r.data(), 1, nullptr, 0, nullptr);
  s.SetRect(RECT{0, 0, 14, 10});
  s.SetRange(0.0, 7.0, 0.0, 0.0);  // 2 pixels a unit at 96 dpi: bands of one unit
  s.SetShadeColors(RGB(200, 200, 200), RGB(0, 0, 255), RGB(0, 255, 0), RGB(255, 255, 0), RGB(255, 0, 0),
                   RGB(0, 0, 0), false, false, 2.0);
  CMetaFileDC dc;
  dc.Create();
  std::unique_ptr<double[]> table(s.AllocateBandTable(&dc, true));
  ASSERT_EQ(s.GetBandWidth(), 1.0);
  // Asserted, not merely expected, because the copy below writes nine values into the table.
  ASSERT_EQ(s.GetBandCount(), 9);
  // DrawBand paints these values, not the record set above. By the edge formula band 0 ends at 2,
  // band 3 at 8 and band 4 at 10, where the empty tail begins.
  const double values[9] = {0.5, 0.0, 0.0, 0.0, 0.2, 0.0, 0.0, 0.0, 0.0};
  std::copy(values, values + 9, table.get());
  s.DrawBand(&dc, table.get());
  // Band k spans -0.5 + k .. 0.5 + k: its right edge is trunc((k + 0.5) x 2) + 1.
  const auto solid = Fills(dc, gdi::RecordOp::FillSolidRect);
  ASSERT_EQ(solid.size(), 3u);
  EXPECT_EQ(solid[0].right, 2);
  EXPECT_EQ(solid[1].left, 2) << "bands 1 to 3 in one rectangle";
  EXPECT_EQ(solid[1].right, 8);
  EXPECT_EQ(solid[2].left, 8);
  EXPECT_EQ(recorded::Of(dc, gdi::RecordOp::FillSolidRect)[2]->args[0], PALETTERGB(0, 0, 255));
  const auto brushed = Fills(dc, gdi::RecordOp::FillRect);
  ASSERT_EQ(brushed.size(), 1u) << "the empty bands after the last";
  EXPECT_EQ(brushed[0].left, 10);
  // The tail stops one past the rectangle's right edge of 14, not at band 8's computed edge of 18.
  EXPECT_EQ(brushed[0].right, 15);
  EXPECT_EQ(recorded::Of(dc, gdi::RecordOp::FillRect)[0]->args[0], RGB(200, 200, 200));
}

TEST(Cspec, ShadedStyleColoursEachBandOfItsRecords) {
  const auto r = PeakRecords({{2.0, 100.0}, {3.0, 50.0}});
  Cspec s;
  s.SetPeaks(r.data(), 2, nullptr, 0, nullptr);
  s.SetRect(RECT{0, 0, 14, 10});
  s.SetRange(0.0, 7.0, 0.0, 0.0);
  s.SetScalingMode(Ctrace::FixedRange, 0.0, 100.0);
  s.SetStyle(Cspec::Shades);
  // The first flag selects grey, from white for 0 to black for 1, so the zero colours do not
  // affect the bands. Half intensity gives 127.5, expected as 128.
  s.SetShadeColors(0, 0, 0, 0, 0, 0, true, false, 2.0);
  CMetaFileDC dc;
  dc.Create();
  s.Draw(&dc);
  const auto solid = recorded::Of(dc, gdi::RecordOp::FillSolidRect);
  ASSERT_EQ(solid.size(), 4u) << "bands 0 to 3 up to the last record (the empty 0 and 1 as one), then the rest";
  EXPECT_EQ(solid[0]->args[0], PALETTERGB(255, 255, 255)) << "empty bands: stop 0";
  EXPECT_EQ(solid[0]->rect.left, 0);
  EXPECT_EQ(solid[0]->rect.right, solid[1]->rect.left) << "two bands in one rectangle";
  EXPECT_EQ(solid[1]->args[0], PALETTERGB(0, 0, 0)) << "100 of 0..100";
  EXPECT_EQ(solid[2]->args[0], PALETTERGB(128, 128, 128)) << "0.5 in grey";
  // Here the rest is a solid fill like the bands, whereas DrawBand paints its empty tail with
  // FillRect.
  EXPECT_EQ(solid[3]->rect.right, 15);
  EXPECT_EQ(solid[3]->args[0], 0u) << "shade colour 0 after the records";
}
