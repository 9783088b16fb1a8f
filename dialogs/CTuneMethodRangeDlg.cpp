/*
 * Lets the user edit one segment number, with the edit control set up for 1 to m_nMaximum and
 * DoDataExchange moving the value to and from m_nValue.
 */
#include "dialogs/CTuneMethodRangeDlg.h"

#include "resources/DialogIds.h"

CTuneMethodRangeDlg::CTuneMethodRangeDlg(CWnd* pParentWnd) : CTR_Dialog(IDD_TUNE_METHOD_RANGE, pParentWnd) {
  EnableAutomation();
}

BOOL CTuneMethodRangeDlg::OnInitDialog() {
  CTR_Dialog::OnInitDialog();
  m_SegmentEdit.Initialize(m_nValue, 1, m_nMaximum, 2, 1, 0, 0);
  return TRUE;
}

void CTuneMethodRangeDlg::DoDataExchange(CDataExchange* pDX) {
  CTR_Dialog::DoDataExchange(pDX);
  m_SegmentEdit.DataExchange(pDX, IDC_TUNE_SEGMENT, &m_nValue);
}
