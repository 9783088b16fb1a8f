// `CPeak`: one chromatogram peak: the `_peak_info` record it owns and the
// name of the component it was identified as.
#pragma once

#include <memory>

#include "platform/afx/CString.h"
#include "platform/analysis/PeakInfo.h"

class CPeak {
public:
  CPeak();  // a zeroed record
  explicit CPeak(const _peak_info& info);
  CPeak(const CPeak& other);
  CPeak& operator=(const CPeak& other);
  ~CPeak();

  _peak_info& Info() { return *pPeakInfo; }
  const _peak_info& Info() const { return *pPeakInfo; }

  const CString& KeyName() const { return m_strKeyName; }
  void SetKeyName(const CString& name) { m_strKeyName = name; }

  // The record, owned by the peak and never null.
  std::unique_ptr<_peak_info> pPeakInfo;

private:
  CString m_strKeyName;
};
