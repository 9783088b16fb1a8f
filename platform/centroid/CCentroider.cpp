#include "platform/centroid/CCentroider.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "platform/centroid/ProfileNoise.h"
#include "platform/centroid/ProfileSmoothing.h"

namespace {

// Height above the baseline, in noise widths, that a maximum needs when the
// noise filter is on.
constexpr double kNoiseFactor = 4.0;
// Largest filter settings honoured; more would only cost time.
constexpr int kMaxFilterPoints = 99;
constexpr int kMaxFilterRepeats = 9;

struct Profile {
  std::vector<double> x, y;
};

Profile CopyProfile(const Output* points, int count) {
  Profile p;
  if (!points || count <= 0) return p;
  p.x.reserve(count);
  p.y.reserve(count);
  bool sorted = true;
  for (int i = 0; i < count; ++i) {
    if (!std::isfinite(points[i].mass) || !std::isfinite(points[i].intensity)) continue;
    if (!p.x.empty() && points[i].mass < p.x.back()) sorted = false;
    p.x.push_back(points[i].mass);
    p.y.push_back(points[i].intensity);
  }
  if (!sorted) {
    std::vector<size_t> order(p.x.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return p.x[a] < p.x[b]; });
    Profile s;
    for (size_t i : order) {
      s.x.push_back(p.x[i]);
      s.y.push_back(p.y[i]);
    }
    p = std::move(s);
  }
  return p;
}

// Apexes of the local maxima above the threshold: a rise, then one point or a
// run of equal points, then a fall; the apex of a run is its middle.
std::vector<int> FindMaxima(const std::vector<double>& y, double threshold) {
  std::vector<int> apexes;
  const int n = static_cast<int>(y.size());
  for (int i = 1; i + 1 < n; ++i) {
    if (!(y[i] > y[i - 1])) continue;
    int end = i;
    while (end + 1 < n && y[end + 1] == y[i]) ++end;
    if (end + 1 < n && y[end + 1] < y[i] && y[i] > threshold) apexes.push_back((i + end) / 2);
    i = end;
  }
  return apexes;
}

// A sparse profile with a point at the baseline added one step beyond each
// run's end and before each run's start, so that a peak falls to the
// baseline at the edge of its run and not across the gap to the next.
void CloseRuns(Profile& p, const std::vector<size_t>& runs, double baseline) {
  Profile closed;
  auto step = [&](size_t a, size_t b) { return std::fabs(p.x[b] - p.x[a]); };
  for (size_t k = 0; k < runs.size(); ++k) {
    const size_t first = runs[k], last = (k + 1 < runs.size() ? runs[k + 1] : p.x.size()) - 1;
    const double inside = last > first ? std::min(step(first, first + 1), step(last - 1, last)) : 0.0;
    if (k > 0 && inside > 0.0 && p.x[first] - inside > closed.x.back()) {
      closed.x.push_back(p.x[first] - inside);
      closed.y.push_back(baseline);
    }
    closed.x.insert(closed.x.end(), p.x.begin() + static_cast<std::ptrdiff_t>(first),
                    p.x.begin() + static_cast<std::ptrdiff_t>(last + 1));
    closed.y.insert(closed.y.end(), p.y.begin() + static_cast<std::ptrdiff_t>(first),
                    p.y.begin() + static_cast<std::ptrdiff_t>(last + 1));
    if (k + 1 < runs.size() && inside > 0.0 && p.x[last] + inside < p.x[runs[k + 1]]) {
      closed.x.push_back(p.x[last] + inside);
      closed.y.push_back(baseline);
    }
  }
  p = std::move(closed);
}

// The floor of a maximum that does not rise above the baseline: the higher
// of the lowest points its two flanks fall to.
double OwnFloor(const std::vector<double>& y, int apex) {
  const int n = static_cast<int>(y.size());
  int lo = apex, hi = apex;
  while (lo > 0 && y[lo - 1] <= y[lo]) --lo;
  while (hi + 1 < n && y[hi + 1] <= y[hi]) ++hi;
  return std::max(y[lo], y[hi]);
}

struct Centroid {
  double mass;
  double intensity;
  double left, right;  // crossings of the height level
  double weight;       // summed intensity of the peaks merged into it
  bool merged;
};

std::vector<Centroid> MergeClose(const std::vector<Centroid>& peaks, double width) {
  std::vector<Centroid> out;
  for (const Centroid& p : peaks) {
    if (out.empty() || !(p.mass - out.back().mass < width)) {
      out.push_back(p);
      continue;
    }
    Centroid& m = out.back();
    double weight = m.weight + p.weight;
    if (weight > 0.0) m.mass = (m.mass * m.weight + p.mass * p.weight) / weight;
    m.weight = weight;
    m.intensity = std::max(m.intensity, p.intensity);
    m.left = std::min(m.left, p.left);
    m.right = std::max(m.right, p.right);
    m.merged = true;
  }
  return out;
}

LabelPeak ToLabelPeak(const Centroid& c, const ProfileNoise& noise) {
  LabelPeak peak{};
  peak.mass = c.mass;
  peak.intensity = static_cast<float>(c.intensity);
  double width = c.right - c.left;
  peak.resolution = width > 0.0 ? static_cast<float>(c.mass / width) : 0.0f;
  peak.baseline = static_cast<float>(noise.baseline);
  peak.noise = static_cast<float>(noise.noise);
  peak.charge = 0;
  peak.flags = c.merged ? kLabelMerged : 0;
  return peak;
}

}  // namespace

void CCentroider::SetPeakHeightFraction(double fraction) {
  m_heightFraction = std::isnan(fraction) ? 0.5 : std::clamp(fraction, 0.01, 0.99);
}

CCentroidResult CCentroider::FindPeaks(const Output* points, int count, double mergeWidth) const {
  Profile p = CopyProfile(points, count);
  if (p.y.size() < 3) return CCentroidResult();
  const std::vector<size_t> runs = ProfileRuns(p.x);
  const bool sparse = runs.size() > 1;
  ProfileNoise noise;
  if (sparse) {
    noise = EstimateSparseProfileNoise(p.y, runs);
    CloseRuns(p, runs, noise.baseline);
  }
  if (m_noiseFilter)
    SmoothProfile(p.y, std::min(m_filterPoints, kMaxFilterPoints), std::min(m_filterRepeats, kMaxFilterRepeats));
  if (!sparse) noise = EstimateProfileNoise(p.y);
  // Without the noise filter every maximum is a peak.
  const double threshold = m_noiseFilter ? noise.baseline + kNoiseFactor * noise.noise : -HUGE_VAL;

  std::vector<Centroid> peaks;
  for (int apex : FindMaxima(p.y, threshold)) {
    double height = p.y[apex];
    const double floor = height > noise.baseline ? noise.baseline : OwnFloor(p.y, apex);
    double level = floor + m_heightFraction * (height - floor);
    PeakSpan span = FindPeakSpan(p.x, p.y, apex, level);
    double mass = PeakCentre(p.x, p.y, apex, level, span, m_algorithm);
    peaks.push_back({mass, height, span.left, span.right, height, false});
  }
  bool merges = m_algorithm == kCentroidGaussian || m_algorithm == kCentroidWeighted;
  if (merges && std::isfinite(mergeWidth) && mergeWidth > 0.0) peaks = MergeClose(peaks, mergeWidth / 1000.0);

  std::vector<LabelPeak> records;
  records.reserve(peaks.size());
  for (const Centroid& c : peaks) records.push_back(ToLabelPeak(c, noise));
  // Centres stay in profile order; a merged or fitted centre never passes a
  // neighbour's, but sorting keeps the promise for any input.
  std::stable_sort(records.begin(), records.end(),
                   [](const LabelPeak& a, const LabelPeak& b) { return a.mass < b.mass; });
  return CCentroidResult(std::move(records));
}
