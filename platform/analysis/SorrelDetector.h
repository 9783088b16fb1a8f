// Sorrel peak detection, driven by the timed events (CCorvidEventList.h).
// Peak-width and bunching events set the smoothing and baseline window of the
// detection signal from their time on; the threshold, area-reject, inhibit,
// valley and negative-peak events decide, at each peak's apex time, whether
// the peak is kept, split at its valleys, or looked for below the baseline.
// Before any event the record's Sorrel values apply.  Peaks are integrated
// with drop lines.
#pragma once

#include <vector>

#include "platform/analysis/CCorvidEventList.h"
#include "platform/analysis/ChroSignal.h"
#include "platform/analysis/PeakDetectionInfo.h"
#include "platform/analysis/PeakInfo.h"

std::vector<_peak_info> DetectSorrel(const ChroSignal& sig, const PeakDetectionInfo& info,
                                     const CCorvidEventList& events, double noise);
