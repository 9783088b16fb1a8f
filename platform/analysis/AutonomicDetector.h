// Autonomic peak detection: every parameter comes from the data.  The peak
// width is measured (no wider than the Autonomic maximum width), the
// smoothing and baseline window follow from it, apexes need the Autonomic
// threshold (3 noise units when 0) and valleys that deep split peaks, edges
// lie at one noise unit, and peaks are integrated with drop lines.
#pragma once

#include <vector>

#include "platform/analysis/ChroSignal.h"
#include "platform/analysis/DetectionWorkspace.h"
#include "platform/analysis/PeakDetectionInfo.h"
#include "platform/analysis/PeakInfo.h"

// `work` holds the arrays it works in.
std::vector<_peak_info> DetectAutonomic(const ChroSignal& sig, const PeakDetectionInfo& info, double noise,
                                     DetectionWorkspace& work);
