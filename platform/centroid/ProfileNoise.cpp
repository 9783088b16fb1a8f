#include "platform/centroid/ProfileNoise.h"

#include <algorithm>
#include <cmath>

namespace {

// Values beyond this many are estimated from an evenly spread sample of
// about this size; the median of a few thousand values is already steady.
constexpr size_t kSampleSize = 8192;

double Median(std::vector<double>& v) {
  auto mid = v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2);
  std::nth_element(v.begin(), mid, v.end());
  return *mid;
}

}  // namespace

ProfileNoise EstimateProfileNoise(const std::vector<double>& values) {
  ProfileNoise result;
  if (values.empty()) return result;
  const size_t stride = values.size() / kSampleSize + 1;
  std::vector<double> sample;
  sample.reserve(values.size() / stride + 1);
  for (size_t i = 0; i < values.size(); i += stride) sample.push_back(values[i]);
  result.baseline = Median(sample);
  for (size_t i = 0, j = 0; i < values.size(); i += stride, ++j) sample[j] = std::fabs(values[i] - result.baseline);
  // The median absolute deviation of normally distributed values is 0.6745
  // of their standard deviation.
  result.noise = 1.4826 * Median(sample);
  return result;
}
