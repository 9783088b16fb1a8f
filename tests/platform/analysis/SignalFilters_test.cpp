// The window filters and the median against direct computations.
#include "platform/analysis/SignalFilters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <random>
#include <vector>

namespace {

// The fixed seed makes a failing signal repeatable from run to run.
std::vector<double> Noise(size_t n, unsigned seed) {
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> value(-50, 50);  // many ties
  std::vector<double> y(n);
  for (double& v : y) v = value(rng);
  return y;
}

// The extreme over the centred window, clipped to the signal.
std::vector<double> Direct(const std::vector<double>& y, int window, bool maximum) {
  // The half width rounds down, so windows 0 and 1 both give the point itself, and an even window
  // of 4 reaches two points to each side, the same five points as a window of 5.
  const int n = static_cast<int>(y.size()), half = std::max(window, 1) / 2;
  std::vector<double> out(y.size());
  for (int i = 0; i < n; ++i) {
    // The end iterator is one past the last point, hence the + 1. With 7 points and a half width
    // of 2, the window at i = 6 covers points 4 to 6.
    const auto first = y.begin() + std::max(0, i - half), last = y.begin() + std::min(n, i + half + 1);
    out[static_cast<size_t>(i)] = maximum ? *std::max_element(first, last) : *std::min_element(first, last);
  }
  return out;
}

}  // namespace

TEST(SignalFilters, RollingExtremesMatchTheDirectWindow) {
  // Windows of one point, even widths, blocks that end exactly on the last
  // point, windows wider than the signal.
  const size_t sizes[] = {1, 2, 7, 64, 1000, 4003};
  const int windows[] = {0, 1, 2, 3, 4, 5, 41, 64, 999, 4001, 12000};
  for (size_t n : sizes) {
    const std::vector<double> y = Noise(n, static_cast<unsigned>(n));
    for (int w : windows) {
      // Exact equality is right here because an extreme is one of the input values and involves no
      // rounding.
      EXPECT_EQ(RollingMaximum(y, w), Direct(y, w, true)) << n << " points, window " << w;
      EXPECT_EQ(RollingMinimum(y, w), Direct(y, w, false)) << n << " points, window " << w;
    }
  }
}

TEST(SignalFilters, MedianIsTheMiddleValue) {
  std::mt19937 rng(5);
  std::normal_distribution<double> normal(10.0, 3.0);
  // Every 500 values begin with 20 large ones, 1000 to 1019, and the rest cycle through 0 to 6.
  // This gives a long, regular input with heavy ties, next to the random, sorted and constant
  // ones.
  auto periodic = [](size_t n) {
    std::vector<double> v(n);
    for (size_t i = 0; i < n; ++i) v[i] = static_cast<double>(i % 500 < 20 ? 1000 + i % 500 : i % 7);
    return v;
  };
  std::vector<double> normalValues(200001);
  for (double& v : normalValues) v = normal(rng);
  std::vector<double> sorted(100000);
  for (size_t i = 0; i < sorted.size(); ++i) sorted[i] = static_cast<double>(i);
  const std::vector<std::vector<double>> cases = {{},
                                                  {3.0},
                                                  {2.0, 1.0},
                                                  Noise(8191, 1),
                                                  Noise(100000, 2),
                                                  normalValues,
                                                  sorted,
                                                  periodic(300000),
                                                  std::vector<double>(50000, 4.25)};
  for (const auto& values : cases) {
    // The reference is sorted in a copy of its own, so whatever MedianInPlace does to the order of
    // its argument cannot affect the expected value.
    std::vector<double> expected = values, work = values;
    double median = 0.0;
    if (!expected.empty()) {
      std::sort(expected.begin(), expected.end());
      // For an even count this is the upper of the two middle values, not their mean: {2.0, 1.0}
      // gives 2.0. An empty input gives 0.
      median = expected[expected.size() / 2];
    }
    EXPECT_EQ(MedianInPlace(work), median) << values.size() << " values";
  }
}

TEST(SignalFilters, BoxcarIsTheMeanOfTheClippedWindow) {
  const size_t sizes[] = {2, 7, 1000};
  const int widths[] = {0, 1, 2, 3, 5, 41, 999, 5000, INT_MAX};
  for (size_t n : sizes) {
    const std::vector<double> y = Noise(n, static_cast<unsigned>(n) + 3);
    for (int w : widths) {
      const std::vector<double> smooth = BoxcarSmooth(y, w);
      ASSERT_EQ(smooth.size(), n);
      // Widths 0 and 1 leave the signal as it is. Capping the half width at n changes no mean,
      // since n points to each side already cover the whole signal: with 7 points and a width of
      // 5000, each result is the mean of all seven.
      const int half = w <= 1 ? 0 : static_cast<int>(std::min<long>(MakeOdd(w) / 2, static_cast<long>(n)));
      for (int i = 0; i < static_cast<int>(n); ++i) {
        const int lo = std::max(0, i - half), hi = std::min(static_cast<int>(n) - 1, i + half);
        double sum = 0.0;
        for (int k = lo; k <= hi; ++k) sum += y[static_cast<size_t>(k)];
        // The divisor is the number of points really inside the window: at i = 0 with a half width
        // of 2 that is three, not five. Sums formed in another order may round differently, so a
        // small tolerance is allowed.
        EXPECT_NEAR(smooth[static_cast<size_t>(i)], sum / (hi - lo + 1), 1e-9) << n << " points, width " << w;
      }
    }
  }
}

// A signal far longer than the envelope filters at a time: the baseline
// under narrow peaks on a slope is the slope, also across the seams (the
// ends, continued along lines fitted to points with peaks, aside).
TEST(SignalFilters, EnvelopeOfALongSignalFollowsItsBaseline) {
  const size_t n = 300000;
  std::vector<double> y(n);
  for (size_t i = 0; i < n; ++i) {
    // A peak starts every 400 points, the first at i = 200. The sine is zero at phase 0, so eight
    // points are raised, i = 201 to 208, and even the 61-point window always reaches baseline
    // points.
    const size_t phase = (i + 200) % 400;
    const double peak = phase < 9 ? 500.0 * std::sin(3.14159265 * static_cast<double>(phase) / 9.0) : 0.0;
    y[i] = 100.0 + 0.001 * static_cast<double>(i) + peak;
  }
  for (int window : {61, 4001}) {
    const std::vector<double> base = LowerEnvelope(y, window);
    double worst = 0.0;
    // Leaves out one window at each end, where the envelope need not follow the slope; for 4001
    // the check runs from i = 4001 to 295998.
    for (size_t i = static_cast<size_t>(window); i + static_cast<size_t>(window) < n; ++i)
      worst = std::max(worst, std::fabs(base[i] - (100.0 + 0.001 * static_cast<double>(i))));
    // The slope rises 0.001 per point, so a result shifted by a single point would already fail. A
    // plain rolling minimum over 61 points would lie about 0.03 too low.
    EXPECT_LT(worst, 1e-6) << "window " << window;
  }
}
