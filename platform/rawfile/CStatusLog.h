// The status log of one stream: the labels of the readings the instrument
// logs (the status-log header) and the entries, each a time and one value
// per label, in time order.
//
// The entry in force at a time is the last entry logged at or before that
// time: between two entries the earlier one, at an entry's own time that
// entry, and of several entries with the same time the last of them. A time
// before the first entry gives the first entry. Times are compared at the
// float precision in which entry times are kept.
#pragma once

#include <vector>

#include "platform/afx/CString.h"
#include "platform/rawfile/LabelValues.h"

struct StatusLogEntry {
  float time = 0.0f;            // minutes
  std::vector<CString> values;  // one per label
};

class CStatusLog {
public:
  CStatusLog() = default;
  // Entries must be in non-decreasing time order; each entry's values are
  // cut or padded with empty texts to the number of labels.
  CStatusLog(std::vector<CString> labels, std::vector<StatusLogEntry> entries);

  int EntryCount() const { return static_cast<int>(m_entries.size()); }
  bool IsEmpty() const { return m_entries.empty(); }
  const std::vector<CString>& Labels() const { return m_labels; }
  // Time of an entry (0-based) in minutes; -1.0f outside the log.
  float EntryTime(int entry) const;
  // The entry (0-based); null outside the log.
  const StatusLogEntry* Entry(int entry) const;
  // The 0-based entry in force at `time` (minutes, see above); -1 for an
  // empty log or a time that is not a number.
  int EntryAtTime(double time) const;
  // The labels and values of an entry; false (out emptied) outside the log.
  bool GetEntry(int entry, RawLabelValues& out) const;

private:
  std::vector<CString> m_labels;
  std::vector<StatusLogEntry> m_entries;
};
