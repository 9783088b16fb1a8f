// The list of open raw files that the cells of a view share. A path already
// in the list (compared without regard to case) yields the same file object
// again. The list owns the files it opened or was given, remembers the file
// opened or asked for last and caches each file's scan-filter texts. Every
// change of the list calls UpdateMainTitle, which a host overrides to
// retitle its main window.
#pragma once

#include "data/CRawFileRef.h"
#include "platform/afx/CArray.h"
#include "platform/afx/CString.h"
#include "platform/afx/CStringArray.h"

class CRawfile;

class CRawFileManager {
public:
  CRawFileManager() = default;
  // Closes every file (the list's own UpdateMainTitle runs, not a host's).
  virtual ~CRawFileManager();
  CRawFileManager(const CRawFileManager&) = delete;
  CRawFileManager& operator=(const CRawFileManager&) = delete;

  // Called after each change of the list; empty here.
  virtual void UpdateMainTitle() {}

  // The file of that path: the one in the list, or a newly opened one
  // (message 4749 and null when it cannot be opened). Null for an empty path.
  CRawfile* Open(const wchar_t* path);
  // Puts a file opened elsewhere in the list, which then owns it; returns
  // the pointer given in every case (a file reporting an error is not taken).
  CRawfile* Add(CRawfile* file);
  // Takes every entry of the file's name out of the list without closing it.
  void Remove(CRawfile* file);
  // Closes (deletes) and removes every entry of the file's name, or of the
  // name given.
  void Close(CRawfile* file);
  void Close(const wchar_t* name);
  void CloseAll();

  // The open file of that path, marked used and remembered as last opened;
  // null when it is not in the list.
  CRawfile* GetOpenFile(const wchar_t* path);
  // The file opened or asked for last; when it has left the list, the last
  // entry takes its place. Null, "" or false without entries.
  CRawfile* GetLastOpenedFile();
  CString GetLastOpenedFilename();
  bool GetLastOpenedFilters(CStringArray& out);

  // The names (without folder and extension) of the files in use, joined by
  // ", "; "" when none is used.
  CString GetFileListString() const;
  // The full names of all files, in list order; returns their number.
  int GetFileListArray(CStringArray& out) const;

protected:
  // The entry of the last opened name (see GetLastOpenedFile); -1 when the
  // list is empty.
  int GetLastOpenedIndex();

  // The open files in the order they were added; a host reaches its
  // bookkeeping (used flag, undo count) through them.
  CArray<CRawFileRef> m_Files;

private:
  // The first entry of that name (without regard to case); -1 when none.
  int Find(const wchar_t* name) const;
  // Closes and removes every entry of the name; removes without closing
  // when `close` is false.
  void RemoveNamed(const CString& name, bool close);

  CString m_strLastOpened;
};
