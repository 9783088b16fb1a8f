/*
 * Sorts the label peaks by mass once, at construction, so that readers get a plain ordered array.
 */
#include "platform/rawfile/CExtraScanInfo.h"

#include <algorithm>

CExtraScanInfo::CExtraScanInfo(std::vector<LabelPeak> labels) : m_labels(std::move(labels)) {
  // Peaks of equal mass keep their given order.
  std::stable_sort(m_labels.begin(), m_labels.end(),
                   [](const LabelPeak& a, const LabelPeak& b) { return a.mass < b.mass; });
}

const LabelPeak* CExtraScanInfo::GetLabelPeaks(bool) const {
  return m_labels.empty() ? nullptr : m_labels.data();
}
