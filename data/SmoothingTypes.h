// How a display smooths its chromatograms and spectra.
#pragma once

#include "platform/rawfile/RawTypes.h"

enum SmoothingTypes : int {
  SMOOTHING_BOXCAR = 0,    // moving average (the raw-file library's boxcar smoother)
  SMOOTHING_GAUSSIAN = 1,  // Gaussian-weighted moving average
};

// The widest smoothing window a display loads: a wider one smooths any trace
// flat, and its work only grows with it. (Fewer than 3 points smooth
// nothing.)
inline constexpr int kMaxSmoothingPoints = 999;

// The raw-file library's smoother for a smoothing type; none for any other
// value.
inline SmootherType SmootherTypeOf(SmoothingTypes type) {
  if (type == SMOOTHING_BOXCAR) return SMOOTH_BOXCAR;
  if (type == SMOOTHING_GAUSSIAN) return SMOOTH_GAUSSIAN;
  return SMOOTH_NONE;
}
