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
  if (m_noiseFilter)
    SmoothProfile(p.y, std::min(m_filterPoints, kMaxFilterPoints), std::min(m_filterRepeats, kMaxFilterRepeats));
  ProfileNoise noise = EstimateProfileNoise(p.y);
  double threshold = noise.baseline + (m_noiseFilter ? kNoiseFactor * noise.noise : 0.0);

  std::vector<Centroid> peaks;
  for (int apex : FindMaxima(p.y, threshold)) {
    double height = p.y[apex];
    double level = noise.baseline + m_heightFraction * (height - noise.baseline);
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
