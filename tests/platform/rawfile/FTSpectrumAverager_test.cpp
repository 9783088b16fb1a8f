/*
 * Checks the averaging of profile scans on small hand-made spectra. The first scan supplies the
 * positions, later scans are interpolated onto them, and the result also receives a scan index
 * with a fresh total. Null entries and scans with another number of segments are skipped and do
 * not count in the returned number of scans.
 */
#include "platform/rawfile/FTSpectrumAverager.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/rawfile/CRawScan.h"

namespace {

CRawScan Profile(std::vector<std::pair<double, double>> points, int segments = 1) {
  CRawScan scan(segments, nullptr);
  std::vector<_vx_data_peak> peaks;
  for (auto [x, y] : points) {
    _vx_data_peak p{};
    p.position = x;
    p.intensity = y;
    peaks.push_back(p);
  }
  scan.SetReadings(peaks.data(), static_cast<int>(peaks.size()), 0);
  _vx_scan_index index{};
  index.packetType = PACKET_FT_PROFILE;
  scan.SetScanIndex(index);
  return scan;
}

TEST(FTSpectrumAverager, AveragesOnTheGridOfTheFirstScan) {
  const CRawScan a = Profile({{1.0, 1.0}, {2.0, 2.0}, {3.0, 3.0}});
  const CRawScan b = Profile({{1.5, 2.0}, {2.5, 4.0}, {3.5, 6.0}});  // 3.0 at 2, 5.0 at 3, nothing at 1
  const CRawScan other = Profile({{1.0, 100.0}}, 2);                  // another layout: left out
  const CRawScan* scans[] = {&a, nullptr, &b, &other};
  CRawScan average;
  EXPECT_EQ(Quarrion::FTMS::FTSpectrumAverager().GetAverage(scans, 4, &average), 2);
  ASSERT_EQ(average.GetNumPeaks(0), 3);
  // Both scans divide each sum, even where one has no data: (1 + 0) / 2, (2 + 3) / 2 and (3 + 5) /
  // 2.
  const double expected[] = {0.5, 2.5, 4.0};
  for (int i = 0; i < 3; ++i) {
    EXPECT_DOUBLE_EQ(average.GetPeaks(0)[i].position, 1.0 + i);
    EXPECT_DOUBLE_EQ(average.GetPeaks(0)[i].intensity, expected[i]);
  }
  ASSERT_NE(average.GetScanIndex(), nullptr);
  EXPECT_DOUBLE_EQ(average.GetScanIndex()->tic, 7.0);
  EXPECT_EQ(average.GetScanIndex()->packetType, PACKET_FT_PROFILE);

  CRawScan untouched = Profile({{9.0, 9.0}});
  // With no scans to average the call returns 0 and leaves the output scan alone.
  EXPECT_EQ(Quarrion::FTMS::FTSpectrumAverager().GetAverage(scans, 0, &untouched), 0);
  ASSERT_NE(untouched.GetPeaks(0), nullptr);
  EXPECT_DOUBLE_EQ(untouched.GetPeaks(0)->position, 9.0);
}

}  // namespace
