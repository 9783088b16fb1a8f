// Steps the four peak detectors share: choosing smoothing and baseline
// windows from a peak width, finding and integrating peaks (above or below
// the baseline), dropping peaks that are too small, and the selection the
// `_options` record asks for.
#pragma once

#include <vector>

#include "platform/analysis/ChroSignal.h"
#include "platform/analysis/DetectionWorkspace.h"
#include "platform/analysis/Options.h"
#include "platform/analysis/PeakInfo.h"
#include "platform/analysis/PeakIntegrator.h"
#include "platform/analysis/PeakRegionFinder.h"

// Boxcar points for peaks `width` points wide at half height (a third of it, odd).
int SmoothingForWidth(int width);
// Lower-envelope window for peaks `width` points wide (six widths, odd).
int BaselineWindowForWidth(int width);

// Finds the groups of the signal (of its negation when `integration.negative`
// is set) and integrates them on the cleaned intensities; `work` holds the
// detection signal.
std::vector<_peak_info> FindAndIntegrate(const ChroSignal& sig, const RegionSettings& region,
                                         const IntegrationSettings& integration, DetectionWorkspace& work);
// Integrates the groups found on `signal` (made from y or from -y).
std::vector<_peak_info> IntegrateGroups(const ChroSignal& sig, const DetectionSignal& signal,
                                        const std::vector<PeakGroup>& groups, const IntegrationSettings& integration);

struct PeakSizeLimits {
  int minPoints = 0;               // points from start to end
  double minWidth = 0.0;           // end time - start time, minutes
  double minArea = 0.0;            // |area|
  double minHeight = 0.0;          // |apex height|
  double percentOfHighest = 0.0;   // |apex height| against the highest
};
void DropSmallPeaks(const ChroSignal& sig, const PeakSizeLimits& limits, std::vector<_peak_info>& peaks);

// The selection of `_options`: time window, signal to noise, area threshold
// and count limit; the peaks stay in ascending apex order.
void SelectPeaks(const _options& options, double noise, std::vector<_peak_info>& peaks);
