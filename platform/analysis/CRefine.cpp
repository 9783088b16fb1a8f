/*
 * Drops or zeroes points that are weak or that neighbouring scans do not confirm. The pointer
 * overload sorts out null arguments, the file overload reads the neighbours and owns them for the
 * call, and the vector overload does the cleaning. There each segment gets its own noise level and
 * match width, and nothing is written back until a point has changed.
 */
#include "platform/analysis/CRefine.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/analysis/SignalFilters.h"
#include "platform/rawfile/CRawScan.h"
#include "platform/rawfile/CRawfile.h"
#include "platform/rawfile/CVirtualData.h"

namespace {

constexpr int kNoisePoints = 5;
constexpr int kMaxSide = 50;

double NoiseLevel(const _vx_data_peak* peaks, int count) {
  std::vector<double> positive;
  for (int i = 0; i < count; ++i) {
    if (peaks[i].intensity > 0.0) positive.push_back(peaks[i].intensity);
  }
  // A level of 0 lets every positive point pass the noise test.
  return static_cast<int>(positive.size()) < kNoisePoints ? 0.0 : MedianInPlace(positive);
}

double MatchWidth(const _vx_data_peak* peaks, int count) {
  std::vector<double> gaps;
  for (int i = 1; i < count; ++i) gaps.push_back(peaks[i].position - peaks[i - 1].position);
  // A median spacing of 0.01 gives 0.005, while a sparse segment with a spacing of 4 is held to
  // 0.5 instead of 2.
  return std::clamp(0.5 * MedianInPlace(gaps), 1e-4, 0.5);
}

// Whether the segment of the neighbour holds a point of at least `level`
// within `width` of x.
bool Holds(const CRawScan& neighbour, int segment, double x, double width, double level) {
  const _vx_data_peak* peaks = neighbour.GetPeaks(segment);
  const int count = neighbour.GetNumPeaks(segment);
  if (!peaks) return false;
  const _vx_data_peak* end = peaks + count;
  // The binary search needs the neighbour's points in ascending position.
  const _vx_data_peak* p = std::lower_bound(peaks, end, x - width,
                                            [](const _vx_data_peak& a, double v) { return a.position < v; });
  for (; p != end && p->position <= x + width; ++p) {
    // The second test matters when the level is 0, where points of zero intensity would otherwise
    // match.
    if (p->intensity >= level && p->intensity > 0.0) return true;
  }
  return false;
}

}  // namespace

int CRefine::RefineScan(CRawScan& scan, const std::vector<const CRawScan*>& neighbours) const {
  int changed = 0;
  const bool profile = scan.IsProfile();
  for (int s = 0; s < scan.GetNumSegments(); ++s) {
    const int count = scan.GetNumPeaks(s);
    const _vx_data_peak* peaks = scan.GetPeaks(s);
    if (!peaks || count == 0) continue;
    const double noise = NoiseLevel(peaks, count);
    const double level = m_dNoiseThreshold * noise;
    const double width = MatchWidth(peaks, count);
    std::vector<_vx_data_peak> kept;
    kept.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
      _vx_data_peak p = peaks[i];
      bool keep = p.intensity >= level && p.intensity > 0.0;
      if (keep && !neighbours.empty()) {
        const auto holding = std::count_if(neighbours.begin(), neighbours.end(), [&](const CRawScan* n) {
          // Compared with noise, not with level: at noise 100 and threshold 6 a point needs 600
          // here but just 100 in a neighbour.
          return Holds(*n, s, p.position, width, noise);
        });
        // One of two neighbours is enough; of three, two must hold the point.
        keep = 2 * holding >= static_cast<std::ptrdiff_t>(neighbours.size());
      }
      if (keep) {
        kept.push_back(p);
        continue;
      }
      if (p.intensity != 0.0) changed = 1;
      if (profile) {
        p.intensity = 0.0;
        kept.push_back(p);
      }
    }
    if (changed) scan.SetReadings(kept.data(), static_cast<int>(kept.size()), s);
  }
  return changed;
}

int CRefine::RefineScan(CRawScan& scan, const CRawfile& file) const {
  std::vector<std::unique_ptr<CRawScan>> owned;
  const _vx_scan_index* index = scan.GetScanIndex();
  if (index) {
    const CVirtualData* stream = scan.GetVirtualData();
    // Window 5 gives 2 scans a side; windows 1 to 4 give 1.
    const int side = std::clamp((m_nWindowSize - 1) / 2, 1, kMaxSide);
    for (int k = index->scanNumber - side; k <= index->scanNumber + side; ++k) {
      if (k == index->scanNumber) continue;
      CRawScan* neighbour = stream ? stream->GetScan(k) : file.GetScan(k);
      // Scans that cannot be read are not counted, so the vote is then among fewer neighbours.
      if (neighbour) owned.emplace_back(neighbour);
    }
  }
  std::vector<const CRawScan*> neighbours;
  for (const auto& n : owned) neighbours.push_back(n.get());
  return RefineScan(scan, neighbours);
}

int CRefine::RefineScan(CRawScan* scan, const CRawfile* file) const {
  if (!scan) return 0;
  if (!file) return RefineScan(*scan, std::vector<const CRawScan*>());
  return RefineScan(*scan, *file);
}
