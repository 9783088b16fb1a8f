// Speed of the analysis layer: peak detection on long chromatograms (one
// peak per 500 points, 10 thousand to 10 million points: the time grows
// linearly, fitted as such with its RMS), baseline fitting, and PDA peak
// purity.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "platform/analysis/CAdjBaseline.h"
#include "platform/analysis/CAnalysis.h"
#include "platform/analysis/CGenericAnalysis.h"
#include "tests/support/PdaTableSpectra.h"

namespace {

// Each peak is added only within ten widths of its apex, so that making
// ten million points does not cost a pass per peak.
std::vector<_vx_data_peak> LongChromatogram(int points) {
  synthetic::ChroSpec spec;
  spec.points = points;
  spec.step = 0.002;
  spec.baseline = {500.0, 3.0};
  spec.noise = 5.0;
  std::vector<_vx_data_peak> pts = synthetic::Make(spec);
  const int peaks = points / 500;
  // Apexes sit mid-block: k = 0 gives index 250 and position 0.5, k = 1 gives index 750 and
  // position 1.5. Heights run from 200 to 1014 in a cycle of 23 and widths from 0.02 to 0.028 in a
  // cycle of 5, so a height and width pair comes back only after 115 peaks.
  for (int k = 0; k < peaks; ++k) {
    const synthetic::Gaussian g{(k + 0.5) * 500 * spec.step, 200.0 + 37.0 * (k % 23), 0.02 + 0.002 * (k % 5)};
    // A sigma of 0.02 reaches about 100 points each way and the widest, 0.028, about 140. Both are
    // below the half block of 250, so no two peaks add to the same point.
    const int centre = k * 500 + 250, reach = static_cast<int>(10.0 * g.sigma / spec.step);
    for (int i = std::max(0, centre - reach); i <= std::min(points - 1, centre + reach); ++i) {
      pts[static_cast<size_t>(i)].intensity += g.At(pts[static_cast<size_t>(i)].position);
    }
  }
  return pts;
}

// Shared body of the four detection benchmarks, which differ only in the algorithm passed on. The
// trace is made before the loop and one analysis object serves all iterations, so only FindPeaks
// and the release of its result are timed.
void Detection(benchmark::State& state, int algorithm) {
  const auto pts = LongChromatogram(static_cast<int>(state.range(0)));
  CGenericAnalysis analysis;
  size_t found = 0;
  for (auto _ : state) {
    const auto peaks = analysis.FindPeaks(pts.data(), static_cast<int>(pts.size()), algorithm);
    found = peaks.size();
    benchmark::DoNotOptimize(found);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  // Count from the last iteration. Compare it with the points / 500 peaks put in: a speed change
  // that comes with a different count is not a like-for-like result.
  state.counters["peaks"] = static_cast<double>(found);
  // Complexity() at the registrations fits time against this N, so a benchmark registered with it
  // has to set it.
  state.SetComplexityN(state.range(0));
}

void BM_DetectCascade(benchmark::State& state) { Detection(state, eCascade); }
void BM_DetectZEPH(benchmark::State& state) { Detection(state, eZEPH); }
void BM_DetectSorrel(benchmark::State& state) { Detection(state, eSorrel); }
void BM_DetectAutonomic(benchmark::State& state) { Detection(state, eAutonomic); }

void BM_BaselineFitOrder3(benchmark::State& state) {
  synthetic::ChroSpec spec;
  spec.points = static_cast<int>(state.range(0));
  // The run spans 10 units at every size, so the 50 peaks, from 0.1 to 9.9, always fit. More
  // points only sample them finer: sigma 0.02 is 20 points at 10,000 and 2,000 points at a
  // million.
  spec.step = 10.0 / spec.points;
  spec.baseline = {100.0, 30.0, -6.0, 0.4};
  spec.noise = 1.0;
  for (int k = 0; k < 50; ++k) spec.peaks.push_back({0.1 + 0.2 * k, 500.0, 0.02});
  const auto pts = synthetic::Make(spec);
  // One output buffer, as long as the input, is reused by all iterations, so its allocation is not
  // timed.
  std::vector<_vx_data_peak> baseline(pts.size());
  for (auto _ : state) {
    auto corrected = CAdjBaseline::AdjustBaseline(pts.data(), spec.points, baseline.data(), 4, 0.1f, 0.01f);
    benchmark::DoNotOptimize(corrected.get());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.SetComplexityN(state.range(0));
}

// One peak every 100 scans, each 60 scans wide.
void BM_PurityPdaRun(benchmark::State& state) {
  synthetic::PdaSpec spec;
  spec.scans = static_cast<int>(state.range(0));
  const int peaks = spec.scans / 100;
  CPeakList detected;
  for (int k = 0; k < peaks; ++k) {
    // Apexes fall at scans 50, 150, 250 and so on, with bounds 30 scans either side. With 500
    // scans the fifth and last peak covers 420 to 480, inside the run.
    const int apex = 50 + 100 * k;
    // The component and the CPeak below take their apex time from the same scan, so the listed
    // peaks match the generated signal. The 220 + 7k value differs between neighbours and repeats
    // after 20 peaks.
    spec.components.push_back({{spec.Time(apex), 30000.0, 0.05}, 220.0 + 7.0 * (k % 20), 15.0});
    auto* p = new CPeak;
    p->Info().m_nStartScan = apex - 30;
    p->Info().m_nApexScan = apex;
    p->Info().m_nEndScan = apex + 30;
    p->Info().m_dApexTime = spec.Time(apex);
    detected.Add(p);
  }
  const PdaTableSpectra spectra(spec);
  for (auto _ : state) {
    // A new envelope list for each iteration, so results do not pile up from one to the next;
    // detected and spectra are shared by them all.
    CPeakList envelope;
    benchmark::DoNotOptimize(CAnalysis().PeakPurity(detected, envelope, spectra, 3000.0, 95.0));
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.SetComplexityN(state.range(0));
}

}  // namespace

BENCHMARK(BM_DetectCascade)->RangeMultiplier(10)->Range(10000, 10000000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_DetectZEPH)->RangeMultiplier(10)->Range(10000, 10000000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_DetectSorrel)->RangeMultiplier(10)->Range(10000, 10000000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_DetectAutonomic)->RangeMultiplier(10)->Range(10000, 10000000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
// Without an argument Complexity() lets the library pick the best-fitting curve, while the
// detection benchmarks above force a linear one.
BENCHMARK(BM_BaselineFitOrder3)->RangeMultiplier(10)->Range(10000, 1000000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_PurityPdaRun)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond)->Complexity();
