/*
 * Translates the record's ZEPH values into the shared region and integration settings, finds and
 * integrates the peaks in the caller's workspace, then drops those too low or too narrow.
 */
#include "platform/analysis/ZephDetector.h"

#include <algorithm>

#include "platform/analysis/DetectorCommon.h"

std::vector<_peak_info> DetectZeph(const ChroSignal& sig, const PeakDetectionInfo& info, double noise,
                                     DetectionWorkspace& work) {
  RegionSettings region;
  // Zero or negative record values are raised to the smallest setting used here: one point, and a
  // window of three.
  region.smoothPoints = std::max(info.m_nZephSmoothingPoints, 1);
  region.baselineWindow = std::max(info.m_nZephBaselineWindow, 3);
  region.noise = noise;
  region.apexThreshold = info.m_nZephPeakNoiseFactor;
  region.edgeThreshold = info.m_nZephAreaNoiseFactor;
  region.valleys = true;
  region.valleyDepth = info.m_nZephAreaNoiseFactor;
  region.minApexSeparation = info.m_nZephMultipletResolution;
  region.tailExtension = std::max(info.m_nZephAreaTailExtension, 0);

  IntegrationSettings integration;
  integration.basePoints = info.m_nBaselinePoints;
  integration.dropLine = false;
  integration.constrain = info.m_bZephConstrainPeakWidth != 0;
  integration.constrainPercent = info.m_dZephConstrainPeakHeight;
  integration.tailingFactor = info.m_dZephTailingFactor;
  integration.noise = noise;
  integration.noiseIsRMS = info.m_bZephNoiseIsRMS != 0;

  std::vector<_peak_info> peaks = FindAndIntegrate(sig, region, integration, work);
  PeakSizeLimits limits;
  // The factor is in noise units: 3 with a noise of 20 asks for a height of 60.
  limits.minHeight = region.apexThreshold * noise;
  limits.minPoints = info.m_nZephMinimumPeakWidth;
  DropSmallPeaks(sig, limits, peaks);
  return peaks;
}
