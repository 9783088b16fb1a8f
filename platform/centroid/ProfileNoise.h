// Baseline and noise of a profile, estimated robustly from the values
// themselves (an evenly spread sample of a long profile) so that peaks hardly
// move them.
#pragma once

#include <vector>

struct ProfileNoise {
  double baseline = 0.0;  // median of the values
  double noise = 0.0;     // standard deviation of the baseline, from the median absolute deviation
};

ProfileNoise EstimateProfileNoise(const std::vector<double>& values);
