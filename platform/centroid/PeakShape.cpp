#include "platform/centroid/PeakShape.h"

#include <cmath>

namespace {

// Linear interpolation of the mass at which the profile between the
// neighbouring points a and b (y[a] < level <= y[b]) passes the level.
double Crossing(const std::vector<double>& x, const std::vector<double>& y, int a, int b, double level) {
  double dy = y[b] - y[a];
  if (dy <= 0.0) return x[b];
  return x[a] + (level - y[a]) * (x[b] - x[a]) / dy;
}

// Vertex of the parabola through the logarithms of the apex and its two
// neighbours (exact for a Gaussian); false when they do not form a maximum.
bool GaussianVertex(const std::vector<double>& x, const std::vector<double>& y, int apex, double& vertex) {
  int n = static_cast<int>(y.size());
  if (apex < 1 || apex + 1 >= n) return false;
  double y0 = y[apex - 1], y1 = y[apex], y2 = y[apex + 1];
  if (y0 <= 0.0 || y1 <= 0.0 || y2 <= 0.0) return false;
  double f0 = std::log(y0), f1 = std::log(y1), f2 = std::log(y2);
  double a = x[apex - 1] - x[apex], b = x[apex + 1] - x[apex];
  double den = a * (f1 - f2) - b * (f1 - f0);
  if (!(std::fabs(den) > 0.0)) return false;
  double offset = 0.5 * (a * a * (f1 - f2) - b * b * (f1 - f0)) / den;
  // The vertex of a maximum lies between the neighbours.
  if (!std::isfinite(offset) || offset < a || offset > b) return false;
  vertex = x[apex] + offset;
  return true;
}

double WeightedCentre(const std::vector<double>& x, const std::vector<double>& y, double level,
                      const PeakSpan& span) {
  double sum = 0.0, weighted = 0.0;
  for (int i = span.first; i <= span.last; ++i) {
    double w = y[i] - level;
    if (w <= 0.0) continue;
    sum += w;
    weighted += w * x[i];
  }
  return sum > 0.0 ? weighted / sum : 0.5 * (span.left + span.right);
}

}  // namespace

PeakSpan FindPeakSpan(const std::vector<double>& x, const std::vector<double>& y, int apex, double level) {
  const int n = static_cast<int>(y.size());
  PeakSpan span{x[apex], x[apex], apex, apex};
  int i = apex;
  while (i > 0 && y[i - 1] >= level && y[i - 1] <= y[i]) --i;
  span.first = i;
  span.left = (i > 0 && y[i - 1] < level) ? Crossing(x, y, i - 1, i, level) : x[i];
  i = apex;
  while (i + 1 < n && y[i + 1] >= level && y[i + 1] <= y[i]) ++i;
  span.last = i;
  span.right = (i + 1 < n && y[i + 1] < level) ? Crossing(x, y, i + 1, i, level) : x[i];
  return span;
}

double PeakCentre(const std::vector<double>& x, const std::vector<double>& y, int apex, double level,
                  const PeakSpan& span, int algorithm) {
  double vertex = 0.0;
  switch (algorithm) {
    case kCentroidGaussian:
      if (GaussianVertex(x, y, apex, vertex)) return vertex;
      break;
    case kCentroidWeighted:
      return WeightedCentre(x, y, level, span);
    default:
      break;
  }
  return 0.5 * (span.left + span.right);
}
