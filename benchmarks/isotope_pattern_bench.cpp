// Isotope patterns per second of protonated ions, from a small molecule to a
// peptide-sized one with halogens and sulfur.
#include <benchmark/benchmark.h>

#include "platform/rawfile/IsotopePattern.h"

static void BM_IsotopePattern(benchmark::State& state) {
  // The benchmark argument indexes this table, so DenseRange(0, 3) below must change along with
  // the number of formulas.
  static const wchar_t* const kFormulas[] = {L"C8 H10 N4 O2", L"C14 H11 Cl2 N1 O2", L"C62 H111 N11 O12",
                                             L"C100 H200 Br4 Cl4 S4"};
  std::vector<FormulaTerm> terms;
  // Parsed once before the loop, so only the pattern calculation is timed.
  ParseFormulaText(kFormulas[state.range(0)], terms);
  for (auto _ : state) benchmark::DoNotOptimize(ProtonatedIsotopePattern(terms, 1));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_IsotopePattern)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

static void BM_FormulaText(benchmark::State& state) {
  std::vector<FormulaTerm> terms;
  for (auto _ : state) {
    // One item is a full round trip, text to terms and back to text, with the same vector reused.
    ParseFormulaText(L"[13]C1 C61 H111 N11 O12 S2 Cl1", terms);
    benchmark::DoNotOptimize(FormatFormulaText(terms));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FormulaText)->Unit(benchmark::kMicrosecond);
