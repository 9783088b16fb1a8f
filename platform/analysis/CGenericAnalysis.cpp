/*
 * Turns a chromatogram into peaks, or integrates one peak between given bounds. FindPeaks loads
 * the points into a per-thread work space, resolves the algorithm, measures the noise, runs one
 * detector and filters its peaks; IntegratePeak shares the loading and noise steps.
 * SetPeakDetectionInfo and SetMinimumNoise belong before either, since the settings and device
 * decide how noise is measured, its lower bound and the default algorithm.
 */
#include "platform/analysis/CGenericAnalysis.h"

#include <algorithm>

#include "platform/analysis/AutonomicDetector.h"
#include "platform/analysis/CascadeDetector.h"
#include "platform/analysis/DetectorCommon.h"
#include "platform/analysis/NoiseEstimator.h"
#include "platform/analysis/PeakIntegrator.h"
#include "platform/analysis/PeakWidthEstimator.h"
#include "platform/analysis/SorrelDetector.h"
#include "platform/analysis/ZephDetector.h"
#include "platform/registry/QuarrionDefaults.h"

namespace {
constexpr int kDeviceAnalog = 1, kDeviceAD = 2, kDeviceUV = 4;
constexpr double kCorvidThreshold = 3.0;
// The longest trace whose arrays stay on the thread after its detection.
constexpr size_t kKeptPoints = 2000000;

// The thread's work space for one call; given back afterwards when it has
// grown past what is worth keeping.
class ThreadWorkspace {
public:
  // Objects alive at the same time on one thread share the same arrays, so a call must not open a
  // second one while it still uses the first.
  ThreadWorkspace() : m_work(Kept()) {}
  ~ThreadWorkspace() {
    if (m_work.signal.intensity.capacity() > kKeptPoints) m_work = DetectionWorkspace();
  }
  ThreadWorkspace(const ThreadWorkspace&) = delete;
  ThreadWorkspace& operator=(const ThreadWorkspace&) = delete;
  DetectionWorkspace& operator*() { return m_work; }

private:
  static DetectionWorkspace& Kept() {
    thread_local DetectionWorkspace work;
    return work;
  }
  DetectionWorkspace& m_work;
};
}  // namespace

void CGenericAnalysis::SetPeakDetectionInfo(const PeakDetectionInfo& info, const _options& options,
                                            const CCorvidEventList& events) {
  m_info = info;
  m_options = options;
  m_events = events;
}

void CGenericAnalysis::SetMinimumNoise(int deviceType) {
  m_nDevice = deviceType;
  const bool small = deviceType == kDeviceAnalog || deviceType == kDeviceAD || deviceType == kDeviceUV;
  m_dMinimumNoise = small ? 1e-9 : 1.0;
}

int CGenericAnalysis::ResolveAlgorithm(int algorithm) const {
  if (algorithm >= eCascade && algorithm <= eAutonomic) return algorithm;
  // The clamp keeps an out-of-range default within the algorithms that FindPeaks can dispatch.
  return std::clamp(GetQuarrionDefaultPeakDetectionTypeForDevice(m_nDevice), static_cast<int>(eCascade),
                    static_cast<int>(eAutonomic));
}

bool CGenericAnalysis::UsesNoiseRegion(int algorithm) const {
  return algorithm == eZEPH ? m_info.m_bZephNoiseRegion != 0 : m_info.m_bNoiseRegion != 0;
}

// ZEPH obeys its own flag alone, Autonomic is RMS whatever the record says, and the others follow
// the shared flag.
bool CGenericAnalysis::NoiseIsRMS(int algorithm) const {
  if (algorithm == eZEPH) return m_info.m_bZephNoiseIsRMS != 0;
  return algorithm == eAutonomic || m_info.m_bNoiseIsRMS != 0;
}

void CGenericAnalysis::MeasureNoise(const ChroSignal& sig, int algorithm) {
  NoiseSettings settings;
  settings.window = m_info.m_nNoiseWindow;
  settings.rms = NoiseIsRMS(algorithm);
  settings.rejection = m_info.m_dNoiseRejectionFactor;
  // A negative value marks noise as not yet measured, which sends an unset or too short region to
  // the whole-trace estimate below.
  double noise = -1.0;
  if (UsesNoiseRegion(algorithm)) {
    const double t0 = std::min(m_info.m_dNoiseRegionStart, m_info.m_dNoiseRegionEnd);
    const double t1 = std::max(m_info.m_dNoiseRegionStart, m_info.m_dNoiseRegionEnd);
    const int first = sig.LowerIndex(t0), last = sig.UpperIndex(t1);
    // Both indices are inclusive: 10 to 12 is three points and just enough.
    if (last - first + 1 >= 3) {
      settings.rejection = 0.0;  // the user chose the stretch: all of it is noise
      noise = EstimateNoise(sig.intensity, first, last, settings);
      const auto [lo, hi] = std::minmax_element(sig.intensity.begin() + first, sig.intensity.begin() + last + 1);
      m_dRegionLow = *lo;
      m_dRegionHigh = *hi;
      m_bRegionMeasured = true;
    }
  }
  if (noise < 0.0) noise = EstimateNoise(sig.intensity, 0, sig.Size() - 1, settings);
  // The lower bound is positive, so an estimate of 0 still leaves a noise above zero.
  m_dNoise = std::max(noise, m_dMinimumNoise);
}

std::vector<_peak_info> CGenericAnalysis::FindPeaks(const _vx_data_peak* points, int count, int algorithm) {
  // Reset before loading, so that rejected input does not report the noise or region range of an
  // earlier run.
  m_dNoise = -1.0;
  m_bRegionMeasured = false;
  ThreadWorkspace scope;
  DetectionWorkspace& work = *scope;
  ChroSignal& sig = work.signal;
  if (!sig.Load(points, count) || sig.Size() < 3) return {};
  const int resolved = ResolveAlgorithm(algorithm);
  MeasureNoise(sig, resolved);
  std::vector<_peak_info> peaks;
  switch (resolved) {
    case eCascade: peaks = DetectCascade(sig, m_info, m_dNoise, work); break;
    case eZEPH: peaks = DetectZeph(sig, m_info, m_dNoise, work); break;
    case eSorrel: peaks = DetectSorrel(sig, m_info, m_events, m_dNoise); break;
    default: peaks = DetectAutonomic(sig, m_info, m_dNoise, work); break;
  }
  SelectPeaks(m_options, m_dNoise, peaks);
  return peaks;
}

bool CGenericAnalysis::IntegratePeak(const _vx_data_peak* points, int count, _peak_info& peak, int basesFromData) {
  m_dNoise = -1.0;
  m_bRegionMeasured = false;
  ThreadWorkspace scope;
  ChroSignal& sig = (*scope).signal;
  if (!sig.Load(points, count)) return false;
  // No algorithm is passed in, so the record's own choice decides which noise flags apply.
  const int algorithm = ResolveAlgorithm(m_info.m_nAlgorithm);
  MeasureNoise(sig, algorithm);
  // The work is done on a copy, so a failed integration leaves the caller's peak as it was.
  _peak_info p = peak;
  if (basesFromData) {
    p.m_dStartBase = sig.IntensityAt(p.m_dStartTime);
    p.m_dEndBase = sig.IntensityAt(p.m_dEndTime);
    // The bases now lie on the signal itself, so nothing is left between signal and baseline at
    // the bounds.
    p.m_dStartHeight = p.m_dEndHeight = 0.0;
  }
  IntegrationSettings settings;
  settings.noise = m_dNoise;
  settings.noiseIsRMS = NoiseIsRMS(algorithm);
  if (!IntegrateBetween(sig, settings, p)) return false;
  peak = p;
  return true;
}

int CGenericAnalysis::AutoDetectCorvidInitialValues(const _vx_data_peak* points, int count) {
  ThreadWorkspace scope;
  ChroSignal& sig = (*scope).signal;
  if (!sig.Load(points, count) || sig.Size() < 3) return 0;
  MeasureNoise(sig, eSorrel);
  const int widthPoints = EstimatePeakWidth(sig.intensity, sig.Size() / 4, *scope);
  // Converts points to time: 20 points spaced 0.01 minutes apart make 0.2 minutes.
  const double width = widthPoints * sig.SamplingInterval();
  const double t0 = sig.TimeAt(0);
  // Cleared only once the input has passed, so a failure keeps the existing events. Every kind
  // goes, including the switch events, which are not set again here.
  m_events.RemoveAll();
  m_events.Add({eCorvidThreshold, 1, t0, kCorvidThreshold, 0.0});
  m_events.Add({eCorvidPeakWidth, 1, t0, width, 0.0});
  // With a noise of 50 and a width of 0.2 the limit is 3 x 50 x 0.2 = 30.
  m_events.Add({eCorvidAreaReject, 1, t0, kCorvidThreshold * m_dNoise * width, 0.0});
  m_events.Add({eCorvidBunching, 1, t0, static_cast<double>(SmoothingForWidth(widthPoints)), 0.0});
  return 1;
}

void CGenericAnalysis::HiLoIntensities(double& high, double& low) const {
  // FindPeaks and IntegratePeak clear this flag first, so after either one the range stems from
  // that run.
  if (!m_bRegionMeasured) return;
  high = m_dRegionHigh;
  low = m_dRegionLow;
}
