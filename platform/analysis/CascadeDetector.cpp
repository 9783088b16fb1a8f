/*
 * Translates the detection settings into those of the shared finder and integrator, runs them,
 * then drops the peaks that are too small. The peak width in points comes first, because the
 * baseline window and, depending on the settings, the smoothing and the apex separation are
 * derived from it.
 */
#include "platform/analysis/CascadeDetector.h"

#include <algorithm>

#include "platform/analysis/DetectorCommon.h"
#include "platform/analysis/PeakWidthEstimator.h"

std::vector<_peak_info> DetectCascade(const ChroSignal& sig, const PeakDetectionInfo& info, double noise,
                                     DetectionWorkspace& work) {
  const bool expected = info.m_dExpectedWidth > 0.0;
  const int width = expected ? sig.PointsIn(info.m_dExpectedWidth) : EstimatePeakWidth(sig.intensity, sig.Size() / 4, work);

  RegionSettings region;
  // Fewer than 3 smoothing points means the smoothing is derived from the width.
  region.smoothPoints = info.m_nSmoothingPoints >= 3 ? info.m_nSmoothingPoints : SmoothingForWidth(width);
  region.baselineWindow = BaselineWindowForWidth(width);
  region.noise = noise;
  region.apexThreshold = info.m_dMinimumPeakHeightSN;
  region.edgeThreshold = info.m_dEdgeSN;
  region.valleys = info.m_bValleyDetection != 0;
  // The valley threshold is never set below the minimum peak height.
  region.valleyDepth = std::max(info.m_dValleySN, info.m_dMinimumPeakHeightSN);
  region.minApexSeparation = expected ? width / 2 : info.m_nMinimumPointsInPeak;
  region.edgeFlatness = info.m_dEdgeFlatness;

  IntegrationSettings integration;
  integration.basePoints = info.m_nBaselinePoints;
  integration.dropLine = true;
  integration.constrain = info.m_bConstrainPeakWidth != 0;
  integration.constrainPercent = info.m_dConstrainPeakHeight;
  integration.tailingFactor = info.m_dTailingFactor;
  integration.noise = noise;
  integration.noiseIsRMS = info.m_bNoiseIsRMS != 0;

  std::vector<_peak_info> peaks = FindAndIntegrate(sig, region, integration, work);
  PeakSizeLimits limits;
  limits.minHeight = region.apexThreshold * noise;
  limits.minPoints = info.m_nMinimumPointsInPeak;
  // Seconds to minutes, the unit of the signal's times: 3 s becomes 0.05.
  limits.minWidth = info.m_dMinimumPeakWidth / 60.0;
  limits.minArea = info.m_dMinimumArea;
  limits.percentOfHighest = info.m_dPercentOfHighestPeak;
  DropSmallPeaks(sig, limits, peaks);
  return peaks;
}
