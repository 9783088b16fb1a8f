// Float-trace drawing: one trace of a million points drawn into a 1000 x 600
// raster page, alone and as the only trace of a graph page (axes, levels and
// layout included).
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/CfloatTrace.h"
#include "engine/CgraphReport.h"
#include "engine/CindexToData.h"
#include "platform/afx/CRasterDC.h"

namespace {

constexpr int kPoints = 1000000;
constexpr int kWidth = 1000;
constexpr int kHeight = 600;

class EvenSteps : public CindexToData {
public:
  // Both limits are inclusive, so the last index is kPoints - 1 and the last position 999.999.
  EvenSteps() { SetLimits(0, kPoints - 1); }
  double DataAt(int index) const override { return index * 0.001; }
  // Has to give the same values as DataAt, index by index, or a trace would shift depending on
  // which of the two is called.
  void DataRange(int first, int count, double* values) const override {
    for (int k = 0; k < count; ++k) values[k] = (first + k) * 0.001;
  }
};

// A noisy chromatogram with one large peak.
const std::vector<float>& Data() {
  // Built on the first call and kept until the process ends, so the traces can hold a bare pointer
  // to it. The benchmarks call Data() before their loops, which keeps this work out of the timing.
  static const std::vector<float> data = [] {
    std::vector<float> d(kPoints);
    unsigned noise = 12345;
    for (int i = 0; i < kPoints; ++i) {
      noise = noise * 1103515245u + 12345u;
      const double t = static_cast<double>(i) / kPoints;
      // The shift leaves the top 12 bits, 0 to 4095, so the noise is about one percent of the peak
      // height of 400,000.
      d[static_cast<size_t>(i)] = static_cast<float>(4.0e5 * std::exp(-std::pow((t - 0.5) / 0.05, 2)) + (noise >> 20));
    }
    return d;
  }();
  return data;
}

// A page whose graph shows the given traces over x 0..1000.
class Page : public CgraphReport {
public:
  // The page is given pointers to a trace array and an index that belong to the caller. The
  // benchmark declares both before the page, so they are destroyed after it.
  Page(Ctrace** traces, CindexToData* index) {
    m_Graph.SetTrace(traces, 1);
    m_Graph.SetIndexToData(index);
    SetRange(0.0, kPoints * 0.001);
    SetRect(RECT{0, 0, kWidth, kHeight});
  }
};

void PointsPerSecond(benchmark::State& state) {
  // The library multiplies the value by the iteration count and divides by the elapsed time, so
  // the points of a single drawing are given here.
  state.counters["points_per_second"] =
      benchmark::Counter(static_cast<double>(kPoints), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_FloatTraceAlone(benchmark::State& state) {
  EvenSteps index;
  CfloatTrace trace;
  trace.SetData(Data().data(), kPoints);
  trace.SetIndexToData(&index);
  trace.SetIndexRange(0, kPoints - 1);
  trace.SetRange(0.0, kPoints * 0.001, 0.0, 0.0);
  // Leaves margins as a page would: the trace is drawn into 920 x 540 pixels, not the full raster.
  trace.SetRect(RECT{60, 20, kWidth - 20, kHeight - 40});
  CRasterDC dc(kWidth, kHeight);
  for (auto _ : state) {
    trace.Draw(&dc);
    benchmark::ClobberMemory();
  }
  PointsPerSecond(state);
}
BENCHMARK(BM_FloatTraceAlone)->Unit(benchmark::kMillisecond);

void BM_FloatTraceOnAGraphPage(benchmark::State& state) {
  EvenSteps index;
  CfloatTrace trace;
  trace.SetData(Data().data(), kPoints);
  // Unlike the benchmark above, no rectangle or range is set on the trace itself; Page sets them
  // for the whole page.
  trace.SetIndexToData(&index);
  Ctrace* traces[] = {&trace};
  Page page(traces, &index);
  CRasterDC dc(kWidth, kHeight);
  for (auto _ : state) {
    page.Draw(&dc);
    benchmark::ClobberMemory();
  }
  PointsPerSecond(state);
}
BENCHMARK(BM_FloatTraceOnAGraphPage)->Unit(benchmark::kMillisecond);

}  // namespace
