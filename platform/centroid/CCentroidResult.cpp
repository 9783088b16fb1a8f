/*
 * Detaches by copying before it clears, so a failed allocation leaves the records in place.
 */
#include "platform/centroid/CCentroidResult.h"

#include <algorithm>

LabelPeak* CCentroidResult::Detach() {
  if (m_peaks.empty()) return nullptr;
  LabelPeak* array = new LabelPeak[m_peaks.size()];
  std::copy(m_peaks.begin(), m_peaks.end(), array);
  m_peaks.clear();
  return array;
}
