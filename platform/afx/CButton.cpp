/*
 * Reads and changes a button's check state, which is kept in the control's own record and found
 * through the window handle, and sorts buttons by the type bits of their style.
 */
#include "platform/afx/CButton.h"

#include "platform/afx/ControlClasses.h"

BOOL CButton::Create(LPCTSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  ControlClasses::Register();
  return CWnd::Create(L"Button", caption, style, rect, parent, id);
}

int CButton::GetCheck() const {
  const auto* state = ControlClasses::ButtonOf(m_hWnd);
  // Without a control window the button reads as unchecked.
  return state ? state->check : BST_UNCHECKED;
}

void CButton::SetCheck(int nCheck) {
  auto* state = ControlClasses::ButtonOf(m_hWnd);
  // Setting the current value again causes no repaint.
  if (!state || state->check == nCheck) return;
  state->check = nCheck;
  Invalidate(FALSE);
}

void CButton::SetButtonStyle(UINT nStyle, BOOL bRedraw) {
  // Clears the old type bits and sets the new ones; other bits in nStyle are masked out.
  ModifyStyle(BS_TYPEMASK, nStyle & BS_TYPEMASK);
  if (bRedraw) Invalidate();
}

bool CButton::IsRadio() const {
  // Types are numbers, not flags: BS_AUTOCHECKBOX (3) contains the bits of BS_CHECKBOX (2), so
  // they are compared whole.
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
