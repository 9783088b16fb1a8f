// CCentroider: turns a profile (points of mass and intensity, sorted by mass)
// into centroid peaks: optional smoothing, local maxima (all of them, or with
// the noise filter those clearly above the noise), centre, apex intensity
// and resolution at a fraction of the peak height above the baseline.  The
// baseline and noise come from the profile (ProfileNoise.h: a sparse
// profile, stored only near its peaks, from the points between the peaks;
// each of its runs is taken to fall to the baseline just beyond its ends).
// A maximum that does not rise above the baseline is measured from the
// higher of the points its flanks fall to.
#pragma once

#include "platform/centroid/CCentroidResult.h"
#include "platform/centroid/Output.h"
#include "platform/centroid/PeakShape.h"

class CCentroider {
public:
  // CentroidAlgorithm: 0 Gaussian apex fit, 1 weighted mean, 2 valley
  // detection (the default); other values count as 2.
  int GetAlgorithm() const { return m_algorithm; }
  void SetAlgorithm(int algorithm) { m_algorithm = algorithm; }
  // Fraction of the peak height above the baseline at which the width (for
  // the resolution) and the crossings are measured; default 0.5. Values
  // outside 0.01 to 0.99 are held to that range, a non-number counts as 0.5.
  double GetPeakHeightFraction() const { return m_heightFraction; }
  void SetPeakHeightFraction(double fraction);
  // Noise filter: smooth the profile with a moving average of the given
  // number of points, repeated, and keep only maxima that rise clearly above
  // the noise (four noise widths above the baseline); off, every maximum is
  // kept. Off by default; 5 points, 1 repeat.
  int GetNoiseFilter() const { return m_noiseFilter; }
  void SetNoiseFilter(int on) { m_noiseFilter = on ? 1 : 0; }
  int GetFilterPoints() const { return m_filterPoints; }
  void SetFilterPoints(int points) { m_filterPoints = points; }
  int GetFilterRepeats() const { return m_filterRepeats; }
  void SetFilterRepeats(int repeats) { m_filterRepeats = repeats; }

  // The centroids of `count` points. Peaks of algorithms 0 and 1 closer than
  // `mergeWidth` (mmu) are merged into one (flagged M). Points with a
  // non-finite mass or intensity are skipped; no points, flat data or a
  // profile without a maximum give an empty result.
  CCentroidResult FindPeaks(const Output* points, int count, double mergeWidth) const;

private:
  int m_algorithm = kCentroidValley;
  double m_heightFraction = 0.5;
  int m_noiseFilter = 0;
  int m_filterPoints = 5;
  int m_filterRepeats = 1;
};
