// Polyline throughput: a million-point trace drawn into a 1000 x 600 raster
// context, directly and through a recording played back onto the raster.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/afx/CMetaFileDC.h"
#include "platform/afx/CRasterDC.h"

namespace {

constexpr int kPoints = 1000000;
constexpr int kWidth = 1000;
constexpr int kHeight = 600;

// A noisy chromatogram-like trace, a thousand points per pixel column.
const std::vector<POINT>& Trace() {
  // Filled once, on the first call. Both benchmarks fetch the reference before their loops, so
  // making the points is not timed.
  static const std::vector<POINT> points = [] {
    std::vector<POINT> p(kPoints);
    unsigned noise = 12345;
    for (int i = 0; i < kPoints; ++i) {
      noise = noise * 1103515245u + 12345u;
      const double t = static_cast<double>(i) / kPoints;
      const double peak = 400 * std::exp(-std::pow((t - 0.5) / 0.05, 2));
      // Truncating t * 1000 puts about a thousand successive points in each column. The noise
      // keeps 4 bits, 0 to 15, so y runs from 550 on the baseline up to no less than 135 at the
      // peak, and the whole line stays inside the raster.
      p[i] = POINT{static_cast<LONG>(t * kWidth), static_cast<LONG>(kHeight - 50 - peak - (noise >> 28))};
    }
    return p;
  }();
  return points;
}

void PointsPerSecond(benchmark::State& state) {
  state.counters["points_per_second"] =
      benchmark::Counter(static_cast<double>(kPoints), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_RasterPolyline(benchmark::State& state) {
  const auto& trace = Trace();
  CRasterDC dc(kWidth, kHeight);
  for (auto _ : state) {
    // The raster is not cleared between iterations; each one draws the same line over the last.
    dc.Polyline(trace.data(), kPoints);
    benchmark::ClobberMemory();
  }
  PointsPerSecond(state);
}
BENCHMARK(BM_RasterPolyline)->Unit(benchmark::kMillisecond);

void BM_RecordAndPlayPolyline(benchmark::State& state) {
  const auto& trace = Trace();
  CRasterDC dc(kWidth, kHeight);
  for (auto _ : state) {
    // Each iteration times the full life of a recording: create, record, close, play and delete.
    // Close yields the handle that PlayMetaFile needs, and deleting it after playback keeps
    // million-point recordings from piling up over the iterations.
    CMetaFileDC mf;
    mf.Create();
    mf.Polyline(trace.data(), kPoints);
    HMETAFILE recording = mf.Close();
    dc.PlayMetaFile(recording);
    DeleteMetaFile(recording);
    benchmark::ClobberMemory();
  }
  PointsPerSecond(state);
}
BENCHMARK(BM_RecordAndPlayPolyline)->Unit(benchmark::kMillisecond);

}  // namespace
