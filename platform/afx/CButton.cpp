#include "platform/afx/CButton.h"

BOOL CButton::Create(LPCTSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(L"Button", caption, style, rect, parent, id);
}

void CButton::SetCheck(int nCheck) {
  if (m_nCheck == nCheck) return;
  m_nCheck = nCheck;
  Invalidate(FALSE);
}

void CButton::SetButtonStyle(UINT nStyle, BOOL bRedraw) {
  ModifyStyle(BS_TYPEMASK, nStyle & BS_TYPEMASK);
  if (bRedraw) Invalidate();
}

bool CButton::IsRadio() const {
  const UINT s = GetButtonStyle();
  return s == BS_RADIOBUTTON || s == BS_AUTORADIOBUTTON;
}

bool CButton::IsCheckBox() const {
  const UINT s = GetButtonStyle();
  return s == BS_CHECKBOX || s == BS_AUTOCHECKBOX || s == BS_3STATE || s == BS_AUTO3STATE;
}

bool CButton::IsAuto() const {
  const UINT s = GetButtonStyle();
  return s == BS_AUTOCHECKBOX || s == BS_AUTO3STATE || s == BS_AUTORADIOBUTTON;
}
