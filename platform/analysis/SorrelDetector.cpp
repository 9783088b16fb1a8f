/*
 * Cuts the record into spans at the times where an event may change a parameter. The detection
 * signal is stitched from filters run with each span's settings, one search with the lowest
 * threshold finds the peak groups, and the integrated peaks are then tested against the settings
 * at their own apex. When some span asks for negative peaks, the same pass runs again on the
 * negated signal.
 */
#include "platform/analysis/SorrelDetector.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/analysis/DetectorCommon.h"
#include "platform/analysis/PeakWidthEstimator.h"

namespace {

// The parameters in effect at a time.
struct SorrelState {
  int smoothPoints;
  int baselineWindow;
  double threshold;
  double areaReject;
  bool negative;
  bool inhibit;
  bool valleys;
};

// Keeps references to the signal, the record and the events, so all three must outlive it.
class SorrelTimeline {
public:
  SorrelTimeline(const ChroSignal& sig, const PeakDetectionInfo& info, const CCorvidEventList& events)
      : m_sig(sig), m_info(info), m_events(events), m_dt(sig.SamplingInterval()),
        m_measuredWidth(EstimatePeakWidth(sig.intensity, sig.Size() / 4)) {}

  SorrelState At(double t) const {
    SorrelState s;
    const double dt = m_dt;
    const double width = m_events.ValueAt(eCorvidPeakWidth, t, m_info.m_dSorrelPeakWidth);
    // The cap keeps the cast to int in range; a zero width or interval gives 2 points. A width of
    // 0.1 at an interval of 0.004 gives 25.
    const double points = width > 0.0 && dt > 0.0 ? std::min(width / dt, 1e7) : 2.0;
    const int widthPoints = std::max(2, static_cast<int>(points + 0.5));
    const double bunching = m_events.ValueAt(eCorvidBunching, t, m_info.m_nSmoothingPoints);
    const int bunch = bunching >= 1.0 && bunching < 1e6 ? static_cast<int>(bunching) : 1;
    // Bunching of 3 or more sets the smoothing directly; 1, 2 or an out-of-range value leaves it
    // to the peak width.
    s.smoothPoints = bunch >= 3 ? bunch : SmoothingForWidth(widthPoints);
    s.baselineWindow = BaselineWindowForWidth(std::min(widthPoints, m_measuredWidth));
    s.threshold = m_events.ValueAt(eCorvidThreshold, t, m_info.m_dSorrelThreshold);
    s.areaReject = m_events.ValueAt(eCorvidAreaReject, t, m_info.m_dMinimumArea);
    s.negative = m_events.SwitchAt(eCorvidNegativePeaks, t, m_info.m_bSorrelNegativePeaks != 0);
    s.inhibit = m_events.SwitchAt(eCorvidInhibit, t, false);
    s.valleys = m_events.SwitchAt(eCorvidValleys, t, true);
    return s;
  }

  // Times at which some parameter may change, the first point's time first.
  std::vector<double> ChangeTimes() const {
    std::vector<double> times{m_sig.TimeAt(0)};
    for (int i = 0; i < m_events.GetSize(); ++i) {
      const CCorvidEvent* e = m_events.GetAt(i);
      times.push_back(e->m_dTime);
      // The change is set just past the end time, so the end time itself still falls in the
      // earlier span.
      if (e->m_dEndTime > e->m_dTime) times.push_back(std::nextafter(e->m_dEndTime, HUGE_VAL));
    }
    // Written as a negation so that a NaN time goes too; it would break the ordering std::sort
    // needs.
    std::erase_if(times, [&](double t) { return !(t >= m_sig.TimeAt(0)); });
    std::sort(times.begin(), times.end());
    times.erase(std::unique(times.begin(), times.end()), times.end());
    return times;
  }

private:
  const ChroSignal& m_sig;
  const PeakDetectionInfo& m_info;
  const CCorvidEventList& m_events;
  const double m_dt;
  const int m_measuredWidth;  // points at half height of the data's peaks
};

// The detection signal with each span's smoothing and window.
DetectionSignal StitchedSignal(const ChroSignal& sig, const SorrelTimeline& timeline, const std::vector<double>& times,
                               double sign) {
  std::vector<double> y = sig.intensity;
  for (double& v : y) v *= sign;
  // Spans with equal settings share one result, made from the whole signal, so a span's ends are
  // filtered with their true neighbours.
  std::map<std::pair<int, int>, DetectionSignal> made;
  DetectionSignal out;
  out.smoothed.resize(y.size());
  out.residual.resize(y.size());
  for (size_t k = 0; k < times.size(); ++k) {
    const SorrelState s = timeline.At(times[k]);
    const auto key = std::make_pair(s.smoothPoints, s.baselineWindow);
    if (!made.count(key)) made[key] = MakeDetectionSignal(y, s.smoothPoints, s.baselineWindow);
    const DetectionSignal& d = made[key];
    const int first = sig.LowerIndex(times[k]);
    // Ranges are half-open: lower indices 0, 40 and 40 in 100 points copy 0 to 39, then nothing,
    // then 40 to 99.
    const int last = k + 1 < times.size() ? sig.LowerIndex(times[k + 1]) : sig.Size();
    for (int i = first; i < last; ++i) {
      out.smoothed[static_cast<size_t>(i)] = d.smoothed[static_cast<size_t>(i)];
      out.residual[static_cast<size_t>(i)] = d.residual[static_cast<size_t>(i)];
    }
  }
  return out;
}

// One pass above (sign 1) or below (sign -1) the baseline.
std::vector<_peak_info> DetectPass(const ChroSignal& sig, const PeakDetectionInfo& info, const SorrelTimeline& timeline,
                                   const std::vector<double>& times, double noise, double sign) {
  // One search serves all spans, so it takes the lowest threshold; the local one is applied after
  // integration. With thresholds 10 and 3, a peak 5 noise units high in the stricter span can be
  // found and is then dropped.
  double lowest = timeline.At(times.front()).threshold;
  for (double t : times) lowest = std::min(lowest, timeline.At(t).threshold);

  const DetectionSignal signal = StitchedSignal(sig, timeline, times, sign);
  RegionSettings region;
  region.noise = noise;
  region.apexThreshold = lowest;
  region.edgeThreshold = info.m_dEdgeSN;
  region.valleys = true;
  region.valleyDepth = lowest;
  region.minApexSeparation = info.m_nMinimumPointsInPeak;
  region.edgeFlatness = info.m_dEdgeFlatness;
  std::vector<PeakGroup> groups = FindPeakGroups(signal, region);
  for (PeakGroup& g : groups) {
    const int top = *std::max_element(g.apexes.begin(), g.apexes.end(), [&](int a, int b) {
      return signal.residual[static_cast<size_t>(a)] < signal.residual[static_cast<size_t>(b)];
    });
    // The switch at the tallest apex decides for the whole group; when it is off, the group keeps
    // that apex alone and goes on as one peak.
    if (timeline.At(sig.TimeAt(top)).valleys) continue;
    g.apexes.assign(1, top);
    g.valleys.clear();
  }

  IntegrationSettings integration;
  integration.basePoints = info.m_nBaselinePoints;
  integration.negative = sign < 0.0;
  integration.noise = noise;
  integration.noiseIsRMS = info.m_bNoiseIsRMS != 0;
  std::vector<_peak_info> peaks = IntegrateGroups(sig, signal, groups, integration);
  // The negative pass covers the whole signal, so peaks in spans that did not ask for it go here;
  // absolute values let one test serve both signs.
  std::erase_if(peaks, [&](const _peak_info& p) {
    const SorrelState s = timeline.At(p.m_dApexTime);
    return s.inhibit || (sign < 0.0 && !s.negative) || std::fabs(p.m_dApexHeight) < s.threshold * noise ||
           std::fabs(p.m_dArea) < s.areaReject;
  });
  return peaks;
}

}  // namespace

std::vector<_peak_info> DetectSorrel(const ChroSignal& sig, const PeakDetectionInfo& info,
                                     const CCorvidEventList& events, double noise) {
  // Fewer than three points cannot hold an apex with a neighbour on each side.
  if (sig.Size() < 3) return {};
  const SorrelTimeline timeline(sig, info, events);
  const std::vector<double> times = timeline.ChangeTimes();
  std::vector<_peak_info> peaks = DetectPass(sig, info, timeline, times, noise, 1.0);
  const bool anyNegative = std::any_of(times.begin(), times.end(), [&](double t) { return timeline.At(t).negative; });
  if (anyNegative) {
    std::vector<_peak_info> below = DetectPass(sig, info, timeline, times, noise, -1.0);
    peaks.insert(peaks.end(), below.begin(), below.end());
  }
  PeakSizeLimits limits;
  limits.minPoints = info.m_nMinimumPointsInPeak;
  DropSmallPeaks(sig, limits, peaks);
  return peaks;
}
