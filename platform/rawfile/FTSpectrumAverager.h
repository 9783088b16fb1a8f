// Averaging of Fourier-transform profile scans on a common mass grid: the
// grid is the points of the first scan; every scan with the same number of
// segments is interpolated linearly onto it (0 outside the scan's points),
// and the average is the sum divided by the number of scans taken.
#pragma once

class CRawScan;

namespace Quarrion::FTMS {

class FTSpectrumAverager {
public:
  // Averages `count` scans into `average` (a copy of the first scan with the
  // averaged intensities). Returns the number of scans averaged; 0 (and
  // `average` untouched) without scans.
  int GetAverage(const CRawScan* const* scans, int count, CRawScan* average) const;
};

}  // namespace Quarrion::FTMS
