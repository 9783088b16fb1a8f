// `CGenericAnalysis`: chromatogram peak detection with its settings: the
// trace's detection record, the peak-selection options and the timed events,
// a lower bound for the noise by device, and what the last detection measured
// (the noise and the intensity range of the manual noise region).
//
// Detection: the chromatogram's points are checked and cleaned (ChroSignal.h),
// the noise is measured (NoiseEstimator.h; RMS or peak to peak as the
// algorithm's record fields say; over the manual noise region when it is set
// and holds at least three points, else over the whole trace; never below the
// device's minimum), the algorithm finds and integrates the peaks, and the
// options select among them.  Bad input (no points, times not finite or not
// ascending) gives no peaks and no noise.  The long arrays of a detection are
// kept on its thread for the next one, so that detecting again on a trace of
// like length allocates nothing large; those of a trace longer than two
// million points are given back.
#pragma once

#include <vector>

#include "platform/analysis/CCorvidEventList.h"
#include "platform/analysis/ChroSignal.h"
#include "platform/analysis/Options.h"
#include "platform/analysis/PeakDetectionInfo.h"
#include "platform/analysis/PeakInfo.h"
#include "platform/rawfile/PeakRecords.h"

class CGenericAnalysis {
public:
  void SetPeakDetectionInfo(const PeakDetectionInfo& info, const _options& options, const CCorvidEventList& events);
  const PeakDetectionInfo& GetPeakDetectionInfo() const { return m_info; }
  const _options& GetOptions() const { return m_options; }
  const CCorvidEventList& GetEventList() const { return m_events; }

  // The lower bound of the noise for a device (`VirtualDeviceType`): 1e-9
  // for analog (1), A/D card (2) and UV (4), 1.0 for every other device.
  void SetMinimumNoise(int deviceType);
  double GetMinimumNoise() const { return m_dMinimumNoise; }

  // `algorithm` itself when it is 0..3, else (-1 or a value out of range)
  // the registry library's default for the device last given to
  // SetMinimumNoise (GetQuarrionDefaultPeakDetectionTypeForDevice).
  int ResolveAlgorithm(int algorithm) const;

  // The peaks of count points (ascending times), in ascending apex order.
  std::vector<_peak_info> FindPeaks(const _vx_data_peak* points, int count, int algorithm);
  // Integrates the peak between its start and end time (PeakIntegrator.h):
  // with basesFromData the bases are the intensities at the bounds (heights
  // 0), otherwise the record's own.  False when the bounds hold no point.
  bool IntegratePeak(const _vx_data_peak* points, int count, _peak_info& peak, int basesFromData);
  // Measures the noise and peak width of the points and makes the events
  // list the Sorrel starting values: threshold 3 (S/N), the measured peak
  // width, an area reject of 3 x noise x width, and the bunching for that
  // width, all at the first point's time.  1 on success, 0 for bad input.
  int AutoDetectCorvidInitialValues(const _vx_data_peak* points, int count);

  // The noise of the last detection or integration, -1.0 when there is none.
  double GetNoiseValue() const { return m_dNoise; }
  // The highest and lowest intensity within the manual noise region of the
  // last detection; leaves both unchanged when the region was not used.
  void HiLoIntensities(double& high, double& low) const;

private:
  bool UsesNoiseRegion(int algorithm) const;
  bool NoiseIsRMS(int algorithm) const;
  // Measures m_dNoise (and the region's intensity range) for an algorithm.
  void MeasureNoise(const ChroSignal& sig, int algorithm);

  PeakDetectionInfo m_info;
  _options m_options;
  CCorvidEventList m_events;
  int m_nDevice = 0;
  double m_dMinimumNoise = 1.0;
  double m_dNoise = -1.0;
  bool m_bRegionMeasured = false;
  double m_dRegionHigh = 0.0;
  double m_dRegionLow = 0.0;
};
