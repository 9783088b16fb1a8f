// Sorrel peak detection, driven by the timed events (CCorvidEventList.h).
// Peak-width and bunching events set the smoothing of the detection signal
// from their time on, and the peak width its baseline window; the window
// follows the width of the data's peaks (measured as Cascade measures it)
// where they are narrower than the set width, so that a generous width does
// not lay a baseline over many peak widths; the threshold, area-reject, inhibit,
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
