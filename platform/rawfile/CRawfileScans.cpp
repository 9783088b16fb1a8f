// The scan operations of a raw file, on its current stream.
#include "platform/rawfile/CRawScan.h"
#include "platform/rawfile/CRawfile.h"

namespace {

// GetRunHeader returns a reference, so the zero header must outlive the call; a local one would
// dangle.
const runheader kNoRunHeader{};

}  // namespace

const runheader& CRawfile::GetRunHeader() const {
  return m_current ? m_current->RunHeader() : kNoRunHeader;
}

// The stream hands out a pointer to its own record, null for a scan it does not have; the caller
// gets a copy. The read error is noted before the null check, because a failed read may be the
// very reason for the null.
int CRawfile::GetScanIndex(_vx_scan_index& record, int scan) const {
  const _vx_scan_index* index = m_current ? m_current->GetScanIndex(scan) : nullptr;
  NoteReadError();
  if (!index) return 0;
  record = *index;
  return 1;
}

int CRawfile::GetUVScanIndex(_vx_uv_scan_index& record, int scan) const {
  const _vx_uv_scan_index* index = m_current ? m_current->GetUVScanIndex(scan) : nullptr;
  NoteReadError();
  if (!index) return 0;
  record = *index;
  return 1;
}

// The count comes first because asking for it may be what makes the stream read its index; only
// then is there an error to carry over.
int CRawfile::NumScanIndexes() const {
  const int count = m_current ? m_current->NumScanIndexes() : 0;
  NoteReadError();
  return count;
}

double CRawfile::StartTime(int scan) const { return m_current ? m_current->StartTime(scan) : 0.0; }

int CRawfile::FindScanPosition(double time) const {
  return m_current ? m_current->FindScanPosition(time) : -1;
}

int CRawfile::GetNextScanIndex(int scan, const CFilter* filter) const {
  return m_current ? m_current->GetNextScanIndex(scan, filter) : -1;
}

int CRawfile::GetPrevScanIndex(int scan, const CFilter* filter) const {
  return m_current ? m_current->GetPrevScanIndex(scan, filter) : -1;
}

int CRawfile::CountScans(const CFilter* filter, int first, int last) const {
  return m_current ? m_current->CountScans(filter, first, last) : 0;
}

// Ownership of the result passes straight through to the caller, and a read error is noted whether
// or not a scan came back.
CRawScan* CRawfile::GetScan(int scan) const {
  CRawScan* result = m_current ? m_current->GetScan(scan) : nullptr;
  NoteReadError();
  return result;
}

std::vector<CFilter> CRawfile::GetFilterList(int first, int last) const {
  return m_current ? m_current->GetFilterList(first, last) : std::vector<CFilter>();
}
