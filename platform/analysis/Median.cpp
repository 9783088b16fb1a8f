#include "platform/analysis/Median.h"

#include <algorithm>
#include <cmath>

namespace {

// Below this many values a plain selection is as fast as the sampled one.
constexpr size_t kDirect = 8192;
constexpr size_t kMaxSample = 8192;

double Direct(std::vector<double>& values) {
  auto mid = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::nth_element(values.begin(), mid, values.end());
  return *mid;
}

}  // namespace

// An evenly spread sample gives two values that bracket the median
// (six standard deviations of the sample median's rank apart); one pass
// counts the values below and inside the bracket, a second gathers those
// inside, and the median is selected among the few gathered.  When the bracket misses (values
// that are not numbers, a sample unlike the whole), the plain selection
// runs, so the result is always the exact median.
double MedianInPlace(std::vector<double>& values) {
  const size_t n = values.size();
  if (n < kDirect) return n == 0 ? 0.0 : Direct(values);
  const size_t samples = std::min(kMaxSample, n / 8);
  const size_t stride = n / samples;
  std::vector<double> sample(samples);
  // The offset within each stride varies so that a period in the data
  // cannot line up with the sample.
  for (size_t k = 0; k < samples; ++k) sample[k] = values[k * stride + (k * 7919) % stride];
  const size_t bracket = static_cast<size_t>(3.0 * std::sqrt(static_cast<double>(samples))) + 1;
  const auto low = sample.begin() + static_cast<std::ptrdiff_t>(samples / 2 - bracket);
  const auto high = sample.begin() + static_cast<std::ptrdiff_t>(samples / 2 + bracket);
  std::nth_element(sample.begin(), low, sample.end());
  std::nth_element(low + 1, high, sample.end());
  const double lo = *low, hi = *high;
  // Counted first (no stores: the loop vectorises), gathered only when the
  // bracket holds the median.
  size_t below = 0, within = 0, unordered = 0;
  for (size_t i = 0; i < n; ++i) {
    const double v = values[i];
    below += static_cast<size_t>(v < lo);
    within += static_cast<size_t>(v >= lo) & static_cast<size_t>(v <= hi);
    unordered += static_cast<size_t>(v != v);
  }
  const size_t rank = n / 2;
  if (unordered > 0 || rank < below || rank >= below + within) return Direct(values);
  std::vector<double> inside;
  inside.reserve(within);
  for (const double v : values) {
    if (v >= lo && v <= hi) inside.push_back(v);
  }
  auto mid = inside.begin() + static_cast<std::ptrdiff_t>(rank - below);
  std::nth_element(inside.begin(), mid, inside.end());
  return *mid;
}
