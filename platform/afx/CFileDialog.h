// The common file open and save dialog, as a stand-in: it has no window; the
// user (the modal driver) chooses a path and ends it.  After IDOK the path
// names answer the choice; with OFN_FILEMUSTEXIST an open dialog takes only a
// path that exists.
#pragma once

#include "platform/afx/CDialog.h"

constexpr DWORD OFN_READONLY = 0x00000001;
constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
constexpr DWORD OFN_NOCHANGEDIR = 0x00000008;
constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;

struct OPENFILENAME {
  DWORD lStructSize = sizeof(OPENFILENAME);
  HWND hwndOwner = nullptr;
  DWORD Flags = 0;
  LPCTSTR lpstrDefExt = nullptr;
};

class CFileDialog : public CDialog {
  DECLARE_DYNAMIC(CFileDialog)

public:
  // The filter is "Name|pattern|...|" pairs; the file name is the initial one.
  explicit CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt = nullptr, LPCTSTR lpszFileName = nullptr,
                       DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCTSTR lpszFilter = nullptr,
                       CWnd* pParentWnd = nullptr);

  CString GetPathName() const { return m_strPath; }
  // The name after the last '\\' or '/'.
  CString GetFileName() const;
  // The name without its last extension.
  CString GetFileTitle() const;
  // The extension without its dot.
  CString GetFileExt() const;

  BOOL IsOpenDialog() const { return m_bOpenFileDialog; }
  const CString& GetFilter() const { return m_strFilter; }
  // The user's choice while the dialog runs; false (and nothing chosen) when
  // an open dialog that needs an existing file is given one that does not
  // exist.  The default extension is added to a name without one.
  bool ChoosePath(const CString& path);
  ModalKind GetModalKind() const override { return ModalKind::FileDialog; }
  CString Describe() const override;

  OPENFILENAME m_ofn;

protected:
  BOOL CreateModalWindow() override;
  void DestroyModalWindow() override;

private:
  BOOL m_bOpenFileDialog;
  CString m_strDefExt;
  CString m_strFilter;
  CString m_strPath;    // the result (the initial name until OK)
  CString m_strChosen;  // chosen while running
};
