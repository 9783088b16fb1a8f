// Pixel arithmetic of the peak traces: where a record falls on the plot and
// the merging of the records that share one pixel column, so that a dense
// trace costs one stroke per column.
#pragma once

#include "engine/PixelTrunc.h"
#include "platform/rawfile/PeakRecords.h"

class Camplify;

// The pixel column of a position: trunc((position - xFrom) x xScale).
inline int PeakColumnOf(double position, double xFrom, double xScale) {
  return TruncToPixel((position - xFrom) * xScale);
}
// The pixel row of an intensity: bottom + trunc((intensity - low) x yScale).
inline int PeakRowOf(double intensity, double low, double yScale, int bottom) {
  return bottom + TruncToPixel((intensity - low) * yScale);
}

// The records of one pixel column.
struct PeakColumn {
  const _vx_data_peak* first = nullptr;
  const _vx_data_peak* last = nullptr;
  const _vx_data_peak* top = nullptr;  // the most intense, the earliest of equals
  double firstValue = 0.0;  // intensities as drawn (amplified)
  double maxValue = 0.0;
  double minValue = 0.0;
  int px = 0;
  bool Single() const { return first == last; }
};

// The column that starts at r: the records after it join while they lie
// before `stop`, in the same column, and at a position up to xTo (below xTo
// when strict).  With an amplifier (one that holds ranges) each intensity is
// multiplied by its factor, which must be asked with rising positions.
PeakColumn MergePeakColumn(const _vx_data_peak* r, const _vx_data_peak* stop, double xTo, bool strict, double xFrom,
                           double xScale, Camplify* amplifier);
