// The utility library's dialog for choosing a raw file: the common file
// dialog with the arguments its callers give (open, no default extension,
// "*.raw", OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, "Raw Files (*.raw)|*.raw|").
#pragma once

#include "platform/afx/CFileDialog.h"

class TRBasicFileDlg : public CFileDialog {
  DECLARE_DYNAMIC(TRBasicFileDlg)

public:
  TRBasicFileDlg(BOOL bOpenFileDialog, LPCTSTR lpszDefExt = nullptr, LPCTSTR lpszFileName = nullptr,
                 DWORD dwFlags = OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, LPCTSTR lpszFilter = nullptr,
                 CWnd* pParentWnd = nullptr);
};
