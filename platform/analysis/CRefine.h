// `CRefine`: cleans a spectrum of noise and of peaks that do not persist.
//
// Each segment of the scan is cleaned on its own.  Its noise level is the
// median intensity of its points above zero (no noise test with fewer than
// five such points).  A point stays when it reaches `noiseThreshold` times
// that level and, when neighbouring scans are at hand, when at least half
// of them hold a point of at least that level within half the segment's
// median point spacing (at most 0.5, at least 0.0001) of its position.  The
// neighbours are the (windowSize - 1) / 2 scans on each side (1 to 50),
// read from the scan's own stream or else the raw file's current stream.
// Points that fail are removed from centroid scans and set to zero in
// profile scans, which keeps the profile's grid.
#pragma once

#include <vector>

class CRawScan;
class CRawfile;

class CRefine {
public:
  CRefine(int windowSize, double noiseThreshold) : m_nWindowSize(windowSize), m_dNoiseThreshold(noiseThreshold) {}

  // Refines the scan against its neighbours in the raw file; 1 when a point
  // was removed or zeroed, else 0.
  int RefineScan(CRawScan& scan, const CRawfile& file) const;
  int RefineScan(CRawScan* scan, const CRawfile* file) const;
  // The same against neighbour scans given by the caller (none: the noise
  // test alone).
  int RefineScan(CRawScan& scan, const std::vector<const CRawScan*>& neighbours) const;

  int WindowSize() const { return m_nWindowSize; }
  double NoiseThreshold() const { return m_dNoiseThreshold; }

private:
  int m_nWindowSize;
  double m_dNoiseThreshold;
};
