/*
 * Opens a raw file or takes over one already open, and serves its scan-filter texts from a cache.
 * SetRawInfo and Close both mark the cache as not current, so the next GetFilterList reads the
 * texts from the file again. Reading them switches the file to its mass-spectrometer stream for a
 * moment.
 */
#include "data/CRawFileRef.h"

#include "data/QmatArray.h"
#include "platform/afx/CWaitCursor.h"
#include "platform/afx/MessageBox.h"
#include "platform/rawfile/CFilter.h"
#include "platform/rawfile/CRawfile.h"

namespace {

// "Cannot open raw file %s."
constexpr UINT IDS_CANNOT_OPEN_RAW_FILE = 4749;

}  // namespace

CRawFileRef::CRawFileRef(const CRawFileRef& other) : CObject(other) { *this = other; }

CRawFileRef& CRawFileRef::operator=(const CRawFileRef& other) {
  if (this == &other) return *this;
  m_strFileName = other.m_strFileName;
  // Close clears the pointer of its own entry only, so of several copies just one may be closed
  // and the others must not use the file afterwards.
  m_pRawfile = other.m_pRawfile;
  m_bFilterListCached = other.m_bFilterListCached;
  m_FilterList.Copy(other.m_FilterList);
  m_bUsed = other.m_bUsed;
  m_nUndoRefCount = other.m_nUndoRefCount;
  return *this;
}

CRawfile* CRawFileRef::SetRawInfo(const wchar_t* path, CRawfile* file, int showMessage) {
  const bool createdHere = file == nullptr;
  if (createdHere) file = new CRawfile(path, 0);
  if (!file->IsError()) {
    m_strFileName = path;
    // Overwrites the pointer without deleting what it held, so an entry that already has a file
    // must be closed first.
    m_pRawfile = file;
    m_bUsed = true;
    m_bFilterListCached = false;
    m_nUndoRefCount = 0;
    return file;
  }
  if (!createdHere) return nullptr;
  if (showMessage) {
    CString text;
    text.Format(IDS_CANNOT_OPEN_RAW_FILE, path);
    AfxMessageBox(text, MB_OK, 0);
  }
  delete file;
  return nullptr;
}

void CRawFileRef::Close() {
  delete m_pRawfile;
  m_pRawfile = nullptr;
  m_strFileName.Empty();
  m_bUsed = false;
  m_bFilterListCached = false;
  m_nUndoRefCount = 0;
}

bool CRawFileRef::GetFilterList(CStringArray& out) {
  out.RemoveAll();
  if (!m_pRawfile) return false;
  const CWaitCursor wait;
  // While the file is being acquired FileChanged stays true, so each call reads the filters again;
  // afterwards the cache is used.
  if (!m_bFilterListCached || FileChanged()) ReadFilterList();
  out.Copy(m_FilterList);
  return true;
}

void CRawFileRef::ReadFilterList() {
  const CVirtualData* current = m_pRawfile->GetVirtualDataObject(NO_DEVICE);
  // The device type is noted before the switch below, because the closing call needs it to select
  // that type again.
  const VirtualDeviceType type = current ? current->DeviceType() : NO_DEVICE;
  m_pRawfile->SetVirtualDataObject(MS_DEVICE, 1);
  // Taken after the switch, so that the scan limits and the filter precision are those of the
  // mass-spectrometer stream.
  const runheader& header = m_pRawfile->GetRunHeader();
  QmatArray<CFilter> filters(0);
  m_pRawfile->GetFilters(filters, header.firstScan, header.lastScan);
  m_FilterList.RemoveAll();
  for (int i = 0; i < filters.GetSize(); ++i)
    m_FilterList.Add(filters.ElementAt(i).GetFilterString(header.filterMassPrecision, -1, 2));
  m_bFilterListCached = true;
  m_pRawfile->SetVirtualDataObject(type, 1);
}

bool CRawFileRef::FileChanged() const {
  const CVirtualMS* ms = m_pRawfile->GetVirtualMS();
  return ms && ms->RunHeader().inAcquisition != 0;
}
