/*
 * Averages scans point by point: the first non-null scan supplies the grid, AddOnGrid adds each
 * matching scan to per-segment sums, and GetAverage divides by the number of scans used. Positions
 * must ascend, because the interpolation only moves forward.
 */
#include "platform/rawfile/FTSpectrumAverager.h"

#include <vector>

#include "platform/rawfile/CRawScan.h"

namespace Quarrion::FTMS {

namespace {

// Adds the points of `peaks` interpolated at each grid position to `sums`.
void AddOnGrid(const _vx_data_peak* grid, int gridCount, const _vx_data_peak* peaks, int count,
               std::vector<double>& sums) {
  if (count <= 0) return;
  int j = 0;
  for (int i = 0; i < gridCount; ++i) {
    const double x = grid[i].position;
    // A point outside this scan adds nothing, yet the scan still counts in the divisor.
    if (x < peaks[0].position || x > peaks[count - 1].position) continue;
    while (j + 1 < count && peaks[j + 1].position < x) ++j;
    const _vx_data_peak& a = peaks[j];
    if (a.position == x || j + 1 >= count) {
      sums[static_cast<size_t>(i)] += a.intensity;
      continue;
    }
    const _vx_data_peak& b = peaks[j + 1];
    // Here a lies below x and b at or above it, so the divisor is positive. With a at 100 and b at
    // 102, x = 100.5 gives t = 0.25.
    const double t = (x - a.position) / (b.position - a.position);
    sums[static_cast<size_t>(i)] += a.intensity + t * (b.intensity - a.intensity);
  }
}

}  // namespace

int FTSpectrumAverager::GetAverage(const CRawScan* const* scans, int count, CRawScan* average) const {
  if (!scans || count <= 0 || !average) return 0;
  const CRawScan* reference = nullptr;
  for (int k = 0; k < count && !reference; ++k) reference = scans[k];
  if (!reference) return 0;
  const int segments = reference->GetNumSegments();
  std::vector<std::vector<double>> sums(static_cast<size_t>(segments));
  for (int s = 0; s < segments; ++s) sums[static_cast<size_t>(s)].assign(static_cast<size_t>(reference->GetNumPeaks(s)), 0.0);
  int used = 0;
  for (int k = 0; k < count; ++k) {
    const CRawScan* scan = scans[k];
    if (!scan || scan->GetNumSegments() != segments) continue;
    for (int s = 0; s < segments; ++s)
      AddOnGrid(reference->GetPeaks(s), reference->GetNumPeaks(s), scan->GetPeaks(s), scan->GetNumPeaks(s),
                sums[static_cast<size_t>(s)]);
    ++used;
  }
  // Built apart and assigned last, so the output may be one of the input scans.
  CRawScan result(*reference);
  for (int s = 0; s < segments; ++s) {
    _vx_data_peak* peaks = result.GetPeaks(s);
    // used is at least 1, since the reference matches its own segment count.
    for (int i = 0; i < result.GetNumPeaks(s); ++i) peaks[i].intensity = sums[static_cast<size_t>(s)][static_cast<size_t>(i)] / used;
  }
  result.UpdateIndexFromPeaks();
  *average = result;
  return used;
}

}  // namespace Quarrion::FTMS
