/*
 * Files the results of detection and manual integration in the two peak lists; the chromatogram
 * overloads pass their readings on to the ones that take points.
 */
#include "platform/analysis/CGenericPeakData.h"

#include <memory>

#include "platform/rawfile/CRawChro.h"

int CGenericPeakData::DetectPeaks(const _vx_data_peak* points, int count, int algorithm) {
  const std::vector<_peak_info> found = FindPeaks(points, count, algorithm);
  for (const _peak_info& info : found) m_list2.Add(std::make_unique<CPeak>(info));
  return static_cast<int>(found.size());
}

int CGenericPeakData::ManualIntegrate(const _vx_data_peak* points, int count, CPeak* peak, int basesFromData) {
  // Ownership is taken before anything can fail, so the early return deletes the peak.
  std::unique_ptr<CPeak> owned(peak);
  if (!owned || !IntegratePeak(points, count, owned->Info(), basesFromData)) return 0;
  m_list1.Add(std::move(owned));
  return 1;
}

int CGenericPeakData::DetectPeaks(const CRawChro* chro, int algorithm) {
  return chro ? DetectPeaks(chro->GetReadings(), chro->GetNumReadings(), algorithm) : 0;
}

int CGenericPeakData::ManualIntegrate(const CRawChro* chro, CPeak* peak, int basesFromData) {
  // A null chromatogram is passed on as no points instead of returning early, so that the peak is
  // still taken and deleted.
  return ManualIntegrate(chro ? chro->GetReadings() : nullptr, chro ? chro->GetNumReadings() : 0, peak,
                         basesFromData);
}

int CGenericPeakData::AutoDetectCorvidInitialValues(const CRawChro* chro) {
  return chro ? AutoDetectCorvidInitialValues(chro->GetReadings(), chro->GetNumReadings()) : 0;
}
