// Linear-time filters over sampled signals, used by the peak detectors and
// the spectrum clean-up.  Windows are centred on each point and shrink at the
// ends of the signal.
#pragma once

#include <vector>

#include "platform/analysis/Median.h"

// Moving average over `points` points (made odd; 1 or less: a copy).
std::vector<double> BoxcarSmooth(const std::vector<double>& y, int points);
// The same into out, with sums for the running sums (three distinct arrays,
// reused).
void BoxcarSmooth(const std::vector<double>& y, int points, std::vector<double>& sums, std::vector<double>& out);
// Smallest and largest value within the window around each point.
std::vector<double> RollingMinimum(const std::vector<double>& y, int window);
std::vector<double> RollingMaximum(const std::vector<double>& y, int window);
// A baseline under the peaks: y less its straight trend (through the medians
// of sixteen blocks) is opened and then closed with the window (the opening
// removes each peak narrower than the window, however close its neighbours
// stand, so the baseline stays under the signal between the peaks of a
// cluster; the closing then fills dips narrower than it), smoothed over the
// window, given back its trend and raised by the median of what lies above
// it, so that it runs through the middle of the noise rather than under it.
// The ends are continued along straight lines so that slopes hold to the
// last point.
std::vector<double> LowerEnvelope(const std::vector<double>& y, int window);
// y less its lower envelope (each value exactly y[i] - LowerEnvelope(y)[i]),
// into out (not y; its array is reused).
void AboveLowerEnvelope(const std::vector<double>& y, int window, std::vector<double>& out);
// A cheaper baseline for measuring peaks rather than finding their edges:
// the smallest value of y less its trend within the window around each point,
// given the trend back and raised by the median of what lies above it.
std::vector<double> CoarseBaseline(const std::vector<double>& y, int window);
// y less its coarse baseline (each value exactly y[i] - CoarseBaseline(y)[i]),
// into out (not y; its array is reused).
void AboveCoarseBaseline(const std::vector<double>& y, int window, std::vector<double>& out);
// Makes a point count odd by adding one to an even count.
int MakeOdd(int points);
