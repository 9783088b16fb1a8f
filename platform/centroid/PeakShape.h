// Measuring one peak of a profile: where it crosses a height level on either
// side of its apex, and its centre by one of three methods.
#pragma once

#include <vector>

// How the centre of a peak is found.
enum CentroidAlgorithm : int {
  kCentroidGaussian = 0,  // Gaussian through the apex and its two neighbours
  kCentroidWeighted = 1,  // intensity-weighted mean of the points above the level
  kCentroidValley = 2,    // midpoint of the two crossings of the level
};

struct PeakSpan {
  double left;   // mass where the peak rises through the level
  double right;  // mass where it falls through it again
  int first;     // first and last point at or above the level
  int last;
};

// The crossings of `level` on both sides of the apex, following the falling
// flanks. Where a flank turns up again (a valley) before falling below the
// level, the valley point is taken as the crossing.
PeakSpan FindPeakSpan(const std::vector<double>& x, const std::vector<double>& y, int apex, double level);

// The centre of the peak by the algorithm (an unknown one counts as valley).
double PeakCentre(const std::vector<double>& x, const std::vector<double>& y, int apex, double level,
                  const PeakSpan& span, int algorithm);
