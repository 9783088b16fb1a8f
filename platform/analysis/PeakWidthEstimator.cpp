#include "platform/analysis/PeakWidthEstimator.h"

#include <algorithm>

#include "platform/analysis/SignalFilters.h"

namespace {

constexpr int kCandidates = 20;
constexpr int kDefaultWidth = 10;
constexpr double kRelativeHeight = 0.1;  // maxima lower than this part of the highest are noise

// The highest `count` local maxima of r (points above zero that no point
// within two on either side exceeds), highest first.  They are chosen as a
// partial sort of all the maxima in point order chooses them: a heap of the
// first `count`, each later maximum higher than the heap's lowest taking its
// place, so that equal heights resolve alike.  A point is tested as a maximum
// only when it is higher than that lowest, which few points are.
std::vector<int> HighestMaxima(const std::vector<double>& r, int count) {
  const int n = static_cast<int>(r.size());
  const double* v = r.data();
  auto higher = [&](int a, int b) { return v[a] > v[b]; };
  auto isMaximum = [&](int i) {
    for (int k = std::max(0, i - 2); k <= std::min(n - 1, i + 2); ++k) {
      if (v[k] > v[i]) return false;
    }
    return v[i] > 0.0;
  };
  std::vector<int> heap;
  heap.reserve(static_cast<size_t>(count) + 1);
  // Below a full heap every maximum enters; the heap's lowest is above zero.
  double gate = 0.0;
  auto offer = [&](int i) {
    if (static_cast<int>(heap.size()) < count) {
      heap.push_back(i);
      if (static_cast<int>(heap.size()) == count) {
        std::make_heap(heap.begin(), heap.end(), higher);
        gate = v[heap.front()];
      }
      return;
    }
    heap.push_back(i);
    std::pop_heap(heap.begin(), heap.end(), higher);
    heap.pop_back();
    gate = v[heap.front()];
  };
  for (int i = 0; i < n; ++i) {
    while (i < n && !(v[i] > gate)) ++i;
    if (i == n) break;
    const bool inside = i >= 2 && i + 2 < n;
    const bool maximum = inside ? !(v[i - 2] > v[i]) && !(v[i - 1] > v[i]) && !(v[i + 1] > v[i]) && !(v[i + 2] > v[i])
                                : isMaximum(i);
    if (maximum) offer(i);
  }
  if (static_cast<int>(heap.size()) < count) std::make_heap(heap.begin(), heap.end(), higher);
  std::sort_heap(heap.begin(), heap.end(), higher);
  return heap;
}

double HalfHeightWidth(const std::vector<double>& r, int apex) {
  const int n = static_cast<int>(r.size());
  const double half = r[static_cast<size_t>(apex)] / 2.0;
  int lo = apex, hi = apex;
  while (lo > 0 && r[static_cast<size_t>(lo)] > half) --lo;
  while (hi < n - 1 && r[static_cast<size_t>(hi)] > half) ++hi;
  return hi - lo;
}

}  // namespace

int EstimatePeakWidth(const std::vector<double>& y, int maxWidth) {
  DetectionWorkspace work;
  return EstimatePeakWidth(y, maxWidth, work);
}

int EstimatePeakWidth(const std::vector<double>& y, int maxWidth, DetectionWorkspace& work) {
  const int n = static_cast<int>(y.size());
  int width = kDefaultWidth;
  if (n >= 5) {
    std::vector<double>& r = work.residual;
    AboveCoarseBaseline(y, std::clamp(n / 20, 15, 4001), r);
    const std::vector<int> maxima = HighestMaxima(r, kCandidates);
    const int keep = static_cast<int>(maxima.size());
    std::vector<double> widths;
    for (int k = 0; k < keep; ++k) {
      const int apex = maxima[static_cast<size_t>(k)];
      if (r[static_cast<size_t>(apex)] < kRelativeHeight * r[static_cast<size_t>(maxima.front())]) break;
      widths.push_back(HalfHeightWidth(r, apex));
    }
    if (!widths.empty()) width = static_cast<int>(MedianInPlace(widths) + 0.5);
  }
  width = std::max(width, 2);
  return maxWidth >= 2 ? std::min(width, maxWidth) : width;
}
