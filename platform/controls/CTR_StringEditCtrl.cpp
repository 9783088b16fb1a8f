/*
 * Keeps a text within a length limit, set on the edit for typing and checked again by Validate
 * before DataExchange saves.
 */
#include "platform/controls/CTR_StringEditCtrl.h"

#include "platform/controls/ControlExchange.h"

void CTR_StringEditCtrl::Initialize(LPCTSTR text, UINT nMaxChars, int, UINT) {
  m_nMaxChars = nMaxChars;
  SetLimitText(nMaxChars);
  SetWindowText(text ? text : L"");
}

void CTR_StringEditCtrl::DataExchange(CDataExchange* pDX, UINT nID, CString* value) {
  BindForExchange(pDX, nID, *this);
  if (!pDX->m_bSaveAndValidate) {
    SetWindowText(*value);
    return;
  }
  if (!Validate(0)) pDX->Fail();
  GetWindowText(*value);
}

BOOL CTR_StringEditCtrl::Validate(int nFlags) {
  // The second check matters because the edit's own limit holds back typing only; SetWindowText
  // can put a longer text in the field.
  if (!m_nMaxChars || static_cast<UINT>(GetWindowTextLength()) <= m_nMaxChars) return TRUE;
  if (!(nFlags & kCheckQuietly)) {
    CString text;
    text.Format(L"Enter at most %u characters.", m_nMaxChars);
    ShowControlWarning(text);
  }
  return FALSE;
}
