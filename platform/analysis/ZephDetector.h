// ZEPH peak detection: the baseline follows the local minima over the
// baseline window; a peak needs an apex of the peak noise factor and ends at
// the area noise factor (both in noise units), extended by the area tail
// extension; multiplets are split at valleys when their apexes lie at least
// the multiplet resolution apart, each peak integrated valley to valley.
#pragma once

#include <vector>

#include "platform/analysis/ChroSignal.h"
#include "platform/analysis/DetectionWorkspace.h"
#include "platform/analysis/PeakDetectionInfo.h"
#include "platform/analysis/PeakInfo.h"

// `work` holds the arrays it works in.
std::vector<_peak_info> DetectZeph(const ChroSignal& sig, const PeakDetectionInfo& info, double noise,
                                     DetectionWorkspace& work);
