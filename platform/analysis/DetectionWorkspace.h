// `DetectionWorkspace`: the long arrays a detection works in.  Kept from one
// detection to the next (CGenericAnalysis keeps one a thread), so that a long
// trace's arrays are reused rather than allocated, mapped and faulted in
// afresh each time; a detection writes every value it reads.
#pragma once

#include <vector>

#include "platform/analysis/ChroSignal.h"
#include "platform/analysis/PeakRegionFinder.h"

struct DetectionWorkspace {
  ChroSignal signal;              // the trace's checked and cleaned points
  DetectionSignal detection;      // the smoothed signal and its height above the envelope
  std::vector<double> residual;   // the width estimate's height above its coarse baseline
  std::vector<double> negated;    // the intensities negated, for peaks below the baseline
};
