// `ChroSignal`: the points of a chromatogram checked and cleaned for the
// detectors: times must be finite and ascending; intensities that are NaN or
// infinite are replaced by interpolation between their finite neighbours (0
// when there are none) in a plain array.  Times, scan numbers and base-peak
// masses are read from the points the signal was loaded from, which must
// outlive it.
#pragma once

#include <vector>

#include "platform/rawfile/PeakRecords.h"

struct ChroSignal {
  std::vector<double> intensity;  // cleaned

  // Fills the arrays from count points; false (and empty arrays) when there is
  // no point or a time is not finite or goes backwards.
  bool Load(const _vx_data_peak* points, int count);

  // Time (minutes, ascending), scan number and base-peak mass of point i.
  double TimeAt(int i) const { return m_points[i].position; }
  int ScanAt(int i) const { return m_points[i].scanNumber; }
  float BasePeakAt(int i) const { return m_points[i].basePeak; }

  int Size() const { return static_cast<int>(intensity.size()); }
  // Median spacing of the points in minutes (0 with fewer than two points).
  double SamplingInterval() const;
  // Index of the first point at or after t (Size() when none).
  int LowerIndex(double t) const;
  // Index of the last point at or before t (-1 when none).
  int UpperIndex(double t) const;
  // Intensity interpolated at t, clamped to the end points.
  double IntensityAt(double t) const;
  // The same, searched outward from the point `near`: as fast as the
  // distance to it allows, and equal to the searches above.
  int LowerIndex(double t, int near) const;
  int UpperIndex(double t, int near) const;
  double IntensityAt(double t, int near) const;
  // Points spanning `seconds` (at least 1).
  int PointsIn(double seconds) const;

private:
  // The intensity at t given the first point at or after it.
  double Interpolated(double t, int hi) const;

  const _vx_data_peak* m_points = nullptr;  // not owned
};
