/*
 * Smooths intensities with a symmetric weighted average. The constructor computes the weights
 * once; SmoothChro and SmoothScan copy intensities out, run Smooth on them and write them back
 * only if something changed.
 */
#include "platform/rawfile/CSmoother.h"

#include <algorithm>
#include <cmath>

#include "platform/rawfile/CRawChro.h"
#include "platform/rawfile/CRawScan.h"

// An unknown type or too few points leaves m_half at 0, which Smooth takes as nothing to do.
// Gaussian with 7 points: h = 3, s = 1.5, weights about 1, 0.80, 0.41 and 0.14.
CSmoother::CSmoother(SmootherType type, int points) : m_type(type), m_half(0) {
  if (type != SMOOTH_BOXCAR && type != SMOOTH_GAUSSIAN) return;
  if (points < 3) return;
  m_half = points / 2;
  const double sigma = m_half / 2.0;
  for (int k = 0; k <= m_half; ++k)
    m_weights.push_back(type == SMOOTH_BOXCAR ? 1.0 : std::exp(-(k * k) / (2.0 * sigma * sigma)));
}

bool CSmoother::Smooth(std::vector<double>& values) const {
  if (m_half == 0 || values.size() < 3) return false;
  // Averages must read the unsmoothed copy, or each result would leak into the next points.
  const std::vector<double> source = values;
  const int n = static_cast<int>(values.size());
  bool changed = false;
  for (int i = 0; i < n; ++i) {
    // With m_half = 3, point 1 uses one neighbour per side and point 0 none. Dividing by the
    // weights actually used keeps a flat signal flat.
    const int half = std::min({m_half, i, n - 1 - i});
    double sum = source[static_cast<size_t>(i)] * m_weights[0];
    double weight = m_weights[0];
    for (int k = 1; k <= half; ++k) {
      sum += (source[static_cast<size_t>(i - k)] + source[static_cast<size_t>(i + k)]) * m_weights[static_cast<size_t>(k)];
      weight += 2.0 * m_weights[static_cast<size_t>(k)];
    }
    const double value = sum / weight;
    if (value != values[static_cast<size_t>(i)]) changed = true;
    values[static_cast<size_t>(i)] = value;
  }
  return changed;
}

int CSmoother::SmoothChro(CRawChro& chro) const {
  std::vector<double> values;
  const int n = chro.GetNumReadings();
  _vx_data_peak* points = chro.MutableReadings();
  for (int i = 0; i < n; ++i) values.push_back(points[i].intensity);
  if (!Smooth(values)) return 0;
  for (int i = 0; i < n; ++i) points[i].intensity = values[static_cast<size_t>(i)];
  return 1;
}

int CSmoother::SmoothScan(CRawScan& scan) const {
  if (!scan.IsProfile()) return 0;
  int changed = 0;
  std::vector<double> values;
  for (int s = 0; s < scan.GetNumSegments(); ++s) {
    const int n = scan.GetNumPeaks(s);
    _vx_data_peak* peaks = scan.GetPeaks(s);
    values.clear();
    for (int i = 0; i < n; ++i) values.push_back(peaks[i].intensity);
    if (!Smooth(values)) continue;
    for (int i = 0; i < n; ++i) peaks[i].intensity = values[static_cast<size_t>(i)];
    changed = 1;
  }
  if (changed) scan.UpdateIndexFromPeaks();
  return changed;
}
