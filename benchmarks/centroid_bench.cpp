// Centroiding a 100,000-point profile scan: 200 peaks on a noisy baseline.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/centroid/CCentroider.h"

namespace {

std::vector<Output> ProfileScan() {
  std::vector<Output> points(100000);
  uint32_t seed = 1;
  for (size_t i = 0; i < points.size(); ++i) {
    double mass = 100.0 + i * 0.01;
    double y = 50.0;
    // Rounds to the closest multiple of 5 above 100: mass 103 gives round(0.6) = 1, so 105.
    double nearest = std::round((mass - 100.0) / 5.0) * 5.0 + 100.0;  // a peak every 5 u
    y += 1000.0 * std::exp(-0.5 * std::pow((mass - nearest) / 0.04, 2));
    // Unsigned arithmetic wraps modulo 2^32, and the fixed seed gives the same scan on every run.
    seed = seed * 1664525u + 1013904223u;
    // The upper 24 bits divided by 2^24 lie in 0 to just under 1, so the noise adds less than 10
    // to the baseline of 50.
    y += 10.0 * (seed >> 8) / double(1u << 24);
    points[i] = {mass, y};
  }
  return points;
}

void BM_Centroid(benchmark::State& state) {
  const std::vector<Output> points = ProfileScan();
  CCentroider centroider;
  centroider.SetAlgorithm(static_cast<int>(state.range(0)));
  centroider.SetNoiseFilter(static_cast<int>(state.range(1)));
  int found = 0;
  for (auto _ : state) {
    CCentroidResult result = centroider.FindPeaks(points.data(), static_cast<int>(points.size()), 5.0);
    found = result.GetCount();
    benchmark::DoNotOptimize(found);
  }
  // An item here is a whole scan, not a point.
  state.SetItemsProcessed(state.iterations());
  state.counters["peaks"] = found;
}

}  // namespace

// Arguments: algorithm, noise filter.
BENCHMARK(BM_Centroid)->Args({2, 1})->Args({2, 0})->Args({0, 1})->Unit(benchmark::kMillisecond);
