// Isotope patterns of protonated ions for the sample-run generator, from the
// composition engine's isotope table: the isotopologues of a formula grouped
// by nominal mass shift, each group with its abundance and its
// abundance-weighted mean m/z.
#pragma once

#include <vector>

#include "platform/composition/FormulaText.h"

struct IsotopePeak {
  double mz;         // abundance-weighted mean m/z of the group
  double abundance;  // relative to the most abundant group (1.0)
};

// The pattern of [M+zH]z+ for the neutral formula `terms` and charge z >= 1,
// groups in order of mass, as far as they reach, those below `minAbundance`
// left out. An isotope
// other than its element's most abundant one counts as a fixed label
// ("[13]C1"); elements count with their natural abundances. Empty for z < 1
// or an empty formula.
std::vector<IsotopePeak> ProtonatedIsotopePattern(const std::vector<FormulaTerm>& terms, int charge,
                                                  double minAbundance = 1e-3);
