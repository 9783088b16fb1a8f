/*
 * Copies the low and high mass of each segment out of a scan into two parallel lists, so layouts
 * can be compared after the scan is gone.
 */
#include "data/SegmentRangeSignature.h"

#include "platform/rawfile/CRawScan.h"

SegmentRangeSignature::SegmentRangeSignature(const CRawScan& scan) : m_nSegments(scan.GetNumSegments()) {
  for (int segment = 0; segment < m_nSegments; ++segment) {
    double low = 0.0, high = 0.0;
    scan.GetSegmentMassRange(low, high, segment);
    m_LowMasses.push_back(low);
    m_HighMasses.push_back(high);
  }
}

bool SegmentRangeSignature::IsEqual(const SegmentRangeSignature& other) const {
  // m_nShared takes no part, so equal layouts may have different share counts.
  return m_nSegments == other.m_nSegments && m_LowMasses == other.m_LowMasses &&
         m_HighMasses == other.m_HighMasses;
}
