// The stream's status log, tune data and trailer values.
#include "platform/rawfile/CVirtualData.h"

#include "platform/rawfile/RawFileStore.h"
#include "platform/rawfile/ReaderUse.h"
#include "platform/rawfile/RecordStore.h"

// Starts from an empty log, so a repeated call replaces the entries instead of adding to them.
void CVirtualData::ReadStatusLog() {
  m_records.statusLog = CStatusLog();
  std::string error;
  if (m_store && !rawdb::RecordStore(m_store->Database()).ReadStatusLog(m_id, m_records.statusLog, error))
    SetReadError(error);
  // Set after a failed read as well, so the header count agrees with the log actually held.
  m_header.statusLogCount = m_records.statusLog.EntryCount();
}

int CVirtualData::IsStatusLogExist() const { return m_records.statusLog.IsEmpty() ? 0 : 1; }

int CVirtualData::StatusLogEntryCount() const { return m_records.statusLog.EntryCount(); }

float CVirtualData::GetStatusLogTime(int entry) const { return m_records.statusLog.EntryTime(entry); }

const CStatusLog& CVirtualData::GetStatusLog() const { return m_records.statusLog; }

const CTuneData& CVirtualData::GetTuneData() const {
  if (!m_store) return m_records.tuneData;
  const rawdb::ReaderUse use(m_store->User());
  if (!m_records.tuneRead) {
    // Set before the read, so a failed read is not tried again on later calls.
    m_records.tuneRead = true;
    std::string error;
    if (m_store && !rawdb::RecordStore(m_store->Database()).ReadTuneData(m_id, m_records.tuneData, error))
      SetReadError(error);
  }
  return m_records.tuneData;
}

int CVirtualData::TuneSegmentCount() const { return GetTuneData().TuneSegmentCount(); }

// Needs both the stream's labels and the scan's values; the two are read separately.
bool CVirtualData::GetTrailerExtra(int scan, RawLabelValues& out) const {
  out.Clear();
  if (!m_store || !InRun(scan)) return false;
  const rawdb::ReaderUse use(m_store->User());
  const rawdb::RecordStore records(m_store->Database());
  std::string error;
  // The labels are shared by all scans of the stream and read once, even if that read fails.
  if (!m_records.trailerLabelsRead) {
    m_records.trailerLabelsRead = true;
    if (!records.ReadTrailerLabels(m_id, m_records.trailerLabels, error)) SetReadError(error);
  }
  if (m_records.trailerLabels.empty()) return false;
  bool found = false;
  // The number of labels is passed along with the request. A failed read records an error, while a
  // scan that simply has no values returns false without one.
  if (!records.ReadTrailerValues(m_id, scan, m_records.trailerLabels.size(), out.values, found, error)) {
    SetReadError(error);
    return false;
  }
  if (!found) return false;
  out.labels = m_records.trailerLabels;
  return true;
}
