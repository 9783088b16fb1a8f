/*
 * Supplies a page's default answers to its sheet: leaving the page takes the data from its
 * controls, and OK counts as accepted when the base OnOK was reached. The page's window is built
 * from its template as a child of the sheet.
 */
#include "platform/afx/CPropertyPage.h"

#include "platform/afx/CPropertySheet.h"

IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)

CPropertyPage::CPropertyPage(UINT nIDTemplate, UINT nIDCaption)
    : CDialog(nIDTemplate, nullptr), m_nIDCaption(nIDCaption) {}

BOOL CPropertyPage::OnSetActive() { return TRUE; }

BOOL CPropertyPage::OnKillActive() { return UpdateData(TRUE); }

void CPropertyPage::OnOK() { m_bAccepted = true; }

void CPropertyPage::OnCancel() {}

BOOL CPropertyPage::OnApply() {
  // Cleared first, so that an acceptance left from an earlier OK cannot count for this one.
  m_bAccepted = false;
  OnOK();
  return m_bAccepted;
}

void CPropertyPage::OnReset() { OnCancel(); }

CString CPropertyPage::GetTitle() const {
  CString title;
  if (m_nIDCaption && title.LoadString(m_nIDCaption)) return title;
  if (const DialogTemplate* t = GetTemplate()) return t->caption;
  return title;
}

BOOL CPropertyPage::CreatePage(CPropertySheet* sheet, CPoint topLeft) {
  if (!CreateFromTemplate(sheet, true, topLeft)) return FALSE;
  // Sent once the window exists; the answer is ignored, so initialisation cannot make the creation
  // fail.
  SendMessage(WM_INITDIALOG, 0, 0);
  return TRUE;
}
