/*
 * Moves the annotation's text and placement between the members and the controls, with the text
 * going through its own edit control, which is given its length limit when the dialog starts.
 */
#include "dialogs/CAnnotDlg.h"

#include "platform/afx/DDX.h"
#include "resources/DialogIds.h"

IMPLEMENT_DYNAMIC(CAnnotDlg, CTR_Dialog)

CAnnotDlg::CAnnotDlg(CWnd* parent) : CTR_Dialog(IDD_ADD_TEXT, parent) {}

BOOL CAnnotDlg::OnInitDialog() {
  CTR_Dialog::OnInitDialog();
  m_TextCtrl.Initialize(m_strText, kMaxTextLength, 0, 0);
  return TRUE;
}

void CAnnotDlg::DoDataExchange(CDataExchange* pDX) {
  CTR_Dialog::DoDataExchange(pDX);
  DDX_Check(pDX, IDC_ANNOT_BOXED, m_bBoxed);
  // DDX_Radio takes the first button of a group and counts the index from there, so the button
  // order in the resource fixes the meaning of the values.
  DDX_Radio(pDX, IDC_ANNOT_X_LEFT, m_nXAnchor);
  DDX_Radio(pDX, IDC_ANNOT_HEIGHT_GRAPH, m_nHeightMode);
  DDX_Radio(pDX, IDC_ANNOT_ALIGN_LEFT, m_nLineAlign);
  DDX_Check(pDX, IDC_ANNOT_ROTATED, m_bRotated);
  DDX_Check(pDX, IDC_ANNOT_POINTER, m_bPointer);
  m_TextCtrl.DataExchange(pDX, IDC_ANNOT_TEXT, &m_strText);
}
