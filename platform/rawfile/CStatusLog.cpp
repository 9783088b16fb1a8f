/*
 * Looks up status log entries by number or time. Lookup by time is a binary search, so it relies
 * on the entries being in time order.
 */
#include "platform/rawfile/CStatusLog.h"

#include <algorithm>
#include <cmath>
#include <limits>

CStatusLog::CStatusLog(std::vector<CString> labels, std::vector<StatusLogEntry> entries)
    : m_labels(std::move(labels)), m_entries(std::move(entries)) {
  for (StatusLogEntry& entry : m_entries) entry.values.resize(m_labels.size());
}

const StatusLogEntry* CStatusLog::Entry(int entry) const {
  if (entry < 0 || entry >= EntryCount()) return nullptr;
  return &m_entries[static_cast<size_t>(entry)];
}

float CStatusLog::EntryTime(int entry) const {
  const StatusLogEntry* found = Entry(entry);
  return found ? found->time : -1.0f;
}

int CStatusLog::EntryAtTime(double time) const {
  if (m_entries.empty()) return -1;
  if (std::isnan(time)) return -1;
  // Converting a double beyond the float range is undefined, so the time is clamped first.
  constexpr double kLargest = std::numeric_limits<float>::max();
  const float at = static_cast<float>(std::clamp(time, -kLargest, kLargest));
  // Finds the first entry later than the time; the one before it is in force. For times 1, 2, 2,
  // 3, a search for 2 stops at index 3 and returns 2, the last of the equal entries.
  auto later = std::upper_bound(m_entries.begin(), m_entries.end(), at,
                                [](float t, const StatusLogEntry& e) { return t < e.time; });
  if (later == m_entries.begin()) return 0;
  return static_cast<int>(later - m_entries.begin()) - 1;
}

bool CStatusLog::GetEntry(int entry, RawLabelValues& out) const {
  out.Clear();
  const StatusLogEntry* found = Entry(entry);
  if (!found) return false;
  out.labels = m_labels;
  out.values = found->values;
  return true;
}
