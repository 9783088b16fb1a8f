// How a display smooths its chromatograms and spectra.
#pragma once

enum SmoothingTypes : int {
  SMOOTHING_BOXCAR = 0,    // moving average (the raw-file library's boxcar smoother)
  SMOOTHING_GAUSSIAN = 1,  // Gaussian-weighted moving average
};
