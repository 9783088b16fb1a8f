// The raw-file library's free readers of a stream's labelled records: the
// status log in force at a time, the tune method of a segment and the
// trailer values of a scan. Each empties its lists and returns 0 when the
// stream is null or has no such record; on success it fills the lists with
// labels and values in pairs of equal index and returns 1.
//
// The lists are std::vector<CString> or any array with SetSize(int) and
// Add(const CString&) (CStringArray).
#pragma once

#include <vector>

#include "platform/afx/CString.h"
#include "platform/rawfile/CVirtualData.h"
#include "platform/rawfile/LabelValues.h"

// The entry in force at `time` (minutes; CStatusLog.h defines which entry
// that is); `entryTime` receives its time and is left alone on failure.
int GetStatusLogAtTime(double time, float& entryTime, RawLabelValues& out, const CVirtualData* stream);
// The tune method of a segment (0-based, as the scan index numbers it).
int GetTuneDataAtSegment(int segment, RawLabelValues& out, const CVirtualData* stream);
// The trailer values the instrument recorded with a scan.
int GetTrailerExtraDataAtScan(int scan, RawLabelValues& out, const CVirtualData* stream);

template <class StringArray>
int GetStatusLogAtTime(double time, float& entryTime, StringArray& labels, StringArray& values,
                       const CVirtualData* stream) {
  RawLabelValues read;
  const int found = GetStatusLogAtTime(time, entryTime, read, stream);
  CopyLabelValues(read, labels, values);
  return found;
}

template <class StringArray>
int GetTuneDataAtSegment(int segment, StringArray& labels, StringArray& values, const CVirtualData* stream) {
  RawLabelValues read;
  const int found = GetTuneDataAtSegment(segment, read, stream);
  CopyLabelValues(read, labels, values);
  return found;
}

template <class StringArray>
int GetTrailerExtraDataAtScan(int scan, StringArray& labels, StringArray& values, const CVirtualData* stream) {
  RawLabelValues read;
  const int found = GetTrailerExtraDataAtScan(scan, read, stream);
  CopyLabelValues(read, labels, values);
  return found;
}
