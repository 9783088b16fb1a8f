// A button control: push button, check box, radio button or group box, as its
// style says.  Check boxes and radio buttons keep their check state here.
#pragma once

#include "platform/afx/CWnd.h"
#include "platform/win32/ControlStyles.h"

class CButton : public CWnd {
public:
  CButton() = default;

  BOOL Create(LPCTSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id);

  // BST_UNCHECKED, BST_CHECKED or BST_INDETERMINATE.
  int GetCheck() const { return m_nCheck; }
  void SetCheck(int nCheck);
  UINT GetButtonStyle() const { return GetStyle() & BS_TYPEMASK; }
  void SetButtonStyle(UINT nStyle, BOOL bRedraw = TRUE);

  bool IsRadio() const;
  bool IsCheckBox() const;  // two- or three-state
  bool IsAuto() const;      // toggles itself when clicked

  // Takes over the check state of the control this object replaces.
  void TakeControlState(const CButton& from) { m_nCheck = from.m_nCheck; }

private:
  int m_nCheck = BST_UNCHECKED;
};
