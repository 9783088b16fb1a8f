// Small peaks between large ones: the detection baseline stays under the
// signal between the peaks, so every detector finds every peak; and Sorrel's
// areas hold under noise.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/analysis/CGenericAnalysis.h"
#include "platform/analysis/DetectorCommon.h"
#include "platform/analysis/SignalFilters.h"
#include "support/SyntheticChromatogram.h"

namespace {

using synthetic::ChroSpec;
using synthetic::Gaussian;

struct Cluster {
  double gap;    // minutes from the small peak to each large one
  double noise;  // standard deviation
  double slope;  // of the baseline, per minute
};

// A peak of 60 at 5 min between two of 1000, all of sigma 0.03 min, on a
// baseline of 100 at 0 min.
ChroSpec ClusterSpec(const Cluster& c) {
  ChroSpec spec;
  spec.baseline = {100.0, c.slope};
  spec.noise = c.noise;
  spec.peaks = {{5.0 - c.gap, 1000.0, 0.03}, {5.0, 60.0, 0.03}, {5.0 + c.gap, 1000.0, 0.03}};
  return spec;
}

const Cluster kClusters[] = {
    {0.3, 0.0, 0.0}, {0.3, 1.0, 0.0}, {0.3, 0.0, 20.0}, {0.3, 1.0, 20.0},
    {0.5, 0.0, 0.0}, {0.5, 1.0, 0.0}, {0.5, 0.0, 20.0}, {0.5, 1.0, 20.0},
    {1.0, 0.0, 0.0}, {1.0, 1.0, 0.0}, {1.0, 0.0, 20.0}, {1.0, 1.0, 20.0},
    {2.0, 0.0, 0.0}, {2.0, 1.0, 0.0}, {2.0, 0.0, 20.0}, {2.0, 1.0, 20.0},
};

const char* Name(int algorithm) {
  static const char* names[] = {"Cascade", "ZEPH", "Sorrel", "Autonomic"};
  return names[algorithm];
}

std::vector<_peak_info> Detect(const std::vector<_vx_data_peak>& pts, int algorithm) {
  PeakDetectionInfo info;
  info.m_dPercentOfHighestPeak = 0.0;  // the small peak is 6 % of the large ones
  CGenericAnalysis analysis;
  analysis.SetPeakDetectionInfo(info, _options(), CCorvidEventList());
  analysis.SetMinimumNoise(0);
  return analysis.FindPeaks(pts.data(), static_cast<int>(pts.size()), algorithm);
}

const _peak_info* PeakAt(const std::vector<_peak_info>& peaks, double apex) {
  for (const _peak_info& p : peaks) {
    if (std::fabs(p.m_dApexTime - apex) < 0.02) return &p;
  }
  return nullptr;
}

}  // namespace

TEST(PeakClusters, BaselineStaysUnderTheSignalBetweenPeaks) {
  for (const Cluster& c : kClusters) {
    if (c.noise > 0.0) continue;
    const ChroSpec spec = ClusterSpec(c);
    std::vector<double> y;
    for (const auto& p : synthetic::Make(spec)) y.push_back(p.intensity);
    // Peaks 7 points wide at half height: the detectors' window.
    const std::vector<double> base = LowerEnvelope(y, BaselineWindowForWidth(7));
    double worst = 0.0;
    for (size_t i = 0; i < y.size(); ++i) {
      worst = std::max(worst, std::fabs(base[i] - synthetic::Baseline(spec, 0.01 * static_cast<double>(i))));
    }
    EXPECT_LT(worst, 1.0) << "gap " << c.gap << " slope " << c.slope;
  }
}

TEST(PeakClusters, EveryDetectorFindsTheSmallPeakBetweenLargeOnes) {
  for (const Cluster& c : kClusters) {
    const ChroSpec spec = ClusterSpec(c);
    const auto pts = synthetic::Make(spec);
    for (int algorithm = eCascade; algorithm <= eAutonomic; ++algorithm) {
      SCOPED_TRACE(testing::Message() << Name(algorithm) << ": gap " << c.gap << " noise " << c.noise << " slope "
                                      << c.slope);
      const auto peaks = Detect(pts, algorithm);
      for (const Gaussian& g : spec.peaks) {
        const _peak_info* p = PeakAt(peaks, g.apex);
        ASSERT_NE(p, nullptr) << "no peak at " << g.apex;
        EXPECT_NEAR(p->m_dArea, g.Area(), 0.05 * g.Area()) << "peak at " << g.apex;
      }
    }
  }
}

// The area of a peak of 300 (S/N 60) over twenty noise patterns.
TEST(PeakClusters, SorrelAreasScatterLittleUnderNoise) {
  double sum2[eAutonomic + 1] = {};
  const int runs = 20;
  for (int seed = 1; seed <= runs; ++seed) {
    ChroSpec spec = synthetic::ThreePeaks();
    spec.noise = 5.0;
    spec.seed = static_cast<unsigned>(seed);
    const Gaussian& g = spec.peaks[2];
    const auto pts = synthetic::Make(spec);
    for (int algorithm : {eCascade, eSorrel}) {
      const auto peaks = Detect(pts, algorithm);
      const _peak_info* p = PeakAt(peaks, g.apex);
      ASSERT_NE(p, nullptr) << Name(algorithm) << " seed " << seed;
      const double error = p->m_dArea / g.Area() - 1.0;
      sum2[algorithm] += error * error;
    }
  }
  const double cascade = std::sqrt(sum2[eCascade] / runs), sorrel = std::sqrt(sum2[eSorrel] / runs);
  EXPECT_LT(cascade, 0.04);
  EXPECT_LT(sorrel, 0.04);
  EXPECT_LT(sorrel, 1.5 * cascade);
}
