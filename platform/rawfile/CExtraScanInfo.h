// Further information of a scan beyond its peaks: the label peaks (centroids
// with resolution, baseline, noise and charge) the instrument recorded.
#pragma once

#include <vector>

#include "platform/rawfile/PeakRecords.h"

class CExtraScanInfo {
public:
  CExtraScanInfo() = default;
  // Takes the records and keeps them sorted by mass.
  explicit CExtraScanInfo(std::vector<LabelPeak> labels);

  int GetNumLabelPeaks() const { return static_cast<int>(m_labels.size()); }
  // The label peaks, sorted by mass (null when there are none). The records
  // are always held sorted, so both values of the flag give the same array.
  const LabelPeak* GetLabelPeaks(bool sortedByMass = true) const;
  const std::vector<LabelPeak>& LabelPeaks() const { return m_labels; }

private:
  std::vector<LabelPeak> m_labels;
};
