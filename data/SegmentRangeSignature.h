// The segment layout of a scan (the low and high mass of each segment), by
// which a scan list keeps only the scans that share one layout, with the
// number of scans found sharing it.
#pragma once

#include <vector>

class CRawScan;

struct SegmentRangeSignature {
  // The layout of `scan`, shared by one scan.
  explicit SegmentRangeSignature(const CRawScan& scan);

  // Same segment count and every low and high mass exactly equal.
  bool IsEqual(const SegmentRangeSignature& other) const;

  std::vector<double> m_LowMasses;
  std::vector<double> m_HighMasses;
  int m_nSegments;
  int m_nShared = 1;  // scans found with this layout
};
