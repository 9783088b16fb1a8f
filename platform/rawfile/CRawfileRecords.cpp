// The file information, sequence row, error log, instrument methods and the
// current stream's status log.
#include "platform/rawfile/CRawfile.h"

#include "platform/rawfile/RawFileStore.h"
#include "platform/rawfile/RecordSchema.h"
#include "platform/rawfile/RecordStore.h"

// Needs m_streams filled. The controllers are listed in stream order before the store is checked,
// so the list is set even without a store.
void CRawfile::OpenRecords() {
  std::vector<VirtualControllerInfo> controllers;
  for (const auto& stream : m_streams) {
    stream->ReadStatusLog();
    controllers.push_back({stream->DeviceType(), stream->ControllerNumber()});
  }
  m_records.info.SetControllers(std::move(controllers));
  if (!m_store) return;
  const rawdb::RecordStore records(m_store->Database());
  std::string error;
  int methods = 0;
  // Instrument methods belong to the later revisions; older files have none.
  if (m_revision >= rawdb::kFirstMethodRevision && !records.CountMethods(methods, error)) methods = 0;
  // GetMethodFile reads this flag later to decide whether to query the store at all.
  m_records.info.SetMethodFilePresent(methods > 0);
  // The chain stops at the first read that fails, so the later records keep their defaults and the
  // message is that read's.
  if (!records.ReadUserLabels(m_records.info, error) || !records.ReadSeqRow(m_records.seqRow, error) ||
      !records.ReadErrorLog(m_records.errors, error))
    SetErrorText(CString(error.c_str()));
}

const CRawfileInfo& CRawfile::GetRawfileInfo() const { return m_records.info; }

const CSeqRow& CRawfile::GetSeqRow() const { return m_records.seqRow; }

int CRawfile::GetErrorCount() const { return static_cast<int>(m_records.errors.size()); }

int CRawfile::GetErrorLog(int index, CErrorLogItem& item) const {
  if (index < 0 || index >= GetErrorCount()) return 0;
  item = m_records.errors[static_cast<size_t>(index)];
  return 1;
}

// The first call builds the object and later calls return the same one, so the reference stays
// valid while the file lives. It is built even when nothing was read or the read failed, which
// also means a failed read is not repeated.
CMethodFile& CRawfile::GetMethodFile() {
  if (m_records.methods) return *m_records.methods;
  rawdb::StoredMethods stored;
  std::string error;
  if (m_store && m_records.info.RawfileInfo().methodFilePresent &&
      !rawdb::RecordStore(m_store->Database()).ReadMethods(stored, error))
    SetErrorText(CString(error.c_str()));
  m_records.methods = std::make_unique<CMethodFile>(std::move(stored.root), std::move(stored.descriptions));
  return *m_records.methods;
}

int CRawfile::IsStatusLogExist() const { return m_current ? m_current->IsStatusLogExist() : 0; }
