/*
 * Looks raw files up by path in an array of entries and opens a file only when its path is not
 * listed. Opening, adding and lookup store the name in m_strLastOpened, and the last-opened
 * getters go through GetLastOpenedIndex, which replaces that name once its entry is gone. Entries
 * do not delete their files when destroyed, so the list must call Close on an entry before
 * dropping it if the file is to end with it.
 */
#include "data/CRawFileManager.h"

#include <vector>

#include "platform/rawfile/CRawfile.h"
#include "platform/win32/SplitPath.h"

CRawFileManager::~CRawFileManager() { CloseAll(); }

int CRawFileManager::Find(const wchar_t* name) const {
  for (INT_PTR i = 0; i < m_Files.GetSize(); ++i)
    if (m_Files[i].GetFileName().CompareNoCase(name) == 0) return static_cast<int>(i);
  return -1;
}

CRawfile* CRawFileManager::Open(const wchar_t* path) {
  if (!path || !*path) return nullptr;
  const int index = Find(path);
  if (index >= 0) {
    m_Files[index].SetUsed(true);
    m_strLastOpened = path;
    return m_Files[index].GetRawfile();
  }
  CRawFileRef entry;
  CRawfile* file = entry.SetRawInfo(path, nullptr, 1);
  if (file) {
    // The array keeps a copy of the entry. The local one goes out of scope without deleting the
    // file, which leaves the listed copy holding it.
    m_Files.Add(entry);
    m_strLastOpened = path;
  }
  UpdateMainTitle();
  return file;
}

CRawfile* CRawFileManager::Add(CRawfile* file) {
  if (!file) return nullptr;
  const CString name = file->FileName();
  for (INT_PTR i = 0; i < m_Files.GetSize(); ++i) {
    // Compares pointers, not names, so two file objects with the same path can both be listed.
    // RemoveNamed must therefore go through the whole list.
    if (m_Files[i].GetRawfile() != file) continue;
    m_Files[i].SetUsed(true);
    m_strLastOpened = name;
    return file;
  }
  CRawFileRef entry;
  if (entry.SetRawInfo(name, file, 1)) {
    m_Files.Add(entry);
    m_strLastOpened = name;
  }
  UpdateMainTitle();
  return file;
}

void CRawFileManager::RemoveNamed(const CString& name, bool close) {
  // Runs backwards because RemoveAt moves later entries down. With entries a, b, a and the name a,
  // index 2 goes, 1 stays and 0 goes.
  for (INT_PTR i = m_Files.GetSize() - 1; i >= 0; --i) {
    if (m_Files[i].GetFileName().CompareNoCase(name) != 0) continue;
    if (close) m_Files[i].Close();
    m_Files.RemoveAt(i);
  }
}

void CRawFileManager::Remove(CRawfile* file) {
  if (!file) return;
  RemoveNamed(file->FileName(), false);
  UpdateMainTitle();
}

void CRawFileManager::Close(CRawfile* file) {
  if (!file) return;
  const CString name = file->FileName();  // the file may be deleted below
  RemoveNamed(name, true);
  UpdateMainTitle();
}

void CRawFileManager::Close(const wchar_t* name) {
  if (!name) return;
  RemoveNamed(name, true);
  UpdateMainTitle();
}

void CRawFileManager::CloseAll() {
  for (INT_PTR i = 0; i < m_Files.GetSize(); ++i) m_Files[i].Close();
  m_Files.RemoveAll();
  UpdateMainTitle();
}

CRawfile* CRawFileManager::GetOpenFile(const wchar_t* path) {
  if (!path || !*path || m_Files.IsEmpty()) return nullptr;
  const int index = Find(path);
  if (index < 0) return nullptr;
  m_Files[index].SetUsed(true);
  m_strLastOpened = path;
  return m_Files[index].GetRawfile();
}

int CRawFileManager::GetLastOpenedIndex() {
  if (m_Files.IsEmpty()) {
    m_strLastOpened.Empty();
    return -1;
  }
  const int index = Find(m_strLastOpened);
  if (index >= 0) return index;
  // With a, b, c listed and b remembered, closing b makes Find fail; the upper bound is then 1, so
  // c is returned and remembered for later calls.
  const int last = static_cast<int>(m_Files.GetUpperBound());
  m_strLastOpened = m_Files[last].GetFileName();
  return last;
}

CRawfile* CRawFileManager::GetLastOpenedFile() {
  const int index = GetLastOpenedIndex();
  return index < 0 ? nullptr : m_Files[index].GetRawfile();
}

CString CRawFileManager::GetLastOpenedFilename() {
  const int index = GetLastOpenedIndex();
  return index < 0 ? CString() : m_Files[index].GetFileName();
}

bool CRawFileManager::GetLastOpenedFilters(CStringArray& out) {
  out.RemoveAll();
  const int index = GetLastOpenedIndex();
  return index >= 0 && m_Files[index].GetFilterList(out);
}

CString CRawFileManager::GetFileListString() const {
  CString list;
  for (INT_PTR i = 0; i < m_Files.GetSize(); ++i) {
    if (!m_Files[i].IsUsed()) continue;
    const CString& path = m_Files[i].GetFileName();
    // A file name is never longer than its path, so the path's length plus the terminator is
    // enough.
    std::vector<wchar_t> name(static_cast<size_t>(path.GetLength()) + 1);
    if (_wsplitpath_s(path, nullptr, 0, nullptr, 0, name.data(), name.size(), nullptr, 0) != 0) continue;
    // Tests the text, not the index, because skipped entries must not leave a leading separator.
    if (!list.IsEmpty()) list += L", ";
    list += name.data();
  }
  return list;
}

int CRawFileManager::GetFileListArray(CStringArray& out) const {
  out.RemoveAll();
  for (INT_PTR i = 0; i < m_Files.GetSize(); ++i) out.Add(m_Files[i].GetFileName());
  return static_cast<int>(out.GetSize());
}
