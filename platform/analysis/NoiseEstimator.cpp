#include "platform/analysis/NoiseEstimator.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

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

// Noise about its least-squares line of each of kPieces consecutive pieces
// from v, into out: the RMS of the residuals (kRms) or their range.  The
// pieces are worked side by side so that their chains of sums overlap; each
// piece's sums run in its own point order.
template <int kPieces, bool kRms>
void PieceNoises(const double* v, const PieceShape& shape, double* out) {
  const int count = static_cast<int>(shape.offsets.size());
  const double* dx = shape.offsets.data();
  double ym[kPieces] = {}, sxy[kPieces] = {}, slope[kPieces], sum2[kPieces] = {}, lo[kPieces], hi[kPieces];
  for (int i = 0; i < count; ++i) {
    for (int k = 0; k < kPieces; ++k) ym[k] += v[k * count + i];
  }
  for (int k = 0; k < kPieces; ++k) ym[k] /= count;
  for (int i = 0; i < count; ++i) {
    for (int k = 0; k < kPieces; ++k) sxy[k] += dx[i] * (v[k * count + i] - ym[k]);
  }
  for (int k = 0; k < kPieces; ++k) {
    slope[k] = shape.sxx > 0.0 ? sxy[k] / shape.sxx : 0.0;
    lo[k] = hi[k] = v[k * count] - (ym[k] + slope[k] * dx[0]);
  }
  for (int i = 0; i < count; ++i) {
    for (int k = 0; k < kPieces; ++k) {
      const double r = v[k * count + i] - (ym[k] + slope[k] * dx[i]);
      if constexpr (kRms) {
        sum2[k] += r * r;
      } else {
        lo[k] = std::min(lo[k], r);
        hi[k] = std::max(hi[k], r);
      }
    }
  }
  for (int k = 0; k < kPieces; ++k) out[k] = kRms ? std::sqrt(sum2[k] / (count - 2)) : hi[k] - lo[k];
}

// The noise of each of `count` pieces of `window` points from v, into out.
template <bool kRms>
void AllPieceNoises(const double* v, int count, const PieceShape& shape, double* out) {
  constexpr int kSideBySide = 4;
  const std::ptrdiff_t window = static_cast<std::ptrdiff_t>(shape.offsets.size());
  int k = 0;
  for (; k + kSideBySide <= count; k += kSideBySide) PieceNoises<kSideBySide, kRms>(v + k * window, shape, out + k);
  for (; k < count; ++k) PieceNoises<1, kRms>(v + k * window, shape, out + k);
}

}  // namespace

double EstimateNoise(const std::vector<double>& y, int first, int last, const NoiseSettings& settings) {
  first = std::max(first, 0);
  last = std::min(last, static_cast<int>(y.size()) - 1);
  const int length = last - first + 1;
  if (length < 3) return -1.0;
  const int window = std::min(std::max(settings.window, 5), length);
  const PieceShape shape(window);
  const int count = length / window;
  std::vector<double> pieces(static_cast<size_t>(count));
  const double* v = y.data() + first;
  if (settings.rms) {
    AllPieceNoises<true>(v, count, shape, pieces.data());
  } else {
    AllPieceNoises<false>(v, count, shape, pieces.data());
  }
  std::vector<double> sorted = pieces;
  const double median = MedianInPlace(sorted);
  if (settings.rejection <= 0.0 || median <= 0.0) return median;
  std::vector<double> kept;
  kept.reserve(pieces.size());
  for (double piece : pieces) {
    if (piece <= settings.rejection * median) kept.push_back(piece);
  }
  return MedianInPlace(kept);
}
