// CCentroidResult: the centroid peaks the centroider found in one profile,
// `LabelPeak` records sorted by mass, owned by the result.
#pragma once

#include <vector>

#include "platform/rawfile/PeakRecords.h"

class CCentroidResult {
public:
  CCentroidResult() = default;
  explicit CCentroidResult(std::vector<LabelPeak> peaks) : m_peaks(std::move(peaks)) {}

  int GetCount() const { return static_cast<int>(m_peaks.size()); }
  // The records; null when there are none.
  const LabelPeak* GetPeaks() const { return m_peaks.empty() ? nullptr : m_peaks.data(); }
  const LabelPeak& operator[](int i) const { return m_peaks.at(static_cast<size_t>(i)); }

  // Hands the records over as an array the caller releases with delete[];
  // null when there are none. The result is empty afterwards.
  LabelPeak* Detach();

private:
  std::vector<LabelPeak> m_peaks;
};
