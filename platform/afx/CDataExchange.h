// One data exchange between a dialog's members and its controls: the
// direction, the dialog, and the control last prepared, which takes the
// focus when a check fails.  Fail() stops the exchange (UpdateData answers
// FALSE); a control its code names but its template lacks is a fault.
#pragma once

#include "platform/afx/CString.h"
#include "platform/win32/wintypes.h"

class CWnd;

class CDataExchange {
public:
  CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate);

  BOOL m_bSaveAndValidate;  // TRUE: controls to members (and validate)
  CWnd* m_pDlgWnd;          // the dialog or page

  // The control with this id, remembered for the focus on failure; a fault
  // (and a stopped exchange) when the dialog has none.
  CWnd* PrepareCtrl(int nIDC);
  // The same for an edit control, whose text is selected on failure.
  CWnd* PrepareEditCtrl(int nIDC);
  // The prepared control as a T, or a fault naming `what` it should be.
  template <class T>
  T* PrepareCtrlAs(int nIDC, const char* what);

  // Puts the focus on the last prepared control and stops the exchange.
  [[noreturn]] void Fail();
  // Reports a fault in the dialog's code or template and stops the exchange.
  [[noreturn]] void Fault(const CString& what);

  int m_idLastControl = 0;
  BOOL m_bEditLastControl = FALSE;
};

template <class T>
T* CDataExchange::PrepareCtrlAs(int nIDC, const char* what) {
  T* control = dynamic_cast<T*>(PrepareCtrl(nIDC));
  if (!control) {
    CString text;
    text.Format(L"control %d is not %hs", nIDC, what);
    Fault(text);
  }
  return control;
}
