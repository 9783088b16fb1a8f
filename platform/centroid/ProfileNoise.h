// Baseline and noise of a profile, estimated robustly so that peaks hardly
// move them.  A profile sampled throughout gives them from all its values
// (an evenly spread sample of a long profile): the median, and the spread
// about it.  A sparse profile, one that stores only the points near its
// peaks (runs of points with gaps between them), gives them from the points
// between the peaks: the first and last point of every run, where the
// stored signal meets the baseline.  Elsewhere its values are mostly peak.
#pragma once

#include <cstddef>
#include <vector>

struct ProfileNoise {
  double baseline = 0.0;  // median of the values (of the run ends of a sparse profile)
  double noise = 0.0;     // standard deviation of the baseline, from the median absolute deviation
};

ProfileNoise EstimateProfileNoise(const std::vector<double>& values);

// The first point of each run of a profile (masses ascending): a run ends
// where the step to the next mass is more than four times the steps beside
// it.  A profile sampled throughout is one run, {0}.
std::vector<size_t> ProfileRuns(const std::vector<double>& masses);

// The estimate of a sparse profile from the ends of its runs.
ProfileNoise EstimateSparseProfileNoise(const std::vector<double>& values, const std::vector<size_t>& runs);
