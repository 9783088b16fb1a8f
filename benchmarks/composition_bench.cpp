// Composition searches per second at 200, 500 and 1000 u over C, H, N, O, S
// and P within 2 ppm.
#include <benchmark/benchmark.h>

#include "platform/composition/CIsotopeList.h"

static void BM_CompositionSearch(benchmark::State& state) {
  CIsotopeList list;
  list.COMP_AddIsotope(L"S", 0, 0, 4);
  list.COMP_AddIsotope(L"P", 0, 0, 4);
  list.COMP_SetMassTolerance(CMassTol(2.0, kMassUnitPpm));
  list.COMP_KeepBest(10);
  // A mass a little off a real composition, so the search finds neighbours.
  double mass = static_cast<double>(state.range(0)) + 0.123456;
  for (auto _ : state) benchmark::DoNotOptimize(list.COMP_CalculateComp(mass));
  state.SetItemsProcessed(state.iterations());
  state.counters["results"] = list.COMP_GetResultCount();
}
BENCHMARK(BM_CompositionSearch)->Arg(200)->Arg(500)->Arg(1000)->Unit(benchmark::kMicrosecond);
