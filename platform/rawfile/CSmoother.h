// Smoothing of chromatograms and, segment by segment, of profile scans.
//
// Both kinds average each point with its neighbours over a window of
// `points` points (an even count is raised by one; fewer than 3 points
// smooth nothing). Near the ends the window shrinks to what is available on
// both sides, so the first and last points stay as they are.
//   boxcar:   equal weights;
//   Gaussian: weight exp(-k^2 / (2 s^2)) at distance k, with s = h / 2 for
//             h points on either side of the centre (the window reaches two
//             standard deviations to each side).
#pragma once

#include <vector>

#include "platform/rawfile/RawTypes.h"

class CRawChro;
class CRawScan;

class CSmoother {
public:
  CSmoother(SmootherType type, int points);

  // Each returns non-zero when any intensity changed. Centroid scans are
  // left alone (smoothing applies to profile data).
  int SmoothChro(CRawChro& chro) const;
  int SmoothChro(CRawChro* chro) const { return chro ? SmoothChro(*chro) : 0; }
  int SmoothScan(CRawScan& scan) const;
  int SmoothScan(CRawScan* scan) const { return scan ? SmoothScan(*scan) : 0; }
  // Smooths intensities in place (the engine of the two above).
  bool Smooth(std::vector<double>& values) const;

private:
  SmootherType m_type;
  int m_half;                    // points on each side of the centre
  std::vector<double> m_weights; // m_weights[k]: weight at distance k
};
