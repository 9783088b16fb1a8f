// Cascade peak detection: threshold regions above the lower envelope, apexes
// above the minimum peak height (S/N), edges at the S/N threshold, optional
// valley detection with drop lines, optional width constraint, and the
// percent-of-highest-peak cut.  Without an expected width, the peak width
// that sets the smoothing and the baseline window is measured from the data.
#pragma once

#include <vector>

#include "platform/analysis/ChroSignal.h"
#include "platform/analysis/DetectionWorkspace.h"
#include "platform/analysis/PeakDetectionInfo.h"
#include "platform/analysis/PeakInfo.h"

// `work` holds the arrays it works in.
std::vector<_peak_info> DetectCascade(const ChroSignal& sig, const PeakDetectionInfo& info, double noise,
                                     DetectionWorkspace& work);
