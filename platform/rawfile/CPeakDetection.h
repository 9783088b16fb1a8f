// The raw-file library's peak-detection parameter object: one trace's
// detection parameters as the record the detectors read.  The peak-detection
// dialogs and the utility library's defaults edit it; a display copies its
// trace's record in and out.
#pragma once

#include "platform/analysis/PeakDetectionInfo.h"

class CPeakDetection {
public:
  CPeakDetection() = default;
  explicit CPeakDetection(const PeakDetectionInfo& info) : m_Info(info) {}

  const PeakDetectionInfo& GetInfo() const { return m_Info; }
  void SetInfo(const PeakDetectionInfo& info) { m_Info = info; }

  PeakDetectionInfo m_Info;  // the parameters; a new object has a new trace's defaults
};
