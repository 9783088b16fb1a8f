#include "platform/analysis/CAdjBaseline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "support/SyntheticChromatogram.h"

namespace {

using synthetic::ChroSpec;

ChroSpec CubicUnderPeaks(double noise) {
  ChroSpec spec;
  spec.baseline = {100.0, 30.0, -6.0, 0.4};
  spec.peaks = {{1.5, 400.0, 0.05}, {4.0, 900.0, 0.08}, {6.2, 300.0, 0.05}, {8.8, 600.0, 0.1}};
  spec.noise = noise;
  return spec;
}

double WorstDeviation(const ChroSpec& spec, const std::vector<_vx_data_peak>& baseline) {
  double worst = 0.0;
  for (const auto& p : baseline) worst = std::max(worst, std::fabs(p.intensity - synthetic::Baseline(spec, p.position)));
  return worst;
}

}  // namespace

TEST(CAdjBaseline, RecoversACubicUnderPeaks) {
  struct Case {
    double noise;
    double tolerance;  // worst deviation from the true baseline
  };
  for (const Case c : {Case{0.0, 1e-6}, Case{1.0, 4.0}}) {
    const ChroSpec spec = CubicUnderPeaks(c.noise);
    const auto pts = synthetic::Make(spec);
    std::vector<_vx_data_peak> baseline(pts.size());
    const auto corrected = CAdjBaseline::AdjustBaseline(pts.data(), static_cast<int>(pts.size()), baseline.data(), 4,
                                                        0.1f, 0.01f);
    ASSERT_TRUE(corrected) << c.noise;
    EXPECT_LT(WorstDeviation(spec, baseline), c.tolerance) << c.noise;
    for (size_t i = 0; i < pts.size(); ++i) {
      EXPECT_EQ(corrected[i].position, pts[i].position);
      EXPECT_EQ(corrected[i].scanNumber, pts[i].scanNumber);
      EXPECT_NEAR(corrected[i].intensity, pts[i].intensity - baseline[i].intensity, 1e-9);
    }
    // The corrected apex of the largest peak stands at its height.
    EXPECT_NEAR(corrected[400].intensity, 900.0, 3.0 * c.noise + 1e-6);
  }
}

TEST(CAdjBaseline, NegativeOrderHoldsTheEdgesLevel) {
  ChroSpec spec;
  spec.baseline = {50.0, 2.0};
  spec.peaks = {{0.0, 500.0, 0.3}};  // the run starts on a peak
  const auto pts = synthetic::Make(spec);
  std::vector<_vx_data_peak> flat(pts.size()), free(pts.size());
  ASSERT_TRUE(CAdjBaseline::AdjustBaseline(pts.data(), 1001, flat.data(), -2, 0.1f, 0.01f));
  ASSERT_TRUE(CAdjBaseline::AdjustBaseline(pts.data(), 1001, free.data(), 2, 0.1f, 0.01f));
  EXPECT_EQ(flat[0].intensity, flat[20].intensity);
  EXPECT_LT(free[0].intensity, free[20].intensity);
  EXPECT_NEAR(flat[500].intensity, free[500].intensity, 1e-9);
}

TEST(CAdjBaseline, DegenerateFitsFailClearly) {
  std::vector<_vx_data_peak> pts(5);
  for (int i = 0; i < 5; ++i) {
    pts[static_cast<size_t>(i)] = _vx_data_peak{};
    pts[static_cast<size_t>(i)].position = i;
    pts[static_cast<size_t>(i)].intensity = 10.0 + i;
  }
  std::vector<_vx_data_peak> out(5);
  auto nanPos = pts;
  nanPos[2].position = std::nan("");
  auto nanAll = pts;
  for (auto& p : nanAll) p.intensity = std::nan("");
  struct Case {
    const char* what;
    const std::vector<_vx_data_peak>* points;
    int count, order;
  };
  const Case cases[] = {{"no points", &pts, 0, 3},        {"order 0", &pts, 5, 0},
                        {"order too large", &pts, 5, 17}, {"NaN position", &nanPos, 5, 3},
                        {"no finite intensity", &nanAll, 5, 3}};
  for (const Case& c : cases) {
    EXPECT_FALSE(CAdjBaseline::AdjustBaseline(c.points->data(), c.count, out.data(), c.order, 0.1f, 0.01f)) << c.what;
  }
  // Two points carry only a line: the fit lowers its order and succeeds.
  auto two = CAdjBaseline::AdjustBaseline(pts.data(), 2, out.data(), 4, 0.1f, 0.01f);
  ASSERT_TRUE(two);
  EXPECT_NEAR(two[1].intensity, 0.0, 1e-9);
  // A NaN intensity is left out and comes back as 0.
  auto gap = pts;
  gap[3].intensity = std::nan("");
  auto filled = CAdjBaseline::AdjustBaseline(gap.data(), 5, out.data(), 2, 0.1f, 0.01f);
  ASSERT_TRUE(filled);
  EXPECT_EQ(filled[3].intensity, 0.0);
  EXPECT_NEAR(out[3].intensity, 13.0, 1e-6);
}

// With nothing allowed below the curve the steps would go on until a
// handful of points is left; the floor of a tenth keeps the curve within
// the noise.
TEST(CAdjBaseline, ZeroFractionStopsAtTheFloorOfPointsKept) {
  const ChroSpec spec = CubicUnderPeaks(5.0);
  const auto pts = synthetic::Make(spec);
  std::vector<_vx_data_peak> zero(pts.size()), tenth(pts.size());
  ASSERT_TRUE(CAdjBaseline::AdjustBaseline(pts.data(), 1001, zero.data(), 4, 0.0f, 0.0f));
  ASSERT_TRUE(CAdjBaseline::AdjustBaseline(pts.data(), 1001, tenth.data(), 4, 0.1f, 0.0f));
  double mean = 0.0;
  for (const auto& p : zero) mean += p.intensity - synthetic::Baseline(spec, p.position);
  mean /= static_cast<double>(zero.size());
  EXPECT_LT(std::fabs(mean), 2.0 * spec.noise);
  EXPECT_LT(WorstDeviation(spec, zero), 2.0 * spec.noise);
  // A fraction of a tenth stops the steps before the floor does.
  EXPECT_NEAR(zero[500].intensity, tenth[500].intensity, 1e-9);
}
