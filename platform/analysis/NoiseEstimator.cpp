#include "platform/analysis/NoiseEstimator.h"

#include <algorithm>
#include <cmath>

#include "platform/analysis/SignalFilters.h"

namespace {

// Offsets of the points of a piece from its middle, and their sum of squares.
struct PieceShape {
  explicit PieceShape(int count) : offsets(static_cast<size_t>(count)) {
    const double xm = (count - 1) / 2.0;
    for (int i = 0; i < count; ++i) {
      offsets[static_cast<size_t>(i)] = i - xm;
      sxx += (i - xm) * (i - xm);
    }
  }
  std::vector<double> offsets;
  double sxx = 0.0;
};

// Noise of y[first .. first + count) about its least-squares line.
double PieceNoise(const std::vector<double>& y, int first, const PieceShape& shape, bool rms) {
  const int count = static_cast<int>(shape.offsets.size());
  const double* v = y.data() + first;
  const double* dx = shape.offsets.data();
  double ym = 0.0;
  for (int i = 0; i < count; ++i) ym += v[i];
  ym /= count;
  double sxy = 0.0;
  for (int i = 0; i < count; ++i) sxy += dx[i] * (v[i] - ym);
  const double slope = shape.sxx > 0.0 ? sxy / shape.sxx : 0.0;
  double sum2 = 0.0, lo = 0.0, hi = 0.0;
  for (int i = 0; i < count; ++i) {
    const double r = v[i] - (ym + slope * dx[i]);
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
  const PieceShape shape(window);
  for (int start = first; start + window - 1 <= last; start += window) {
    pieces.push_back(PieceNoise(y, start, shape, settings.rms));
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
