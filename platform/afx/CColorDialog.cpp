/*
 * Runs a colour choice without a window, copying the choice into m_cc only on OK.
 */
#include "platform/afx/CColorDialog.h"

IMPLEMENT_DYNAMIC(CColorDialog, CDialog)

CColorDialog::CColorDialog(COLORREF clrInit, DWORD dwFlags, CWnd* pParentWnd) : CDialog(0, pParentWnd) {
  m_cc.rgbResult = clrInit;
  // An initial colour of 0 (black) does not set CC_RGBINIT.
  m_cc.Flags = dwFlags | (clrInit ? CC_RGBINIT : 0);
  m_cc.hwndOwner = pParentWnd ? pParentWnd->GetSafeHwnd() : nullptr;
}

CString CColorDialog::Describe() const { return CString(L"the colour dialog"); }

BOOL CColorDialog::CreateModalWindow() {
  // Starting from the initial colour means OK without a choice keeps it.
  m_chosen = m_cc.rgbResult;
  return TRUE;
}

void CColorDialog::DestroyModalWindow() {
  if (GetModalResult() == IDOK) m_cc.rgbResult = m_chosen;
}
