// `CGenericPeakData`: the peak container of one chromatogram trace: list 1
// holds the peaks integrated by hand, list 2 the peaks found by detection
// (ownership of the peaks: CPeakList.h).  It runs detection and manual
// integration itself (CGenericAnalysis.h) and files the results.  Copies
// are deep.
#pragma once

#include "platform/analysis/CGenericAnalysis.h"
#include "platform/analysis/CPeakList.h"

class CRawChro;

class CGenericPeakData : public CGenericAnalysis {
public:
  CPeakList& List1() { return m_list1; }
  const CPeakList& List1() const { return m_list1; }
  CPeakList& List2() { return m_list2; }
  const CPeakList& List2() const { return m_list2; }
  bool AnyPeaks() const { return !m_list1.IsEmpty() || !m_list2.IsEmpty(); }

  // Takes the peak into list 1 (by hand) or list 2 (found).
  void AddManualPeak(CPeak* peak) { m_list1.Add(peak); }
  void AddAutoPeak(CPeak* peak) { m_list2.Add(peak); }

  // Detects the peaks of the points and appends them to list 2 (callers empty
  // it first); returns how many were found.
  int DetectPeaks(const _vx_data_peak* points, int count, int algorithm);
  // Integrates the peak by hand (CGenericAnalysis::IntegratePeak) and takes
  // it: on success it joins list 1 and 1 is returned; on failure it is
  // deleted and 0 is returned.  Either way the caller's pointer is spent.
  int ManualIntegrate(const _vx_data_peak* points, int count, CPeak* peak, int basesFromData);
  // The same on a chromatogram's points; a null chromatogram finds nothing
  // (and still takes the peak).
  int DetectPeaks(const CRawChro* chro, int algorithm);
  int ManualIntegrate(const CRawChro* chro, CPeak* peak, int basesFromData);
  int AutoDetectCorvidInitialValues(const CRawChro* chro);
  using CGenericAnalysis::AutoDetectCorvidInitialValues;

private:
  CPeakList m_list1;
  CPeakList m_list2;
};
