/*
 * Builds synthetic profiles with known peaks, runs them through CCentroider and compares the peaks
 * found with the numbers the profile was made from. Profile supplies the points, Centroid applies
 * one set of settings to a fresh CCentroider, and At copies a result record into plain values for
 * the checks. Tests that index into a result first assert its count, so a wrong count ends the
 * test before a record is read. The noise comes from a fixed sequence, so each run sees the same
 * data.
 */
#include "platform/centroid/CCentroider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

// One peak: `mass` is its centre, `sigma` its standard deviation in mass units, and `height` is
// counted from the baseline.
struct Gaussian {
  double mass, sigma, height;
};

// A profile from `from` to `to` in steps of `step`: the sum of the peaks on
// a baseline, plus uniform noise of the given amplitude (fixed sequence).
std::vector<Output> Profile(double from, double to, double step, const std::vector<Gaussian>& peaks,
                            double baseline = 0.0, double noise = 0.0) {
  std::vector<Output> points;
  uint32_t seed = 12345;
  // The step is added repeatedly, so rounding builds up and the point at `to` itself may be
  // missed. Peaks should lie well inside the range.
  for (double m = from; m <= to; m += step) {
    double y = baseline;
    for (const Gaussian& g : peaks) y += g.height * std::exp(-0.5 * std::pow((m - g.mass) / g.sigma, 2));
    // Linear congruential generator that relies on unsigned wrap-around at 32 bits.
    seed = seed * 1664525u + 1013904223u;
    // The upper 24 bits divided by 2^24 give a value from 0 to just under 1. The noise is
    // therefore only added, and it raises the mean level by half its amplitude.
    y += noise * (seed >> 8) / double(1u << 24);
    points.push_back({m, y});
  }
  return points;
}

// The fields of a packed record, as values the test macros can bind to.
struct Peak {
  double mass, intensity, resolution, baseline, noise;
  int flags;
};
Peak At(const CCentroidResult& result, int i) {
  const LabelPeak& p = result[i];
  return {p.mass, p.intensity, p.resolution, p.baseline, p.noise, p.flags};
}

// `mergeWidth` is in mmu. The filter's points and repeats are set even with the filter off, so
// `filter` is the only difference between a filtered and an unfiltered run.
CCentroidResult Centroid(const std::vector<Output>& points, int algorithm, double mergeWidth = 0.0,
                         bool filter = false, double fraction = 0.5) {
  CCentroider c;
  c.SetAlgorithm(algorithm);
  c.SetPeakHeightFraction(fraction);
  c.SetNoiseFilter(filter);
  c.SetFilterPoints(5);
  c.SetFilterRepeats(1);
  return c.FindPeaks(points.data(), static_cast<int>(points.size()), mergeWidth);
}

}  // namespace

TEST(CCentroider, RecoversGaussianPeaks) {
  // The peaks lie many sigmas apart, so none disturbs its neighbour, and even the narrowest has
  // almost five points per sigma.
  const std::vector<Gaussian> peaks = {{401.2345, 0.02, 1000}, {455.5011, 0.05, 500}, {523.9871, 0.01, 2000}};
  const std::vector<Output> points = Profile(400.0, 530.0, 0.0021, peaks);
  struct Case {
    int algorithm;
    double fraction;
    double widthInSigmas;  // full width at that fraction of the height
  };
  // A Gaussian is 2*sqrt(2*ln(1/f)) sigmas wide at the fraction f of its height: 2.35482 at 0.5
  // and 4.29193 at 0.1.
  const Case cases[] = {
      {kCentroidGaussian, 0.5, 2.35482},
      {kCentroidWeighted, 0.5, 2.35482},
      {kCentroidValley, 0.5, 2.35482},
      {kCentroidValley, 0.1, 4.29193},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "algorithm " << c.algorithm << " fraction " << c.fraction);
    CCentroidResult result = Centroid(points, c.algorithm, 0.0, false, c.fraction);
    ASSERT_EQ(result.GetCount(), 3);
    for (int i = 0; i < 3; ++i) {
      const Peak peak = At(result, i);
      const Gaussian& g = peaks[i];
      EXPECT_NEAR(peak.mass, g.mass, 0.001);
      EXPECT_NEAR(peak.intensity, g.height, 0.01 * g.height);
      // Resolution is mass over width. For the first peak at half height that is 401.2345 /
      // (2.35482 * 0.02), about 8519; at a tenth of the height it drops to about 4674.
      double resolution = g.mass / (c.widthInSigmas * g.sigma);
      EXPECT_NEAR(peak.resolution, resolution, 0.05 * resolution);
      EXPECT_EQ(peak.flags, 0);
    }
  }
}

TEST(CCentroider, MergeWidthJoinsClosePeaks) {
  // Two resolved peaks 4 mmu apart.
  const std::vector<Output> points =
      Profile(299.99, 300.02, 0.0001, {{300.000, 0.001, 1000}, {300.004, 0.001, 1000}});
  struct Case {
    int algorithm;
    double mergeWidth;  // mmu
    int count;
  };
  // The peaks are 4 mmu apart, so a merge width of 3 must leave them alone and one of 5 must join
  // them.
  const Case cases[] = {
      {kCentroidGaussian, 0.0, 2}, {kCentroidGaussian, 3.0, 2}, {kCentroidGaussian, 5.0, 1},
      {kCentroidWeighted, 5.0, 1}, {kCentroidValley, 5.0, 2},  // valley detection keeps its peaks
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "algorithm " << c.algorithm << " merge " << c.mergeWidth);
    CCentroidResult result = Centroid(points, c.algorithm, c.mergeWidth);
    ASSERT_EQ(result.GetCount(), c.count);
    if (c.count == 1) {
      const Peak merged = At(result, 0);
      // Both peaks have the same height, so the merged mass lies midway between 300.000 and
      // 300.004.
      EXPECT_NEAR(merged.mass, 300.002, 0.0002);
      EXPECT_EQ(merged.flags, kLabelMerged);
      // The merged width spans both peaks.
      EXPECT_LT(merged.resolution, 300.0 / 0.006);
    }
  }
}

TEST(CCentroider, NoiseFilterDropsNoiseMaxima) {
  const std::vector<Gaussian> peaks = {{210.0, 0.05, 1000}, {260.0, 0.05, 400}};
  const std::vector<Output> points = Profile(200.0, 280.0, 0.01, peaks, 100.0, 20.0);
  CCentroidResult unfiltered = Centroid(points, kCentroidValley);
  // Shows that the noise does produce many maxima, so the count of 2 below is the work of the
  // filter.
  EXPECT_GT(unfiltered.GetCount(), 100);
  CCentroidResult filtered = Centroid(points, kCentroidValley, 0.0, true);
  ASSERT_EQ(filtered.GetCount(), 2);
  for (int i = 0; i < 2; ++i) {
    const Peak peak = At(filtered, i);
    EXPECT_NEAR(peak.mass, peaks[i].mass, 0.005);
    // Baseline of 100 plus the mean of noise running from 0 to 20.
    EXPECT_NEAR(peak.baseline, 110.0, 2.0);
    // Uniform noise 20 wide has a standard deviation of about 5.8, which these loose bounds
    // enclose.
    EXPECT_GT(peak.noise, 0.5);
    EXPECT_LT(peak.noise, 10.0);
  }
}

TEST(CCentroider, DataWithoutPeaksGivesNone) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* name;
    std::vector<Output> points;
  };
  // A peak needs a rise and a fall around it. Two points, a constant level and a climb that ends
  // at its highest point lack one or the other, and a NaN must not pass for a maximum.
  const Case cases[] = {
      {"empty", {}},
      {"two points", {{100.0, 1.0}, {100.1, 5.0}}},
      {"flat", Profile(100.0, 101.0, 0.01, {}, 5.0)},
      {"rising", {{100.0, 1.0}, {100.1, 2.0}, {100.2, 3.0}, {100.3, 4.0}}},
      {"not a number", {{100.0, 0.0}, {100.1, nan}, {100.2, 0.0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int algorithm : {0, 1, 2}) EXPECT_EQ(Centroid(c.points, algorithm).GetCount(), 0);
  }
  CCentroider centroider;
  // A null pointer with a positive count, and below it a valid pointer with a negative count, must
  // both give an empty result.
  EXPECT_EQ(centroider.FindPeaks(nullptr, 10, 0.0).GetCount(), 0);
  Output one{100.0, 1.0};
  EXPECT_EQ(centroider.FindPeaks(&one, -1, 0.0).GetCount(), 0);
}

TEST(CCentroider, FlatTopAndUnsortedInput) {
  // Three equal points form the top, from 100.2 to 100.4, so the centre must come out at 100.3 and
  // the plateau must count as one peak.
  std::vector<Output> points = {{100.0, 0}, {100.1, 1}, {100.2, 3}, {100.3, 3}, {100.4, 3}, {100.5, 1}, {100.6, 0}};
  CCentroidResult flatTop = Centroid(points, kCentroidGaussian);
  ASSERT_EQ(flatTop.GetCount(), 1);
  EXPECT_NEAR(At(flatTop, 0).mass, 100.3, 1e-9);
  std::vector<Output> reversed(points.rbegin(), points.rend());
  CCentroidResult fromReversed = Centroid(reversed, kCentroidGaussian);
  ASSERT_EQ(fromReversed.GetCount(), 1);
  // Compared exactly: the order in which the points arrive must not change even the last digit.
  EXPECT_EQ(At(fromReversed, 0).mass, At(flatTop, 0).mass);
}

TEST(CCentroidResult, DetachHandsOverTheRecords) {
  const std::vector<Output> points = Profile(99.0, 103.0, 0.005, {{100.0, 0.02, 10}, {102.0, 0.02, 20}});
  CCentroidResult result = Centroid(points, kCentroidValley);
  ASSERT_EQ(result.GetCount(), 2);
  // Detach passes ownership of the array to the caller, who frees it with delete[]. The result is
  // empty afterwards, and a second Detach returns null.
  LabelPeak* array = result.Detach();
  ASSERT_NE(array, nullptr);
  EXPECT_NEAR(double(array[1].mass), 102.0, 0.001);
  EXPECT_EQ(result.GetCount(), 0);
  EXPECT_EQ(result.GetPeaks(), nullptr);
  EXPECT_EQ(result.Detach(), nullptr);
  delete[] array;
}

// A profile that stores only the points within four sigmas of each peak, on
// a baseline of 20 with noise: every peak, down to one of 200, is found and
// its resolution is the true one (10,000 at half height).
TEST(CCentroider, SparseProfileKeepsSmallPeaksAndTheirResolution) {
  const double heights[] = {1e4, 5e3, 2e3, 1e3, 500, 200};
  std::vector<Gaussian> peaks;
  std::vector<Output> points;
  uint32_t seed = 99;
  for (int k = 0; k < 6; ++k) {
    const double mass = 300.0 + 100.0 * k;
    // Sigma is chosen so that the half-height width is mass / 10000: at mass 300 the width is 0.03
    // and sigma about 0.0127.
    const Gaussian g{mass, mass / 10000.0 / 2.35482, heights[k]};
    peaks.push_back(g);
    const double step = g.sigma / 5.0;
    for (double m = mass - 4.0 * g.sigma; m <= mass + 4.0 * g.sigma; m += step) {
      seed = seed * 1664525u + 1013904223u;
      // Scaled to run from -1 to 1, so the mean baseline stays at 20.
      const double noise = 2.0 * (seed >> 8) / double(1u << 24) - 1.0;
      points.push_back({m, 20.0 + noise + g.height * std::exp(-0.5 * std::pow((m - mass) / g.sigma, 2))});
    }
  }
  for (bool filter : {false, true}) {
    SCOPED_TRACE(filter ? "noise filter on" : "noise filter off");
    CCentroidResult result = Centroid(points, kCentroidValley, 0.0, filter);
    // With the filter the noise maxima at the feet of the peaks go.
    if (filter) EXPECT_EQ(result.GetCount(), 6);
    for (const Gaussian& g : peaks) {
      // Without the filter, noise maxima can also fall within a sigma of the centre, so the
      // highest match is taken as the real peak.
      const LabelPeak* top = nullptr;
      for (int i = 0; i < result.GetCount(); ++i) {
        if (std::fabs(result[i].mass - g.mass) < g.sigma && (!top || result[i].intensity > top->intensity))
          top = &result[i];
      }
      ASSERT_NE(top, nullptr) << g.height;
      EXPECT_NEAR(top->mass, g.mass, 0.1 * g.sigma) << g.height;
      EXPECT_NEAR(top->resolution, 10000.0, 1000.0) << g.height;
      EXPECT_NEAR(top->baseline, 20.0, 2.0) << g.height;
    }
  }
}

// Without the noise filter no maximum is dropped, also one lower than most
// of the profile.
TEST(CCentroider, WithoutTheFilterEveryMaximumIsAPeak) {
  // A broad hump over most of the profile and a small peak beside it.
  const std::vector<Output> points =
      Profile(100.0, 110.0, 0.01, {{104.0, 1.5, 1000.0}, {109.5, 0.02, 50.0}});
  // The hump is above 50 from about 100.3 to 107.7, so nearly three quarters of the points are
  // higher than the small peak's top.
  CCentroidResult result = Centroid(points, kCentroidValley);
  ASSERT_EQ(result.GetCount(), 2);
  EXPECT_NEAR(At(result, 1).mass, 109.5, 0.002);
  EXPECT_GT(At(result, 1).resolution, 0.0f);
}
