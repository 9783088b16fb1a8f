// Finds the peaks of a chromatogram as groups of overlapping peaks.
//
// The signal is smoothed (boxcar) and a baseline is laid under it (the lower
// envelope over the baseline window, SignalFilters.h).  A group is a run of
// points standing more than the edge threshold above that baseline; its edges
// then move outward while the signal still falls steeply (edge flatness) and
// by the tail extension, never into a neighbouring group.  Inside a group the
// apexes are the maxima that rise at least the valley depth above the valleys
// on each side (a hysteresis walk); with valleys off the group has one apex,
// its highest point.  An apex lower than the apex threshold above the
// baseline is dropped, its peak merged with the neighbour across the shallower
// valley; so are apexes closer than the minimum separation to a higher one.
// All thresholds are in units of the given noise.  Runs in linear time.
#pragma once

#include <vector>

struct RegionSettings {
  int smoothPoints = 1;         // boxcar points of the detection signal
  int baselineWindow = 41;      // points of the lower envelope
  double noise = 1.0;           // the noise unit, in intensity
  double apexThreshold = 2.0;   // apex height above the baseline
  double edgeThreshold = 0.5;   // height at which a group ends
  bool valleys = false;         // split groups at valleys
  double valleyDepth = 2.0;     // rise from a valley to each apex that splits
  int minApexSeparation = 0;    // points between two apexes of one group
  double edgeFlatness = 0.0;    // fraction of the highest apex, per point
  int tailExtension = 0;        // points added beyond each edge
};

struct PeakGroup {
  int start = 0;             // first point
  int end = 0;               // last point
  std::vector<int> apexes;   // ascending
  std::vector<int> valleys;  // one between each pair of apexes
};

// The detection signal: the smoothed intensities and their height above the
// lower envelope.
struct DetectionSignal {
  std::vector<double> smoothed;
  std::vector<double> residual;
};

DetectionSignal MakeDetectionSignal(const std::vector<double>& y, int smoothPoints, int baselineWindow);
// The same into `out`, whose arrays are reused.
void MakeDetectionSignal(const std::vector<double>& y, int smoothPoints, int baselineWindow, DetectionSignal& out);

// Groups of the signal in ascending order (the settings' smoothing and
// window are those the signal was made with).
std::vector<PeakGroup> FindPeakGroups(const DetectionSignal& signal, const RegionSettings& settings);
