/*
 * Detects peaks with settings derived from the signal: the estimated peak width sets the
 * smoothing, baseline window and apex spacing, and the noise scales the thresholds. The width
 * estimate comes first because those settings depend on it, then the region search with
 * integration, and last the removal of small peaks.
 */
#include "platform/analysis/AutonomicDetector.h"

#include <algorithm>

#include "platform/analysis/DetectorCommon.h"
#include "platform/analysis/PeakWidthEstimator.h"

namespace {
constexpr double kDefaultThreshold = 3.0;
constexpr double kEdgeThreshold = 1.0;
}  // namespace

std::vector<_peak_info> DetectAutonomic(const ChroSignal& sig, const PeakDetectionInfo& info, double noise,
                                     DetectionWorkspace& work) {
  const int maxWidth = info.m_dAutonomicMaximumWidth > 0.0 ? sig.PointsIn(info.m_dAutonomicMaximumWidth) : 0;
  // The width is capped at a quarter of the signal: for 1000 points, a maximum of 400 points and a
  // maximum of 0 both give 250.
  const int width = EstimatePeakWidth(sig.intensity, std::min(maxWidth > 0 ? maxWidth : sig.Size(), sig.Size() / 4), work);
  const double threshold = info.m_dAutonomicThreshold > 0.0 ? info.m_dAutonomicThreshold : kDefaultThreshold;

  RegionSettings region;
  region.smoothPoints = SmoothingForWidth(width);
  region.baselineWindow = BaselineWindowForWidth(width);
  region.noise = noise;
  region.apexThreshold = threshold;
  region.edgeThreshold = kEdgeThreshold;
  region.valleys = true;
  region.valleyDepth = threshold;
  region.minApexSeparation = std::max(2, width / 2);
  region.edgeFlatness = info.m_dEdgeFlatness;

  IntegrationSettings integration;
  integration.basePoints = info.m_nBaselinePoints;
  integration.noise = noise;
  integration.noiseIsRMS = true;

  std::vector<_peak_info> peaks = FindAndIntegrate(sig, region, integration, work);
  PeakSizeLimits limits;
  // The threshold is in noise units, so it is multiplied by the noise to give a height.
  limits.minHeight = region.apexThreshold * noise;
  limits.minPoints = 3;
  DropSmallPeaks(sig, limits, peaks);
  return peaks;
}
