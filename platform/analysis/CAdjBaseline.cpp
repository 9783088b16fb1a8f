#include "platform/analysis/CAdjBaseline.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/analysis/PolynomialFit.h"
#include "platform/rawfile/CRawChro.h"

namespace {

constexpr int kMaxSteps = 100;
// A step never keeps fewer than this share of the finite points: on noise
// alone each step drops about half of them, and a fit to the last few lies
// far under the noise.  A fraction and tolerance of this share or more stop
// the steps first.
constexpr double kMinKeptShare = 0.1;

bool PositionsUsable(const _vx_data_peak* points, int count) {
  for (int i = 0; i < count; ++i) {
    if (!std::isfinite(points[i].position) || (i > 0 && points[i].position < points[i - 1].position)) return false;
  }
  return true;
}

// The fitted curve at every point.
std::vector<double> Evaluate(const PolynomialFit& fit, const std::vector<double>& t) {
  std::vector<double> b(t.size());
  for (size_t i = 0; i < t.size(); ++i) b[i] = fit.At(t[i]);
  return b;
}

// Holds the curve level before the first and after the last point that
// lies within `band` above it (or anywhere below it).
void FlattenEdges(const std::vector<double>& y, double band, std::vector<double>& b) {
  auto touches = [&](size_t i) { return std::isfinite(y[i]) && y[i] <= b[i] + band; };
  size_t first = 0, last = b.size();
  while (first < b.size() && !touches(first)) ++first;
  while (last > 0 && !touches(last - 1)) --last;
  if (first >= last) return;
  for (size_t i = 0; i < first; ++i) b[i] = b[first];
  for (size_t i = last; i < b.size(); ++i) b[i] = b[last - 1];
}

}  // namespace

std::unique_ptr<_vx_data_peak[]> CAdjBaseline::AdjustBaseline(const _vx_data_peak* points, int count,
                                                               _vx_data_peak* baseline, int order, float fraction,
                                                               float tolerance) {
  const int coefficients = std::abs(order);
  if (!points || !baseline || count <= 0 || coefficients == 0 || coefficients > kMaxCoefficients ||
      !PositionsUsable(points, count)) {
    return nullptr;
  }
  const size_t n = static_cast<size_t>(count);
  std::vector<double> t(n), y(n);
  std::vector<char> use(n);
  int finite = 0;
  for (size_t i = 0; i < n; ++i) {
    t[i] = points[i].position;
    y[i] = points[i].intensity;
    use[i] = std::isfinite(y[i]) ? 1 : 0;
    finite += use[i];
  }
  if (finite == 0) return nullptr;

  PolynomialFit fit(coefficients, t.front(), t.back());
  // Fewer distinct times than coefficients: fit as many as the data carry.
  for (int k = coefficients; !fit.Fit(t, y, use); --k) {
    if (k == 1) return nullptr;
    fit = PolynomialFit(k - 1, t.front(), t.back());
  }
  std::vector<double> b = Evaluate(fit, t);
  // Points within a hair of the curve are on it, not above or below.
  double scale = 1.0;
  for (size_t i = 0; i < n; ++i) {
    if (use[i]) scale = std::max(scale, std::fabs(y[i]));
  }
  const double hair = 1e-9 * scale;
  const double share = static_cast<double>(fraction) + static_cast<double>(tolerance);
  const int floor = std::max(fit.Coefficients(), static_cast<int>(std::ceil(kMinKeptShare * finite)));
  for (int step = 0; step < kMaxSteps; ++step) {
    int below = 0, remaining = 0;
    std::vector<char> next = use;
    for (size_t i = 0; i < n; ++i) {
      if (!std::isfinite(y[i])) continue;
      below += y[i] < b[i] - hair ? 1 : 0;
      next[i] = y[i] <= b[i] + hair ? 1 : 0;
      remaining += next[i];
    }
    if (below <= share * finite || next == use || remaining < floor) break;
    PolynomialFit refit = fit;
    if (!refit.Fit(t, y, next)) break;
    fit = refit;
    use.swap(next);
    b = Evaluate(fit, t);
  }
  if (order < 0) {
    double lo = HUGE_VAL, hi = -HUGE_VAL;
    for (size_t i = 0; i < n; ++i) {
      if (!std::isfinite(y[i])) continue;
      lo = std::min(lo, y[i]);
      hi = std::max(hi, y[i]);
    }
    FlattenEdges(y, std::max(hair, static_cast<double>(tolerance) * (hi - lo)), b);
  }

  auto corrected = std::make_unique<_vx_data_peak[]>(n);
  for (size_t i = 0; i < n; ++i) {
    corrected[i] = points[i];
    corrected[i].intensity = std::isfinite(y[i]) ? y[i] - b[i] : 0.0;
    baseline[i] = points[i];
    baseline[i].intensity = b[i];
  }
  return corrected;
}

std::unique_ptr<_vx_data_peak[]> CAdjBaseline::AdjustBaseline(const CRawChro* chro, _vx_data_peak* baseline,
                                                               int order, float fraction, float tolerance) {
  if (!chro) return nullptr;
  return AdjustBaseline(chro->GetReadings(), chro->GetNumReadings(), baseline, order, fraction, tolerance);
}
