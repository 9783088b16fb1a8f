/*
 * Hands out tune segments by number, clearing the output before the range check.
 */
#include "platform/rawfile/CTuneData.h"

bool CTuneData::GetSegment(int segment, RawLabelValues& out) const {
  out.Clear();
  if (segment < 0 || segment >= TuneSegmentCount()) return false;
  out = m_segments[static_cast<size_t>(segment)];
  return true;
}
