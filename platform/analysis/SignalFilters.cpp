#include "platform/analysis/SignalFilters.h"

#include <algorithm>
#include <deque>

namespace {

// Extreme of each centred window, with a monotonic queue of indices.
template <class Better>
std::vector<double> RollingExtreme(const std::vector<double>& y, int window, Better better) {
  const int n = static_cast<int>(y.size());
  std::vector<double> out(y.size());
  const int half = std::max(window, 1) / 2;
  std::deque<int> q;
  int next = 0;  // next index to enter the queue
  for (int i = 0; i < n; ++i) {
    const int hi = std::min(n - 1, i + half);
    for (; next <= hi; ++next) {
      while (!q.empty() && !better(y[static_cast<size_t>(q.back())], y[static_cast<size_t>(next)])) q.pop_back();
      q.push_back(next);
    }
    while (q.front() < i - half) q.pop_front();
    out[static_cast<size_t>(i)] = y[static_cast<size_t>(q.front())];
  }
  return out;
}

}  // namespace

int MakeOdd(int points) { return points % 2 == 0 ? points + 1 : points; }

std::vector<double> BoxcarSmooth(const std::vector<double>& y, int points) {
  if (points <= 1 || y.size() < 2) return y;
  const int n = static_cast<int>(y.size());
  const int half = MakeOdd(points) / 2;
  std::vector<double> prefix(y.size() + 1, 0.0);
  for (size_t i = 0; i < y.size(); ++i) prefix[i + 1] = prefix[i] + y[i];
  std::vector<double> out(y.size());
  for (int i = 0; i < n; ++i) {
    const int lo = std::max(0, i - half), hi = std::min(n - 1, i + half);
    out[static_cast<size_t>(i)] = (prefix[static_cast<size_t>(hi) + 1] - prefix[static_cast<size_t>(lo)]) / (hi - lo + 1);
  }
  return out;
}

std::vector<double> RollingMinimum(const std::vector<double>& y, int window) {
  return RollingExtreme(y, window, [](double kept, double incoming) { return kept < incoming; });
}

std::vector<double> RollingMaximum(const std::vector<double>& y, int window) {
  return RollingExtreme(y, window, [](double kept, double incoming) { return kept > incoming; });
}

double MedianInPlace(std::vector<double>& values) {
  if (values.empty()) return 0.0;
  auto mid = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::nth_element(values.begin(), mid, values.end());
  return *mid;
}

std::vector<double> LowerEnvelope(const std::vector<double>& y, int window) {
  std::vector<double> base = BoxcarSmooth(RollingMaximum(RollingMinimum(y, window), window), window);
  std::vector<double> above(y.size());
  for (size_t i = 0; i < y.size(); ++i) above[i] = y[i] - base[i];
  const double offset = MedianInPlace(above);
  for (double& b : base) b += offset;
  return base;
}
