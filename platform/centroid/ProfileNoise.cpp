#include "platform/centroid/ProfileNoise.h"

#include <algorithm>
#include <cmath>

namespace {

// Values beyond this many are estimated from an evenly spread sample of
// about this size; the median of a few thousand values is already steady.
constexpr size_t kSampleSize = 8192;
// A step this many times the steps beside it is a gap between runs.
constexpr double kGapFactor = 4.0;

double Median(std::vector<double>& v) {
  auto mid = v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2);
  std::nth_element(v.begin(), mid, v.end());
  return *mid;
}

// Median and scaled median absolute deviation of the values.
ProfileNoise MedianAndSpread(std::vector<double> sample) {
  ProfileNoise result;
  if (sample.empty()) return result;
  result.baseline = Median(sample);
  for (double& v : sample) v = std::fabs(v - result.baseline);
  // The median absolute deviation of normally distributed values is 0.6745
  // of their standard deviation.
  result.noise = 1.4826 * Median(sample);
  return result;
}

}  // namespace

ProfileNoise EstimateProfileNoise(const std::vector<double>& values) {
  const size_t stride = values.size() / kSampleSize + 1;
  std::vector<double> sample;
  sample.reserve(values.size() / stride + 1);
  for (size_t i = 0; i < values.size(); i += stride) sample.push_back(values[i]);
  return MedianAndSpread(std::move(sample));
}

std::vector<size_t> ProfileRuns(const std::vector<double>& masses) {
  std::vector<size_t> runs{0};
  const size_t n = masses.size();
  if (n < 3) return runs;
  auto step = [&](size_t i) { return masses[i + 1] - masses[i]; };
  for (size_t i = 0; i + 1 < n; ++i) {
    // The smaller of the positive steps beside this one.
    double beside = HUGE_VAL;
    if (i > 0 && step(i - 1) > 0.0) beside = std::min(beside, step(i - 1));
    if (i + 2 < n && step(i + 1) > 0.0) beside = std::min(beside, step(i + 1));
    if (beside < HUGE_VAL && step(i) > kGapFactor * beside) runs.push_back(i + 1);
  }
  return runs;
}

ProfileNoise EstimateSparseProfileNoise(const std::vector<double>& values, const std::vector<size_t>& runs) {
  std::vector<double> ends;
  for (size_t k = 0; k < runs.size(); ++k) {
    const size_t last = (k + 1 < runs.size() ? runs[k + 1] : values.size()) - 1;
    ends.push_back(values[runs[k]]);
    if (last != runs[k]) ends.push_back(values[last]);
  }
  return MedianAndSpread(std::move(ends));
}
