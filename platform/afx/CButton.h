// A button control: push button, check box, radio button or group box, as its
// style says.  The check state lives with the control window.
#pragma once

#include "platform/afx/CWnd.h"
#include "platform/win32/ControlStyles.h"

class CButton : public CWnd {
public:
  CButton() = default;

  BOOL Create(LPCTSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id);

  // BST_UNCHECKED, BST_CHECKED or BST_INDETERMINATE.
  int GetCheck() const;
  void SetCheck(int nCheck);
  UINT GetButtonStyle() const { return GetStyle() & BS_TYPEMASK; }
  void SetButtonStyle(UINT nStyle, BOOL bRedraw = TRUE);

  bool IsRadio() const;
  bool IsCheckBox() const;  // two- or three-state
  bool IsAuto() const;      // changes its own check when clicked
};
