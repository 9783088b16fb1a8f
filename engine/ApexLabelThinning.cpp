/*
 * Thins position-sorted candidates in a single forward walk. A short enough list is copied whole;
 * otherwise one bin at a time collects indices and is flushed to the result when a candidate
 * reaches its upper edge. Because the walk never goes back, the input must be in ascending
 * position.
 */
#include "engine/ApexLabelThinning.h"

#include <algorithm>

namespace {

// Index (into kept) of the least intense kept candidate.
size_t LeastIntense(const std::vector<size_t>& kept, const PeakLabel* begin) {
  size_t least = 0;
  for (size_t i = 1; i < kept.size(); ++i)
    if (begin[kept[i]].intensity < begin[kept[least]].intensity) least = i;
  return least;
}

}  // namespace

std::vector<PeakLabel> ThinApexCandidates(const PeakLabel* begin, const PeakLabel* end, int perBin) {
  const size_t n = static_cast<size_t>(end - begin);
  if (perBin < 1 || n <= static_cast<size_t>(kApexLabelBins) * static_cast<size_t>(perBin))
    return std::vector<PeakLabel>(begin, end);
  const double first = begin[0].position;
  const double width = (begin[n - 1].position - first) / kApexLabelBins;
  auto upper = [&](int bin) { return first + (bin + 1) * width + (bin == kApexLabelBins - 1 ? 1.0 : 0.0); };

  std::vector<PeakLabel> result;
  std::vector<size_t> kept;
  size_t least = 0;
  int bin = 0;
  auto flush = [&] {
    // Replacements leave the indices out of order; sorting restores ascending position.
    std::sort(kept.begin(), kept.end());
    for (size_t i : kept) result.push_back(begin[i]);
    kept.clear();
  };
  for (size_t i = 0; i < n; ++i) {
    // A loop, since a gap in positions can span several empty bins.
    while (bin < kApexLabelBins - 1 && !(begin[i].position < upper(bin))) {
      flush();
      ++bin;
    }
    if (kept.size() < static_cast<size_t>(perBin)) {
      kept.push_back(i);
      if (kept.size() == static_cast<size_t>(perBin)) least = LeastIntense(kept, begin);
    } else if (begin[i].intensity > begin[kept[least]].intensity) {
      kept[least] = i;
      least = LeastIntense(kept, begin);
    }
  }
  flush();
  return result;
}
