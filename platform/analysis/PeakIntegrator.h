// Turns found peak groups, or bounds given by hand, into `_peak_info`
// records.  A peak's baseline is the straight line from its start base to its
// end base; its area is the trapezoid sum of the curve above that line
// (intensity x minutes), its heights are the curve above the line at the
// start, apex and end.  The two bases of a group are the mean intensity of
// `basePoints` points from each edge outward.  Peaks of one group meet at
// the valleys: with drop lines they share the group's baseline and the valley
// stands above it; valley to valley, each peak's baseline ends on the valley.
#pragma once

#include <vector>

#include "platform/analysis/ChroSignal.h"
#include "platform/analysis/PeakInfo.h"
#include "platform/analysis/PeakRegionFinder.h"

struct IntegrationSettings {
  int basePoints = 5;              // points averaged for an edge's base
  bool dropLine = true;            // drop lines (true) or valley to valley (false)
  bool constrain = false;          // constrain the width
  double constrainPercent = 5.0;   // the front edge is no lower than this percent of the apex
  double tailingFactor = 1.0;      // the tail is no longer than this many front widths
  bool negative = false;           // the peaks lie below their baseline
  double noise = -1.0;             // written into each record
  bool noiseIsRMS = true;
};

// Appends one record per apex of the group; `smoothed` (the detection signal)
// chooses the apex point, the cleaned intensities give every value.
void IntegrateGroup(const ChroSignal& sig, const std::vector<double>& smoothed, const PeakGroup& group,
                    const IntegrationSettings& settings, std::vector<_peak_info>& out);

// Integrates the record's start time .. end time above the line from its
// start base to its end base, keeping the given heights and bases; the bounds
// may fall between points.  False, with the record unchanged, when the bounds
// are equal or not finite or no point lies between them.
bool IntegrateBetween(const ChroSignal& sig, const IntegrationSettings& settings, _peak_info& peak);
