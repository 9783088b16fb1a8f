#include "platform/analysis/NoiseEstimator.h"

#include <algorithm>
#include <cmath>

#include "platform/analysis/SignalFilters.h"

namespace {

// Noise of y[first .. first + count) about its least-squares line.
double PieceNoise(const std::vector<double>& y, int first, int count, bool rms) {
  const double xm = (count - 1) / 2.0;
  double ym = 0.0;
  for (int i = 0; i < count; ++i) ym += y[static_cast<size_t>(first + i)];
  ym /= count;
  double sxy = 0.0, sxx = 0.0;
  for (int i = 0; i < count; ++i) {
    sxy += (i - xm) * (y[static_cast<size_t>(first + i)] - ym);
    sxx += (i - xm) * (i - xm);
  }
  const double slope = sxx > 0.0 ? sxy / sxx : 0.0;
  double sum2 = 0.0, lo = 0.0, hi = 0.0;
  for (int i = 0; i < count; ++i) {
    const double r = y[static_cast<size_t>(first + i)] - (ym + slope * (i - xm));
    sum2 += r * r;
    lo = i == 0 ? r : std::min(lo, r);
    hi = i == 0 ? r : std::max(hi, r);
  }
  return rms ? std::sqrt(sum2 / (count - 2)) : hi - lo;
}

}  // namespace

double EstimateNoise(const std::vector<double>& y, int first, int last, const NoiseSettings& settings) {
  first = std::max(first, 0);
  last = std::min(last, static_cast<int>(y.size()) - 1);
  const int length = last - first + 1;
  if (length < 3) return -1.0;
  const int window = std::min(std::max(settings.window, 5), length);
  std::vector<double> pieces;
  pieces.reserve(static_cast<size_t>(length / window + 1));
  for (int start = first; start + window - 1 <= last; start += window) {
    pieces.push_back(PieceNoise(y, start, window, settings.rms));
  }
  std::vector<double> sorted = pieces;
  const double median = MedianInPlace(sorted);
  if (settings.rejection <= 0.0 || median <= 0.0) return median;
  std::vector<double> kept;
  kept.reserve(pieces.size());
  for (double v : pieces) {
    if (v <= settings.rejection * median) kept.push_back(v);
  }
  return MedianInPlace(kept);
}
