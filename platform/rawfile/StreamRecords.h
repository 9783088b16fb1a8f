// What a stream keeps of its records beyond the scans: the status log (read
// when the file opens), the tune data and the trailer labels (read when first
// asked). Internal to the raw-file library.
#pragma once

#include <vector>

#include "platform/afx/CString.h"
#include "platform/rawfile/CStatusLog.h"
#include "platform/rawfile/CTuneData.h"

namespace rawdb {

struct StreamRecords {
  CStatusLog statusLog;
  bool tuneRead = false;
  CTuneData tuneData;
  bool trailerLabelsRead = false;
  std::vector<CString> trailerLabels;
};

}  // namespace rawdb
