/*
 * Checks the smoother on short vectors worked out by hand, then on chromatograms and scans. Smooth
 * changes a plain vector in place and tells whether anything changed; SmoothChro and SmoothScan
 * apply the same averaging to the intensities in the raw-file containers and return 1 or 0. The
 * window takes equally many neighbours on both sides, so it shrinks towards the ends, and the
 * first and last values stay as they are.
 */
#include "platform/rawfile/CSmoother.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/rawfile/CRawChro.h"
#include "platform/rawfile/CRawScan.h"

namespace {

void ExpectNear(const std::vector<double>& actual, const std::vector<double>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-12) << i;
}

TEST(CSmoother, BoxcarOnAHandComputedVector) {
  std::vector<double> v = {0, 0, 3, 0, 0};
  EXPECT_TRUE(CSmoother(SMOOTH_BOXCAR, 3).Smooth(v));
  ExpectNear(v, {0, 1, 1, 1, 0});

  // Five points; the window shrinks near the ends (one neighbour each side
  // at the second point, none at the first).
  v = {0, 0, 5, 0, 0, 0, 0};
  CSmoother(SMOOTH_BOXCAR, 5).Smooth(v);
  // The second point averages 0, 0 and 5 to 5/3, while the third has two neighbours on each side
  // and gives 5/5 = 1.
  ExpectNear(v, {0, 5.0 / 3.0, 1, 1, 1, 0, 0});
  std::vector<double> even = {0, 0, 5, 0, 0, 0, 0};
  CSmoother(SMOOTH_BOXCAR, 4).Smooth(even);  // an even count is raised by one
  ExpectNear(even, v);
}

TEST(CSmoother, GaussianOnAHandComputedVector) {
  // Three points: weights 1 and exp(-2) (s = 0.5).
  const double w = std::exp(-2.0);
  std::vector<double> v = {0, 0, 3, 0, 0};
  EXPECT_TRUE(CSmoother(SMOOTH_GAUSSIAN, 3).Smooth(v));
  ExpectNear(v, {0, 3 * w / (1 + 2 * w), 3 / (1 + 2 * w), 3 * w / (1 + 2 * w), 0});

  // Five points: s = 1, weights 1, exp(-0.5), exp(-2).
  const double w1 = std::exp(-0.5), w2 = std::exp(-2.0);
  // Near the ends the window keeps one neighbour each side.
  v = {0, 0, 10, 0, 0, 0, 0};
  CSmoother(SMOOTH_GAUSSIAN, 5).Smooth(v);
  const double full = 1 + 2 * w1 + 2 * w2;
  ExpectNear(v, {0, 10 * w1 / (1 + 2 * w1), 10 / full, 10 * w1 / full, 10 * w2 / full, 0, 0});
}

TEST(CSmoother, ReportsWhetherAnythingChanged) {
  std::vector<double> flat = {2, 2, 2, 2};
  // Averaging equal values gives the same values back, so this counts as no change although the
  // smoother is active.
  EXPECT_FALSE(CSmoother(SMOOTH_BOXCAR, 3).Smooth(flat));
  std::vector<double> v = {0, 9, 0};
  EXPECT_FALSE(CSmoother(SMOOTH_BOXCAR, 1).Smooth(v));
  EXPECT_FALSE(CSmoother(SMOOTH_NONE, 5).Smooth(v));
  EXPECT_FALSE(CSmoother(static_cast<SmootherType>(7), 5).Smooth(v));
  std::vector<double> two = {0, 9};
  // With two points neither has a neighbour on both sides, so each is its own window.
  EXPECT_FALSE(CSmoother(SMOOTH_BOXCAR, 3).Smooth(two));
  ExpectNear(v, {0, 9, 0});
}

TEST(CSmoother, ChromatogramsAndProfileScansSegmentBySegment) {
  CRawChro chro(TRACE_TIC);
  auto* points = new _vx_data_peak[3]{};
  const double values[] = {0, 3, 0};
  for (int i = 0; i < 3; ++i) {
    points[i].position = i;
    points[i].intensity = values[i];
  }
  chro.SetDataPeakPtr(points, 3);
  EXPECT_EQ(CSmoother(SMOOTH_BOXCAR, 3).SmoothChro(chro), 1);
  EXPECT_DOUBLE_EQ(chro.GetReadings()[1].intensity, 1.0);
  EXPECT_EQ(CSmoother(SMOOTH_BOXCAR, 3).SmoothChro(nullptr), 0);

  CRawScan scan(2, nullptr);
  _vx_data_peak peaks[3] = {};
  for (int i = 0; i < 3; ++i) {
    peaks[i].position = 100 + i;
    peaks[i].intensity = values[i];
  }
  scan.SetReadings(peaks, 3, 0);
  // The same local array is doubled and reused for segment 1. Segment 0 must hold its own copy by
  // then, or its smoothed middle value below would not be 3/3 = 1.
  for (auto& p : peaks) p.intensity *= 2;
  scan.SetReadings(peaks, 3, 1);
  _vx_scan_index index{};
  index.packetType = PACKET_CENTROID;
  scan.SetScanIndex(index);
  EXPECT_EQ(CSmoother(SMOOTH_BOXCAR, 3).SmoothScan(scan), 0);  // centroid data stay
  index.packetType = PACKET_PROFILE;
  scan.SetScanIndex(index);
  EXPECT_EQ(CSmoother(SMOOTH_BOXCAR, 3).SmoothScan(&scan), 1);
  EXPECT_DOUBLE_EQ(scan.GetPeaks(0)[1].intensity, 1.0);
  EXPECT_DOUBLE_EQ(scan.GetPeaks(1)[1].intensity, 2.0);
  ASSERT_NE(scan.GetScanIndex(), nullptr);
  // Segment 0 becomes 0, 1, 0 and segment 1 becomes 0, 2, 0, so the total in the index has to
  // follow the smoothed intensities.
  EXPECT_DOUBLE_EQ(scan.GetScanIndex()->tic, 1.0 + 2.0);  // brought up to date
}

}  // namespace
