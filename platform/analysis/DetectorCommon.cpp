/*
 * Turns a chromatogram into integrated peaks and then thins them out. FindAndIntegrate builds the
 * detection signal in the caller's workspace, finds groups on it and hands them to
 * IntegrateGroups, which measures them against the intensities of `sig`. Peaks below the baseline
 * are found on a negated signal but keep negative heights and areas, so DropSmallPeaks and
 * SelectPeaks compare magnitudes.
 */
#include "platform/analysis/DetectorCommon.h"

#include <algorithm>
#include <cmath>

#include "platform/analysis/SignalFilters.h"

// Integer division gives 0 for widths below 3, hence the floor of 1: before MakeOdd, width 2 gives
// 1 and width 10 gives 3.
int SmoothingForWidth(int width) { return MakeOdd(std::max(1, width / 3)); }

int BaselineWindowForWidth(int width) { return MakeOdd(6 * std::max(width, 2)); }

std::vector<_peak_info> IntegrateGroups(const ChroSignal& sig, const DetectionSignal& signal,
                                        const std::vector<PeakGroup>& groups, const IntegrationSettings& integration) {
  std::vector<double> negated;
  // This signal was made from -y, so its smoothed values are flipped back to the orientation of
  // `sig`; IntegrateGroup applies its own sign when it looks for the apex.
  if (integration.negative) {
    negated = signal.smoothed;
    for (double& v : negated) v = -v;
  }
  const std::vector<double>& smoothed = integration.negative ? negated : signal.smoothed;
  std::vector<_peak_info> peaks;
  for (const PeakGroup& g : groups) IntegrateGroup(sig, smoothed, g, integration, peaks);
  return peaks;
}

std::vector<_peak_info> FindAndIntegrate(const ChroSignal& sig, const RegionSettings& region,
                                         const IntegrationSettings& integration, DetectionWorkspace& work) {
  if (integration.negative) {
    work.negated.assign(sig.intensity.begin(), sig.intensity.end());
    for (double& v : work.negated) v = -v;
  }
  const std::vector<double>& y = integration.negative ? work.negated : sig.intensity;
  MakeDetectionSignal(y, region.smoothPoints, region.baselineWindow, work.detection);
  return IntegrateGroups(sig, work.detection, FindPeakGroups(work.detection, region), integration);
}

void DropSmallPeaks(const ChroSignal& sig, const PeakSizeLimits& limits, std::vector<_peak_info>& peaks) {
  double highest = 0.0;
  for (const _peak_info& p : peaks) highest = std::max(highest, std::fabs(p.m_dApexHeight));
  // The stricter limit wins: with a highest peak of 200, 10 percent and a minHeight of 5, peaks
  // under 20 are dropped.
  const double minHeight = std::max(highest * limits.percentOfHighest / 100.0, limits.minHeight);
  // The peaks run in time order: each search starts where the last ended.
  int nearStart = 0, nearEnd = 0;
  std::erase_if(peaks, [&](const _peak_info& p) {
    nearStart = sig.LowerIndex(p.m_dStartTime, nearStart);
    nearEnd = sig.UpperIndex(p.m_dEndTime, nearEnd);
    const int points = nearEnd - nearStart + 1;
    return points < limits.minPoints || p.m_dEndTime - p.m_dStartTime < limits.minWidth ||
           std::fabs(p.m_dArea) < limits.minArea || std::fabs(p.m_dApexHeight) < minHeight;
  });
}

namespace {

double Size(const _peak_info& p, bool byHeight) { return std::fabs(byHeight ? p.m_dApexHeight : p.m_dArea); }

void KeepLargest(int count, bool byHeight, std::vector<_peak_info>& peaks) {
  if (count < 0 || static_cast<size_t>(count) >= peaks.size()) return;
  std::vector<double> sizes;
  for (const _peak_info& p : peaks) sizes.push_back(Size(p, byHeight));
  std::sort(sizes.begin(), sizes.end(), std::greater<>());
  // Size of the count-th largest peak: for sizes 4, 9, 7 and a count of 2 the cut is 7, so 4 goes.
  const double cut = count == 0 ? HUGE_VAL : sizes[static_cast<size_t>(count) - 1];
  int kept = 0;
  std::erase_if(peaks, [&](const _peak_info& p) {
    if (Size(p, byHeight) < cut || kept >= count) return true;
    ++kept;
    return false;
  });
}

}  // namespace

void SelectPeaks(const _options& o, double noise, std::vector<_peak_info>& peaks) {
  std::sort(peaks.begin(), peaks.end(),
            [](const _peak_info& a, const _peak_info& b) { return a.m_dApexTime < b.m_dApexTime; });
  const bool window = o.m_dEndTime > o.m_dStartTime;
  std::erase_if(peaks, [&](const _peak_info& p) {
    if (window && (p.m_dApexTime < o.m_dStartTime || p.m_dApexTime > o.m_dEndTime)) return true;
    // A noise of 0 or -1.0 (not available) switches this test off.
    return o.m_dMinimumSignalToNoise > 0.0 && noise > 0.0 &&
           std::fabs(p.m_dApexHeight) / noise < o.m_dMinimumSignalToNoise;
  });
  // Taken after the window and noise tests, so a peak they removed cannot raise the area
  // threshold. With a largest area of 5000 and a threshold of 0.1, areas below 5 are dropped.
  double largest = 0.0;
  for (const _peak_info& p : peaks) largest = std::max(largest, std::fabs(p.m_dArea));
  if (o.m_dAreaThreshold > 0.0) {
    std::erase_if(peaks, [&](const _peak_info& p) { return std::fabs(p.m_dArea) < largest * o.m_dAreaThreshold / 100.0; });
  }
  if (o.m_bLimitPeakCount) KeepLargest(o.m_nMaxPeakCount, o.m_bRankByHeight != 0, peaks);
}
