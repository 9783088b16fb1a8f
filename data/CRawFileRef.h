// One entry of the list of open raw files: the file's path, the open file,
// which the entry owns (only Close deletes it; copies share the pointer), the
// file's scan-filter texts cached for the range dialogs, and the host's
// bookkeeping (used flag, undo reference count).
#pragma once

#include "platform/afx/CObject.h"
#include "platform/afx/CString.h"
#include "platform/afx/CStringArray.h"

class CRawfile;

class CRawFileRef : public CObject {
public:
  CRawFileRef() = default;
  CRawFileRef(const CRawFileRef& other);
  CRawFileRef& operator=(const CRawFileRef& other);
  // Leaves the file open: Close deletes it.
  ~CRawFileRef() override = default;

  // Takes `file`, or, when it is null, opens `path`. On success the entry
  // holds the file under `path`, marked used, and the file is returned. A
  // file given that reports an error is refused silently (it stays the
  // caller's); one opened here that fails is deleted, after message 4749
  // when showMessage is non-zero. Null on failure.
  CRawfile* SetRawInfo(const wchar_t* path, CRawfile* file, int showMessage);
  // Deletes the file and resets the entry; the filter texts stay, no longer
  // current.
  void Close();
  // The file's distinct scan-filter texts, read once and kept until the file
  // reports a change; false (out empty) without a file.
  bool GetFilterList(CStringArray& out);

  void SetUsed(bool used) { m_bUsed = used; }
  bool IsUsed() const { return m_bUsed; }
  int AdjustUndoRefCount(int delta) { return m_nUndoRefCount += delta; }
  int GetUndoRefCount() const { return m_nUndoRefCount; }

  const CString& GetFileName() const { return m_strFileName; }
  CRawfile* GetRawfile() const { return m_pRawfile; }

private:
  // Reads the filter texts of the file's first mass-spectrometer stream.
  void ReadFilterList();
  // Whether the cached texts may be out of date: the file is still being
  // acquired.
  bool FileChanged() const;

  CString m_strFileName;
  CRawfile* m_pRawfile = nullptr;  // owned by the entry; deleted by Close
  bool m_bFilterListCached = false;
  CStringArray m_FilterList;
  bool m_bUsed = false;
  int m_nUndoRefCount = 0;
};
