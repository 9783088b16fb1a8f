#include "platform/analysis/ChroSignal.h"

#include <algorithm>
#include <cmath>

#include "platform/analysis/Median.h"
#include "platform/analysis/ValuePairs.h"

namespace {

// Replaces each non-finite value by the straight line between its finite
// neighbours, or by the one neighbour there is, or by 0.
void FillNonFinite(const _vx_data_peak* points, std::vector<double>& y) {
  auto t = [&](int i) { return points[i].position; };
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
        const double t0 = t(prev), t1 = t(next);
        const double f = t1 > t0 ? (t(k) - t0) / (t1 - t0) : 0.0;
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

// Whether no value is infinite or not a number (x - x is 0 only for the others).
bool AllFinite(const double* v, size_t n) {
  LaneMask bad = {0, 0};
  size_t i = 0;
  for (; i + 2 <= n; i += 2) {
    const ValuePair p = PairAt(v + i);
    bad |= ~(p - p == ValuePair{0.0, 0.0});
  }
  bool ok = (bad[0] | bad[1]) == 0;
  for (; i < n; ++i) ok &= std::isfinite(v[i]);
  return ok;
}

// Whether no value is below the one before it.
bool Ascending(const double* v, size_t n) {
  LaneMask bad = {0, 0};
  size_t i = 1;
  for (; i + 2 <= n; i += 2) bad |= PairAt(v + i) < PairAt(v + i - 1);
  bool ok = (bad[0] | bad[1]) == 0;
  for (; i < n; ++i) ok &= !(v[i] < v[i - 1]);
  return ok;
}

// The first index of lo .. hi at which `holds` fails (hi when it never
// does), for a test that holds on a prefix of the indices.
template <class Test>
int Bisect(int lo, int hi, Test holds) {
  while (lo < hi) {
    const int mid = lo + (hi - lo) / 2;
    if (holds(mid)) {
      lo = mid + 1;
    } else {
      hi = mid;
    }
  }
  return lo;
}

// The first index of 0 .. n at which `holds` fails (n when it never does),
// for a test that holds on a prefix of the indices: searched outward from
// `near` in doubling steps, then by halving the bracket found.
template <class Test>
int FirstFailing(int n, int near, Test holds) {
  near = std::clamp(near, 0, n);
  int lo = 0, hi = n;  // the answer lies in lo .. hi
  int step = 1;
  if (near < n && holds(near)) {
    lo = near + 1;
    while (lo + step <= n && holds(lo + step - 1)) {
      lo += step;
      step *= 2;
    }
    hi = std::min(n, lo + step - 1);
  } else {
    hi = near;
    while (hi - step >= 0 && !holds(hi - step)) {
      hi -= step;
      step *= 2;
    }
    lo = std::max(0, hi - step + 1);
  }
  return Bisect(lo, hi, holds);
}

}  // namespace

bool ChroSignal::Load(const _vx_data_peak* points, int count) {
  // The array keeps its storage from one load to the next.
  m_points = nullptr;
  if (!points || count <= 0) {
    intensity.clear();
    return false;
  }
  const size_t n = static_cast<size_t>(count);
  // A block of points at a time: the intensities copied and the times
  // gathered beside them, then both checked two values at a time while the
  // block is in the cache.  The interpolation runs only when some intensity
  // needs it.
  intensity.resize(n);
  double* y = intensity.data();
  constexpr size_t kBlock = 2048;
  double t[kBlock + 1];
  bool ordered = true, finite = true;
  for (size_t b = 0; b < n; b += kBlock) {
    const size_t e = std::min(n, b + kBlock);
    // t[0] is the time before the block (the block's first at the start).
    t[0] = points[b > 0 ? b - 1 : 0].position;
    for (size_t i = b; i < e; ++i) {
      t[i - b + 1] = points[i].position;
      y[i] = points[i].intensity;
    }
    ordered &= AllFinite(t + 1, e - b) && Ascending(t, e - b + 1);
    finite &= AllFinite(y + b, e - b);
  }
  if (!ordered) {
    intensity.clear();
    return false;
  }
  if (!finite) FillNonFinite(points, intensity);
  m_points = points;
  return true;
}

double ChroSignal::SamplingInterval() const {
  const int n = Size();
  if (n < 2) return 0.0;
  std::vector<double> d(static_cast<size_t>(n - 1));
  for (int i = 1; i < n; ++i) d[static_cast<size_t>(i - 1)] = TimeAt(i) - TimeAt(i - 1);
  return MedianInPlace(d);
}

int ChroSignal::LowerIndex(double t) const { return Bisect(0, Size(), [&](int i) { return TimeAt(i) < t; }); }

int ChroSignal::UpperIndex(double t) const { return Bisect(0, Size(), [&](int i) { return !(t < TimeAt(i)); }) - 1; }

double ChroSignal::IntensityAt(double t) const { return Interpolated(t, LowerIndex(t)); }

double ChroSignal::IntensityAt(double t, int near) const { return Interpolated(t, LowerIndex(t, near)); }

int ChroSignal::LowerIndex(double t, int near) const {
  return FirstFailing(Size(), near, [&](int i) { return TimeAt(i) < t; });
}

int ChroSignal::UpperIndex(double t, int near) const {
  return FirstFailing(Size(), near + 1, [&](int i) { return !(t < TimeAt(i)); }) - 1;
}

double ChroSignal::Interpolated(double t, int hi) const {
  if (intensity.empty()) return 0.0;
  if (hi <= 0) return intensity.front();
  if (hi >= Size()) return intensity.back();
  const size_t h = static_cast<size_t>(hi), l = h - 1;
  const double span = TimeAt(hi) - TimeAt(hi - 1);
  const double f = span > 0.0 ? (t - TimeAt(hi - 1)) / span : 0.0;
  return intensity[l] + f * (intensity[h] - intensity[l]);
}

int ChroSignal::PointsIn(double seconds) const {
  const double dt = SamplingInterval();
  if (dt <= 0.0 || !(seconds > 0.0)) return 1;
  const double points = seconds / 60.0 / dt;
  return points >= 1e8 ? 100000000 : std::max(1, static_cast<int>(points + 0.5));
}
