/*
 * Finds the controls for a dialog's data exchange and ends the exchange by throwing when one is
 * missing or a check fails. Each successful lookup records its id, which Fail uses to place the
 * focus, so a control must be prepared before its value is checked. CDialog::UpdateData catches
 * the exception and answers FALSE.
 */
#include "platform/afx/CDataExchange.h"

#include "platform/afx/CDialog.h"
#include "platform/afx/CEdit.h"
#include "platform/afx/CModalDriver.h"
#include "platform/afx/CUserException.h"
#include "platform/afx/CWnd.h"

CDataExchange::CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}

CWnd* CDataExchange::PrepareCtrl(int nIDC) {
  CWnd* control = m_pDlgWnd ? m_pDlgWnd->GetDlgItem(nIDC) : nullptr;
  if (!control) {
    CString text;
    text.Format(L"the dialog has no control %d", nIDC);
    Fault(text);
  }
  m_idLastControl = nIDC;
  // Cleared on each lookup so that an earlier edit control's flag does not carry over;
  // PrepareEditCtrl sets it only after this returns.
  m_bEditLastControl = FALSE;
  return control;
}

CWnd* CDataExchange::PrepareEditCtrl(int nIDC) {
  CWnd* control = PrepareCtrl(nIDC);
  m_bEditLastControl = TRUE;
  return control;
}

void CDataExchange::Fail() {
  if (m_pDlgWnd && m_idLastControl) {
    if (CWnd* control = m_pDlgWnd->GetDlgItem(m_idLastControl)) {
      control->SetFocus();
      if (m_bEditLastControl)
        if (auto* edit = dynamic_cast<CEdit*>(control)) edit->SetSel(0, -1);
    }
  }
  throw CUserException();
}

void CDataExchange::Fault(const CString& what) {
  const auto* dialog = dynamic_cast<const CDialog*>(m_pDlgWnd);
  AfxDialogFault((dialog ? dialog->Describe() : CString(L"a window")) + L": " + what);
  throw CUserException();
}
