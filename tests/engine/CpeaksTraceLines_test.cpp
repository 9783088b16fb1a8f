#include <gtest/gtest.h>

#include "engine/Cchro.h"
#include "engine/Ccollision.h"
#include "engine/CpeaksTrace.h"
#include "engine/CspecTrace.h"
#include "platform/afx/CMetaFileDC.h"
#include "support/PeakTraceFixture.h"

namespace {

constexpr COLORREF kRegular = RGB(0, 0, 1), kSaturated = RGB(0, 0, 2), kRl = RGB(0, 0, 3), kE = RGB(0, 0, 4);

// A spectrum on a 100 x 100 plot at (0, 0): x 0..100 maps one unit to a
// pixel, intensity 0..100 one to a pixel upwards.
void Place(Cspec& s, const std::vector<_vx_data_peak>& r) {
  s.SetPeaks(r.data(), static_cast<int>(r.size()), nullptr, 0, nullptr);
  s.SetRect(RECT{0, 0, 100, 100});
  s.SetRange(0.0, 100.0, 0.0, 0.0);
  s.SetScalingMode(Ctrace::FixedRange, 0.0, 100.0);
  s.SetStickColors(kRegular, kSaturated, kRl, kE);
}

std::vector<PenStroke> Sticks(Cspec& s) {
  CMetaFileDC dc;
  dc.Create();
  s.Draw(&dc);
  return PenStrokes(dc);
}

}  // namespace

TEST(CpeaksTraceLines, OneStickPerColumnAtTheLargestWithItsPen) {
  auto r = PeakRecords({{10.2, 30.0}, {10.5, 60.0}, {10.9, 60.0}, {20.0, 0.0}, {30.0, 40.0}, {40.0, 150.0}});
  r[1].flags = kPeakSaturated | kPeakReference;  // the larger of column 10: saturated wins over R
  r[2].flags = kPeakException;                   // as large, but later: not the representative
  r[4].flags = kPeakLockMass;
  Cspec s;
  Place(s, r);
  const std::vector<PenStroke> expected = {
      {10, 100, 10, 39, kSaturated},  // 60 at y 40, drawn to y - 1
      {30, 100, 30, 59, kRl},         // L takes the rl pen; 20.0 has intensity 0: no stick
      {40, 100, 40, -1, kRegular},    // above the plot: cut at the top
  };
  EXPECT_EQ(Sticks(s), expected);
}

TEST(CpeaksTraceLines, PenPriorityIsSaturatedThenRlThenE) {
  struct Case {
    BYTE flags;
    COLORREF pen;
  };
  const Case cases[] = {
      {0, kRegular},
      {kPeakSaturated | kPeakException, kSaturated},
      {kPeakReference | kPeakException, kRl},
      {kPeakLockMass, kRl},
      {kPeakException, kE},
      {kPeakFragmented | kPeakMerged, kRegular},
  };
  for (const Case& c : cases) {
    // After a stick of another pen, so that the choice is not left over.
    auto r = PeakRecords({{10.0, 50.0}, {20.0, 50.0}});
    r[0].flags = c.flags == kPeakException ? kPeakSaturated : kPeakException;
    r[1].flags = c.flags;
    Cspec s;
    Place(s, r);
    const auto sticks = Sticks(s);
    ASSERT_EQ(sticks.size(), 2u);
    EXPECT_EQ(sticks[1].colour, c.pen) << "flags " << int(c.flags);
  }
}

TEST(CpeaksTraceLines, ProcessedRegionsColourTheirSticksAndFlagPensStayRight) {
  auto r = PeakRecords({{10.0, 50.0}, {20.0, 50.0}, {30.0, 50.0}, {40.0, 50.0}});
  r[0].flags = kPeakSaturated;
  stTesPeakInfo regions[2] = {};
  regions[0].startPosition = 15.0;
  regions[0].apexPosition = 20.0;
  regions[0].endPosition = 25.0;
  regions[0].colorIndex = 1;  // green by default
  Cspec s;
  Place(s, r);
  s.TesPeakInformation(regions);
  const auto sticks = Sticks(s);
  ASSERT_EQ(sticks.size(), 4u);
  EXPECT_EQ(sticks[0].colour, kSaturated);
  EXPECT_EQ(sticks[1].colour, RGB(0, 255, 0)) << "inside the region";
  EXPECT_EQ(sticks[2].colour, kRegular);
  EXPECT_EQ(sticks[3].colour, kRegular);

  // Outside every region a flagged stick is followed by a regular one: the
  // regular pen must be selected again.
  r[2].flags = kPeakException;
  const auto again = Sticks(s);
  EXPECT_EQ(again[2].colour, kE);
  EXPECT_EQ(again[3].colour, kRegular);
}

TEST(CpeaksTraceLines, NothingWithoutRecordsInTheWindowOrAnIntensityRange) {
  const auto r = PeakRecords({{10.0, 50.0}});
  Cspec s;
  Place(s, r);
  s.SetRange(20.0, 30.0, 0.0, 0.0);
  EXPECT_TRUE(Sticks(s).empty());
  s.SetRange(0.0, 100.0, 0.0, 0.0);
  s.SetScalingMode(Ctrace::FixedRange, 5.0, 5.0);
  EXPECT_TRUE(Sticks(s).empty());
}

TEST(CpeaksTraceLines, SticksRaiseTheSkylineAndAChromatogramUsesItsColour) {
  const auto r = PeakRecords({{10.0, 50.0}, {30.0, 20.0}}, kPeakSaturated);
  Cchro c;
  c.SetPeaks(r.data(), 2, nullptr, 0, nullptr);
  c.SetRect(RECT{0, 0, 100, 100});
  c.SetRange(0.0, 100.0, 0.0, 0.0);
  c.SetScalingMode(Ctrace::FixedRange, 0.0, 100.0);
  c.SetStyle(Cchro::Sticks);
  c.SetColor(RGB(9, 9, 9));
  Ccollision skyline(0, 0, 0);
  c.SetCollision(&skyline);
  CMetaFileDC dc;
  dc.Create();
  c.Draw(&dc);
  const auto sticks = PenStrokes(dc);
  ASSERT_EQ(sticks.size(), 2u);
  EXPECT_EQ(sticks[0].colour, RGB(9, 9, 9)) << "saturated sticks in the trace's colour";
  EXPECT_EQ(skyline.Above(10, 10), 49);
  EXPECT_EQ(skyline.Above(20, 20), 99) << "recreated over the plot";
  EXPECT_EQ(c.GetXType(), CURSOR_TIME);
}
