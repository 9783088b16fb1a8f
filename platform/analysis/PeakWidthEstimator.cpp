#include "platform/analysis/PeakWidthEstimator.h"

#include <algorithm>

#include "platform/analysis/SignalFilters.h"

namespace {

constexpr int kCandidates = 20;
constexpr int kDefaultWidth = 10;
constexpr double kRelativeHeight = 0.1;  // maxima lower than this part of the highest are noise

bool IsLocalMaximum(const std::vector<double>& r, int i) {
  const int n = static_cast<int>(r.size());
  for (int k = std::max(0, i - 2); k <= std::min(n - 1, i + 2); ++k) {
    if (r[static_cast<size_t>(k)] > r[static_cast<size_t>(i)]) return false;
  }
  return r[static_cast<size_t>(i)] > 0.0;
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
  const int n = static_cast<int>(y.size());
  int width = kDefaultWidth;
  if (n >= 5) {
    const std::vector<double> base = LowerEnvelope(y, std::clamp(n / 20, 15, 4001));
    std::vector<double> r(y.size());
    for (size_t i = 0; i < y.size(); ++i) r[i] = y[i] - base[i];
    std::vector<int> maxima;
    for (int i = 0; i < n; ++i) {
      if (IsLocalMaximum(r, i)) maxima.push_back(i);
    }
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
