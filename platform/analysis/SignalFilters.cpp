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

namespace {

// Least-squares line through y[first .. first + count), as value at first and slope.
std::pair<double, double> FitLine(const std::vector<double>& y, size_t first, size_t count) {
  const double xm = (static_cast<double>(count) - 1.0) / 2.0;
  double ym = 0.0;
  for (size_t i = 0; i < count; ++i) ym += y[first + i];
  ym /= static_cast<double>(count);
  double sxy = 0.0, sxx = 0.0;
  for (size_t i = 0; i < count; ++i) {
    const double dx = static_cast<double>(i) - xm;
    sxy += dx * (y[first + i] - ym);
    sxx += dx * dx;
  }
  const double slope = sxx > 0.0 ? sxy / sxx : 0.0;
  return {ym - slope * xm, slope};
}

// y with `pad` points added at each end along the line fitted to its first
// and last `pad` points, so that the windows see a straight continuation.
std::vector<double> ExtendLinearly(const std::vector<double>& y, size_t pad) {
  const size_t n = y.size(), fit = std::min(pad, n);
  const auto [head, headSlope] = FitLine(y, 0, fit);
  const auto [tailStart, tailSlope] = FitLine(y, n - fit, fit);
  const double tail = tailStart + tailSlope * (static_cast<double>(fit) - 1.0);
  std::vector<double> out(n + 2 * pad);
  for (size_t i = 0; i < pad; ++i) {
    out[i] = head - headSlope * static_cast<double>(pad - i);
    out[pad + n + i] = tail + tailSlope * static_cast<double>(i + 1);
  }
  std::copy(y.begin(), y.end(), out.begin() + static_cast<std::ptrdiff_t>(pad));
  return out;
}

}  // namespace

std::vector<double> LowerEnvelope(const std::vector<double>& y, int window) {
  if (y.empty()) return {};
  window = static_cast<int>(std::clamp<size_t>(static_cast<size_t>(std::max(window, 1)), 1, 2 * y.size() + 1));
  const size_t pad = static_cast<size_t>(window);
  const std::vector<double> wide = ExtendLinearly(y, pad);
  const std::vector<double> closed = RollingMinimum(RollingMaximum(wide, window), window);
  const std::vector<double> opened = BoxcarSmooth(RollingMaximum(RollingMinimum(closed, window), window), window);
  std::vector<double> base(opened.begin() + static_cast<std::ptrdiff_t>(pad),
                           opened.begin() + static_cast<std::ptrdiff_t>(pad + y.size()));
  std::vector<double> above(y.size());
  for (size_t i = 0; i < y.size(); ++i) above[i] = y[i] - base[i];
  const double offset = MedianInPlace(above);
  for (double& b : base) b += offset;
  return base;
}
