// Thinning of a crowded list of apex-label candidates: the span of positions
// is cut into 50 bins and each bin keeps its most intense candidates, so that
// a dense spectrum costs a bounded number of labels.
#pragma once

#include <vector>

#include "engine/PeakLabel.h"

inline constexpr int kApexLabelBins = 50;

// The candidates (ascending position) that survive when each bin keeps at
// most perBin of them, in their order; all of them when there are no more
// than 50 x perBin.
std::vector<PeakLabel> ThinApexCandidates(const PeakLabel* begin, const PeakLabel* end, int perBin);
