// Peak-trace drawing throughput: a chromatogram of a million records drawn
// as a connected line into a 1000-pixel plot (a thousand records a column),
// and a centroid spectrum of 200,000 sticks, into a raster context.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/Cchro.h"
#include "engine/CspecTrace.h"
#include "platform/afx/CRasterDC.h"

namespace {

constexpr int kWidth = 1000;
constexpr int kHeight = 600;
constexpr RECT kPlot{0, 0, kWidth, kHeight};

// Noisy records with one broad peak, positions 0..span.
std::vector<_vx_data_peak> Records(int count, double span) {
  std::vector<_vx_data_peak> r(static_cast<size_t>(count));
  unsigned noise = 12345;
  for (int i = 0; i < count; ++i) {
    noise = noise * 1103515245u + 12345u;
    const double x = span * i / count;
    const double peak = 1000.0 * std::exp(-std::pow((x / span - 0.5) / 0.05, 2));
    r[i] = _vx_data_peak{peak + (noise >> 24), x, 0.0f, i, static_cast<BYTE>((noise >> 20) & 0x09), {}};
  }
  return r;
}

void RecordsPerSecond(benchmark::State& state, int count) {
  state.counters["records_per_second"] =
      benchmark::Counter(static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_ChromatogramConnected(benchmark::State& state) {
  constexpr int kRecords = 1000000;
  static const std::vector<_vx_data_peak> records = Records(kRecords, 60.0);
  CRasterDC dc(kWidth, kHeight);
  Cchro chro;
  chro.SetPeaks(records.data(), kRecords, nullptr, 0, nullptr);
  chro.SetRect(kPlot);
  chro.SetRange(0.0, 60.0, 0.0, 0.0);
  chro.SetColor(PALETTERGB(0, 0, 160));
  for (auto _ : state) {
    chro.Draw(&dc);
    benchmark::ClobberMemory();
  }
  RecordsPerSecond(state, kRecords);
}
BENCHMARK(BM_ChromatogramConnected)->Unit(benchmark::kMillisecond);

void BM_SpectrumSticks(benchmark::State& state) {
  constexpr int kRecords = 200000;
  static const std::vector<_vx_data_peak> records = Records(kRecords, 2000.0);
  CRasterDC dc(kWidth, kHeight);
  Cspec spec;
  spec.SetPeaks(records.data(), kRecords, nullptr, 0, nullptr);
  spec.SetRect(kPlot);
  spec.SetRange(0.0, 2000.0, 0.0, 0.0);
  for (auto _ : state) {
    spec.Draw(&dc);
    benchmark::ClobberMemory();
  }
  RecordsPerSecond(state, kRecords);
}
BENCHMARK(BM_SpectrumSticks)->Unit(benchmark::kMillisecond);

}  // namespace
