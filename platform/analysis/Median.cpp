#include "platform/analysis/Median.h"

#include <algorithm>
#include <cmath>

#include "platform/analysis/ValuePairs.h"

namespace {

// Below this many values a plain selection is as fast as the sampled one.
constexpr size_t kDirect = 8192;
constexpr size_t kMaxSample = 8192;

double Direct(std::vector<double>& values) {
  auto mid = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::nth_element(values.begin(), mid, values.end());
  return *mid;
}

struct Counts {
  size_t below = 0, within = 0, unordered = 0;
};

// Values below lo, within [lo, hi], and not numbers; two at a time, each
// mask subtracted from its count.
Counts Count(const double* v, size_t n, double lo, double hi) {
  const ValuePair low = {lo, lo}, high = {hi, hi};
  LaneMask below = {0, 0}, within = {0, 0}, unordered = {0, 0};
  size_t i = 0;
  for (; i + 2 <= n; i += 2) {
    const ValuePair p = PairAt(v + i);
    below -= p < low;
    within -= (p >= low) & (p <= high);
    unordered -= p != p;
  }
  Counts c;
  c.below = static_cast<size_t>(below[0] + below[1]);
  c.within = static_cast<size_t>(within[0] + within[1]);
  c.unordered = static_cast<size_t>(unordered[0] + unordered[1]);
  for (; i < n; ++i) {
    c.below += static_cast<size_t>(v[i] < lo);
    c.within += static_cast<size_t>(v[i] >= lo) & static_cast<size_t>(v[i] <= hi);
    c.unordered += static_cast<size_t>(v[i] != v[i]);
  }
  return c;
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
  // Counted first, gathered only when the bracket holds the median.
  const Counts counts = Count(values.data(), n, lo, hi);
  const size_t rank = n / 2, below = counts.below, within = counts.within;
  if (counts.unordered > 0 || rank < below || rank >= below + within) return Direct(values);
  // Each value is written and kept by the count, so that nothing branches.
  std::vector<double> inside(within + 1);
  size_t kept = 0;
  for (const double v : values) {
    inside[kept] = v;
    kept += static_cast<size_t>(v >= lo) & static_cast<size_t>(v <= hi);
  }
  inside.pop_back();
  auto mid = inside.begin() + static_cast<std::ptrdiff_t>(rank - below);
  std::nth_element(inside.begin(), mid, inside.end());
  return *mid;
}
