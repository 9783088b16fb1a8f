// Noise of a chromatogram measured from the data: the stretch is cut into
// pieces of `window` points, a straight line is fitted to each piece (so a
// sloped baseline adds nothing), and each piece's noise is the RMS of what is
// left (corrected for the two fitted parameters) or its peak-to-peak range.
// The noise is the median over the pieces, taken again without the pieces
// above `rejection` times that median (the ones that hold peaks).
#pragma once

#include <vector>

struct NoiseSettings {
  int window = 15;         // points per piece (at least 5)
  bool rms = true;         // RMS (true) or peak to peak (false)
  double rejection = 5.0;  // pieces above this many medians are left out; 0: none
};

// Noise of y over points first..last; -1.0 when the stretch has fewer than
// three points.
double EstimateNoise(const std::vector<double>& y, int first, int last, const NoiseSettings& settings);
