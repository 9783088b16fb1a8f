// The tune data of a mass-spectrometer stream: one tune method (labelled
// instrument settings) per acquisition segment, numbered from 0 as the scan
// index numbers a scan's segment (`_vx_scan_index::segmentNumber`).
#pragma once

#include <vector>

#include "platform/rawfile/LabelValues.h"

class CTuneData {
public:
  CTuneData() = default;
  explicit CTuneData(std::vector<RawLabelValues> segments) : m_segments(std::move(segments)) {}

  int TuneSegmentCount() const { return static_cast<int>(m_segments.size()); }
  // The tune method of a segment; false (out emptied) for a segment outside
  // 0 .. TuneSegmentCount() - 1.
  bool GetSegment(int segment, RawLabelValues& out) const;

private:
  std::vector<RawLabelValues> m_segments;
};
