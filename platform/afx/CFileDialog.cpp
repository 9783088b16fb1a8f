/*
 * Holds the path of a file dialog that has no window. During the modal run ChoosePath puts the
 * user's pick in m_strChosen, and DestroyModalWindow moves it to m_strPath only for IDOK, so a
 * cancelled run keeps the former path. The name, title and extension are all cut from m_strPath.
 */
#include "platform/afx/CFileDialog.h"

#include <algorithm>
#include <filesystem>

IMPLEMENT_DYNAMIC(CFileDialog, CDialog)

CFileDialog::CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt, LPCTSTR lpszFileName, DWORD dwFlags,
                         LPCTSTR lpszFilter, CWnd* pParentWnd)
    : CDialog(0, pParentWnd),
      m_bOpenFileDialog(bOpenFileDialog),
      m_strDefExt(lpszDefExt),
      m_strFilter(lpszFilter),
      m_strPath(lpszFileName) {
  m_ofn.Flags = dwFlags;
  m_ofn.hwndOwner = pParentWnd ? pParentWnd->GetSafeHwnd() : nullptr;
  // Points into m_strDefExt's own buffer, so it is valid only while that string is unchanged.
  m_ofn.lpstrDefExt = m_strDefExt.IsEmpty() ? nullptr : m_strDefExt.GetString();
}

CString CFileDialog::Describe() const {
  return CString(m_bOpenFileDialog ? L"the file open dialog" : L"the file save dialog");
}

CString CFileDialog::GetFileName() const {
  const int slash = std::max(m_strPath.ReverseFind(L'\\'), m_strPath.ReverseFind(L'/'));
  // Without a separator slash is -1, and Mid(0) gives the whole path.
  return m_strPath.Mid(slash + 1);
}

CString CFileDialog::GetFileTitle() const {
  const CString name = GetFileName();
  const int dot = name.ReverseFind(L'.');
  // Only the last dot counts: "a.tar.gz" has the title "a.tar" and the extension "gz".
  return dot < 0 ? name : name.Left(dot);
}

CString CFileDialog::GetFileExt() const {
  const CString name = GetFileName();
  const int dot = name.ReverseFind(L'.');
  return dot < 0 ? CString() : name.Mid(dot + 1);
}

bool CFileDialog::ChoosePath(const CString& path) {
  CString chosen = path;
  const int slash = std::max(chosen.ReverseFind(L'\\'), chosen.ReverseFind(L'/'));
  // Only the last component is searched for a dot, so with the default "txt" the path "v1.2/notes"
  // becomes "v1.2/notes.txt".
  if (!m_strDefExt.IsEmpty() && chosen.Mid(slash + 1).Find(L'.') < 0) chosen += L"." + m_strDefExt;
  if (m_bOpenFileDialog && (m_ofn.Flags & OFN_FILEMUSTEXIST)) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(std::filesystem::path(chosen.ToUtf8()), error)) return false;
  }
  m_strChosen = chosen;
  return true;
}

BOOL CFileDialog::CreateModalWindow() {
  m_strChosen.Empty();
  return TRUE;
}

void CFileDialog::DestroyModalWindow() {
  if (GetModalResult() == IDOK) m_strPath = m_strChosen;
}
