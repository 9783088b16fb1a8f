#include "platform/analysis/PeakWidthEstimator.h"

#include <algorithm>

#include "platform/analysis/SignalFilters.h"

namespace {

constexpr int kCandidates = 20;
constexpr int kDefaultWidth = 10;
constexpr double kRelativeHeight = 0.1;  // maxima lower than this part of the highest are noise

// Points above zero that no point within two on either side exceeds, into maxima.
void LocalMaxima(const std::vector<double>& r, std::vector<int>& maxima) {
  const int n = static_cast<int>(r.size());
  auto at = [&](int i) { return r[static_cast<size_t>(i)]; };
  auto isMaximum = [&](int i) {
    for (int k = std::max(0, i - 2); k <= std::min(n - 1, i + 2); ++k) {
      if (at(k) > at(i)) return false;
    }
    return at(i) > 0.0;
  };
  maxima.clear();
  for (int i = 0; i < std::min(n, 2); ++i) {
    if (isMaximum(i)) maxima.push_back(i);
  }
  // Written unconditionally and kept by the count, a block at a time, so
  // that the tests do not branch.
  constexpr int kBlock = 1024;
  int block[kBlock];
  for (int start = 2; start + 2 < n; start += kBlock) {
    const int stop = std::min(n - 2, start + kBlock);
    int kept = 0;
    for (int i = start; i < stop; ++i) {
      const double v = at(i);
      block[kept] = i;
      kept += static_cast<int>(v > 0.0) & static_cast<int>(!(at(i - 2) > v)) & static_cast<int>(!(at(i - 1) > v)) &
              static_cast<int>(!(at(i + 1) > v)) & static_cast<int>(!(at(i + 2) > v));
    }
    maxima.insert(maxima.end(), block, block + kept);
  }
  for (int i = std::max(2, n - 2); i < n; ++i) {
    if (isMaximum(i)) maxima.push_back(i);
  }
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
    std::vector<int>& maxima = work.maxima;
    LocalMaxima(r, maxima);
    const int keep = std::min<int>(kCandidates, static_cast<int>(maxima.size()));
    std::partial_sort(maxima.begin(), maxima.begin() + keep, maxima.end(),
                      [&](int a, int b) { return r[static_cast<size_t>(a)] > r[static_cast<size_t>(b)]; });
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
