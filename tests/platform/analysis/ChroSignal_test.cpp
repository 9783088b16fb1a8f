// The signal's searches from a nearby point against the plain ones.
#include "platform/analysis/ChroSignal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

// Times with runs of equal values, searched for every time on a grid finer
// than theirs (equal times, between times, outside them, not a number) from
// every point and from beyond both ends.
TEST(ChroSignal, SearchesFromANearbyPointEqualThePlainOnes) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  for (int n : {1, 2, 7, 64}) {
    std::vector<_vx_data_peak> pts(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
      pts[static_cast<size_t>(i)] = _vx_data_peak{};
      pts[static_cast<size_t>(i)].position = (i / 3) * 0.5;  // three points a time
      pts[static_cast<size_t>(i)].intensity = i * i;
    }
    ChroSignal sig;
    ASSERT_TRUE(sig.Load(pts.data(), n));
    std::vector<double> times = {nan, -inf, inf};
    for (int k = -2; k <= n / 3 * 2 + 3; ++k) times.push_back(k * 0.25);
    for (double t : times) {
      for (int near = -3; near <= n + 3; ++near) {
        EXPECT_EQ(sig.LowerIndex(t, near), sig.LowerIndex(t)) << n << " points, t " << t << " from " << near;
        EXPECT_EQ(sig.UpperIndex(t, near), sig.UpperIndex(t)) << n << " points, t " << t << " from " << near;
        const double a = sig.IntensityAt(t, near), b = sig.IntensityAt(t);
        EXPECT_TRUE(a == b || (std::isnan(a) && std::isnan(b))) << n << " points, t " << t << " from " << near;
      }
    }
  }
}
