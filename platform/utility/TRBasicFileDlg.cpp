/*
 * Passes every constructor argument unchanged to CFileDialog and adds only the runtime class
 * information, with no behaviour of its own.
 */
#include "platform/utility/TRBasicFileDlg.h"

IMPLEMENT_DYNAMIC(TRBasicFileDlg, CFileDialog)

TRBasicFileDlg::TRBasicFileDlg(BOOL bOpenFileDialog, LPCTSTR lpszDefExt, LPCTSTR lpszFileName, DWORD dwFlags,
                               LPCTSTR lpszFilter, CWnd* pParentWnd)
    : CFileDialog(bOpenFileDialog, lpszDefExt, lpszFileName, dwFlags, lpszFilter, pParentWnd) {}
