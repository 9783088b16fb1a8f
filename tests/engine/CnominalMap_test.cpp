/*
 * These tests draw several spectra as one map and read the result back from the recorded solid
 * fills. Each spectrum gets its own peaks, rectangle and range but the same fixed intensity scale,
 * so a fill's colour tells which intensity won its band. The map works on pointers to the spectra
 * and changes the last one's rectangle while drawing.
 */
#include "engine/CnominalMap.h"

#include <gtest/gtest.h>

#include <array>

#include "engine/CspecTrace.h"
#include "platform/afx/CMetaFileDC.h"
#include "support/PeakTraceFixture.h"
#include "support/RecordedCalls.h"

TEST(CnominalMap, ABandOfThreeSpectraShowsTheLargestIntensityOfEach) {
  // 14 pixels for 0 to 7 at 96 dpi: bands one unit wide, band k around k.
  const auto a = PeakRecords({{1.0, 20.0}, {3.0, 100.0}});
  const auto b = PeakRecords({{1.0, 60.0}, {5.0, 40.0}});
  const auto c = PeakRecords({{1.0, 40.0}, {3.0, 20.0}, {5.0, 80.0}});
  std::array<Cspec, 3> spectra;
  const std::vector<_vx_data_peak>* records[3] = {&a, &b, &c};
  std::array<Ctrace*, 3> traces{};
  for (int i = 0; i < 3; ++i) {
    Cspec& s = spectra[i];
    s.SetPeaks(records[i]->data(), static_cast<int>(records[i]->size()), nullptr, 0, nullptr);
    // The rectangles lie at 0 to 8, 10 to 18 and 20 to 28, so their union runs from 0 to 28.
    s.SetRect(RECT{0, 10 * i, 14, 10 * i + 8});
    s.SetRange(0.0, 7.0, 0.0, 0.0);
    // A fixed scale of 0 to 100 turns intensity 60 into 0.6 in every spectrum, whatever its own
    // highest peak is.
    s.SetScalingMode(Ctrace::FixedRange, 0.0, 100.0);
    s.SetShadeColors(RGB(255, 255, 255), RGB(0, 0, 51), RGB(0, 0, 102), RGB(0, 0, 153), RGB(0, 0, 204),
                     RGB(0, 0, 255), false, false, 2.0);
    traces[i] = &s;
  }
  CnominalMap map;
  map.SetTraces(traces.data(), 3);
  CMetaFileDC dc;
  ASSERT_TRUE(dc.Create());
  map.Draw(&dc);

  // Even breaks: 0.6 -> blue 102 + 51 x 1, 1.0 -> 255, 0.8 -> 204.
  std::vector<std::pair<int, COLORREF>> painted;  // left edge, colour
  // White fills are background. Both forms are filtered out, since PALETTERGB sets a high byte
  // that makes it unequal to the same RGB colour.
  for (const gdi::Record* r : recorded::Of(dc, gdi::RecordOp::FillSolidRect))
    if (r->args[0] != PALETTERGB(255, 255, 255) && r->args[0] != RGB(255, 255, 255))
      painted.emplace_back(r->rect.left, r->args[0]);
  // Only bands 1, 3 and 5 hold a peak. In band 1 the intensities are 20, 60 and 40, and the 60
  // must win.
  ASSERT_EQ(painted.size(), 3u);
  EXPECT_EQ(painted[0].second, PALETTERGB(0, 0, 153)) << "band 1: the 60 of the second spectrum";
  EXPECT_EQ(painted[1].second, PALETTERGB(0, 0, 255)) << "band 3: the 100 of the first";
  EXPECT_EQ(painted[2].second, PALETTERGB(0, 0, 204)) << "band 5: the 80 of the third";
  const RECT all = spectra[2].GetRect();
  EXPECT_EQ(all.top, 0) << "the last spectrum keeps the union of the rectangles";
  EXPECT_EQ(all.bottom, 28);
}

TEST(CnominalMap, ASpectrumWithMoreBandsThanTheFirstStaysInsideTheTable) {
  // 14 pixels for 0 to 7 give the first spectrum 9 bands; the second, over
  // 0 to 14, has 16, and its peak at 13 falls into band 13.
  const auto a = PeakRecords({{1.0, 50.0}});
  const auto b = PeakRecords({{13.0, 100.0}});
  std::array<Cspec, 2> spectra;
  const std::vector<_vx_data_peak>* records[2] = {&a, &b};
  // The second range is twice as wide over the same 14 pixels, which gives it more bands. A table
  // with room for only the first spectrum's 9 would end before band 13.
  const double ends[2] = {7.0, 14.0};
  std::array<Ctrace*, 2> traces{};
  for (int i = 0; i < 2; ++i) {
    Cspec& s = spectra[i];
    s.SetPeaks(records[i]->data(), static_cast<int>(records[i]->size()), nullptr, 0, nullptr);
    s.SetRect(RECT{0, 10 * i, 14, 10 * i + 8});
    s.SetRange(0.0, ends[i], 0.0, 0.0);
    s.SetScalingMode(Ctrace::FixedRange, 0.0, 100.0);
    s.SetShadeColors(RGB(255, 255, 255), RGB(0, 0, 51), RGB(0, 0, 102), RGB(0, 0, 153), RGB(0, 0, 204),
                     RGB(0, 0, 255), false, false, 2.0);
    traces[i] = &s;
  }
  CnominalMap map;
  map.SetTraces(traces.data(), 2);
  CMetaFileDC dc;
  ASSERT_TRUE(dc.Create());
  map.Draw(&dc);
  EXPECT_EQ(spectra[0].GetBandCount(), 9);
  EXPECT_EQ(spectra[1].GetBandCount(), 16);
  bool full = false;
  for (const gdi::Record* r : recorded::Of(dc, gdi::RecordOp::FillSolidRect))
    full = full || r->args[0] == PALETTERGB(0, 0, 255);
  EXPECT_TRUE(full) << "the 100 at 13 is painted";
}
