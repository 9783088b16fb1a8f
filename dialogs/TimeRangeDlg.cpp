#include "dialogs/TimeRangeDlg.h"

TimeRangeDlg::TimeRangeDlg(UINT nIDTemplate, UINT nIDRangeEdit, CWnd* pParentWnd)
    : CTR_Dialog(nIDTemplate, pParentWnd), m_Range(0.0, 0.0), m_nIDRangeEdit(nIDRangeEdit) {
  EnableAutomation();
}

BOOL TimeRangeDlg::OnInitDialog() {
  CTR_Dialog::OnInitDialog();
  m_RangeEdit.Initialize(m_Range, m_Range.m_Limits.first, m_Range.m_Limits.second, 13, 2, 1, 1, 0, 0, 1, 1, 0, 0);
  return TRUE;
}

void TimeRangeDlg::DoDataExchange(CDataExchange* pDX) {
  CTR_Dialog::DoDataExchange(pDX);
  m_RangeEdit.DataExchange(pDX, m_nIDRangeEdit, &m_Range);
}
