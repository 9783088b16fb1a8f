#include "platform/analysis/ChroSignal.h"

#include <algorithm>
#include <cmath>

#include "platform/analysis/Median.h"

namespace {

// Replaces each non-finite value by the straight line between its finite
// neighbours, or by the one neighbour there is, or by 0.
void FillNonFinite(const std::vector<double>& t, std::vector<double>& y) {
  const int n = static_cast<int>(y.size());
  int prev = -1;
  for (int i = 0; i < n; ++i) {
    if (std::isfinite(y[static_cast<size_t>(i)])) {
      prev = i;
      continue;
    }
    int next = i + 1;
    while (next < n && !std::isfinite(y[static_cast<size_t>(next)])) ++next;
    for (int k = i; k < next; ++k) {
      double v = 0.0;
      if (prev >= 0 && next < n) {
        const double t0 = t[static_cast<size_t>(prev)], t1 = t[static_cast<size_t>(next)];
        const double f = t1 > t0 ? (t[static_cast<size_t>(k)] - t0) / (t1 - t0) : 0.0;
        v = y[static_cast<size_t>(prev)] + f * (y[static_cast<size_t>(next)] - y[static_cast<size_t>(prev)]);
      } else if (prev >= 0) {
        v = y[static_cast<size_t>(prev)];
      } else if (next < n) {
        v = y[static_cast<size_t>(next)];
      }
      y[static_cast<size_t>(k)] = v;
    }
    i = next - 1;
  }
}

}  // namespace

bool ChroSignal::Load(const _vx_data_peak* points, int count) {
  // The arrays keep their storage from one load to the next.
  m_points = nullptr;
  if (!points || count <= 0) {
    time.clear();
    intensity.clear();
    return false;
  }
  const size_t n = static_cast<size_t>(count);
  // One pass over the points; the checks accumulate rather than branch, and
  // the interpolation runs only when some intensity needs it.
  time.resize(n);
  intensity.resize(n);
  double* __restrict t = time.data();
  double* __restrict y = intensity.data();
  bool ordered = true, finite = true;
  double previous = points[0].position;
  for (size_t i = 0; i < n; ++i) {
    const double ti = points[i].position, yi = points[i].intensity;
    t[i] = ti;
    y[i] = yi;
    ordered &= std::isfinite(ti) & !(ti < previous);
    finite &= std::isfinite(yi);
    previous = ti;
  }
  if (!ordered) {
    time.clear();
    intensity.clear();
    return false;
  }
  if (!finite) FillNonFinite(time, intensity);
  m_points = points;
  return true;
}

double ChroSignal::SamplingInterval() const {
  if (time.size() < 2) return 0.0;
  std::vector<double> d(time.size() - 1);
  for (size_t i = 1; i < time.size(); ++i) d[i - 1] = time[i] - time[i - 1];
  return MedianInPlace(d);
}

int ChroSignal::LowerIndex(double t) const {
  return static_cast<int>(std::lower_bound(time.begin(), time.end(), t) - time.begin());
}

int ChroSignal::UpperIndex(double t) const {
  return static_cast<int>(std::upper_bound(time.begin(), time.end(), t) - time.begin()) - 1;
}

double ChroSignal::IntensityAt(double t) const {
  if (time.empty()) return 0.0;
  const int hi = LowerIndex(t);
  if (hi <= 0) return intensity.front();
  if (hi >= Size()) return intensity.back();
  const size_t h = static_cast<size_t>(hi), l = h - 1;
  const double span = time[h] - time[l];
  const double f = span > 0.0 ? (t - time[l]) / span : 0.0;
  return intensity[l] + f * (intensity[h] - intensity[l]);
}

int ChroSignal::PointsIn(double seconds) const {
  const double dt = SamplingInterval();
  if (dt <= 0.0 || !(seconds > 0.0)) return 1;
  const double points = seconds / 60.0 / dt;
  return points >= 1e8 ? 100000000 : std::max(1, static_cast<int>(points + 0.5));
}
