/*
 * Smooths in place by running a box average over the values through a second buffer, at a cost
 * that does not depend on the window width.
 */
#include "platform/centroid/ProfileSmoothing.h"

#include <algorithm>

namespace {

void MovingAverage(const std::vector<double>& in, std::vector<double>& out, int half) {
  const int n = static_cast<int>(in.size());
  // prefix[i] is the sum of in[0..i-1]
  std::vector<double> prefix(in.size() + 1, 0.0);
  for (int i = 0; i < n; ++i) prefix[i + 1] = prefix[i] + in[i];
  for (int i = 0; i < n; ++i) {
    // With 5 values and half 1, index 0 averages entries 0 and 1 and divides by 2, so the ends are
    // not pulled towards zero.
    int lo = std::max(0, i - half), hi = std::min(n - 1, i + half);
    out[i] = (prefix[hi + 1] - prefix[lo]) / (hi - lo + 1);
  }
}

}  // namespace

void SmoothProfile(std::vector<double>& values, int points, int repeats) {
  if (points < 2 || repeats < 1 || values.size() < 3) return;
  int half = points / 2;
  std::vector<double> work(values.size());
  for (int r = 0; r < repeats; ++r) {
    MovingAverage(values, work, half);
    values.swap(work);
  }
}
