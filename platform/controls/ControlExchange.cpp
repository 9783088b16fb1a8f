/*
 * Wraps the DDX calls and the message box, so the controls need not include DDX.h or MessageBox.h
 * themselves.
 */
#include "platform/controls/ControlExchange.h"

#include "platform/afx/CWnd.h"
#include "platform/afx/DDX.h"
#include "platform/afx/MessageBox.h"

void BindForExchange(CDataExchange* pDX, UINT nID, CWnd& control) {
  DDX_Control(pDX, static_cast<int>(nID), control);
  pDX->PrepareEditCtrl(static_cast<int>(nID));
}

void ShowControlWarning(const CString& text) { AfxMessageBox(text, MB_ICONEXCLAMATION); }
