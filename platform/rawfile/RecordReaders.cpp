/*
 * Looks up labelled records by time, segment or scan, clearing the output before the stream is
 * tested so that no stale pairs survive a failure.
 */
#include "platform/rawfile/RecordReaders.h"

int GetStatusLogAtTime(double time, float& entryTime, RawLabelValues& out, const CVirtualData* stream) {
  out.Clear();
  if (!stream) return 0;
  const CStatusLog& log = stream->GetStatusLog();
  const int entry = log.EntryAtTime(time);
  // Returning here keeps entryTime untouched when no entry was read.
  if (!log.GetEntry(entry, out)) return 0;
  entryTime = log.EntryTime(entry);
  return 1;
}

int GetTuneDataAtSegment(int segment, RawLabelValues& out, const CVirtualData* stream) {
  out.Clear();
  return stream && stream->GetTuneData().GetSegment(segment, out) ? 1 : 0;
}

int GetTrailerExtraDataAtScan(int scan, RawLabelValues& out, const CVirtualData* stream) {
  out.Clear();
  return stream && stream->GetTrailerExtra(scan, out) ? 1 : 0;
}
