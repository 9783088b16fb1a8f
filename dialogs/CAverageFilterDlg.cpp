/*
 * Offers the caller's filter texts in a combo box and exchanges the chosen one with m_Filter.
 */
#include "dialogs/CAverageFilterDlg.h"

#include "resources/DialogIds.h"

IMPLEMENT_DYNAMIC(CAverageFilterDlg, CTR_Dialog)

CAverageFilterDlg::CAverageFilterDlg(CWnd* parent) : CTR_Dialog(IDD_AVERAGE_FILTER, parent) {}

BOOL CAverageFilterDlg::OnInitDialog() {
  CTR_Dialog::OnInitDialog();
  m_FilterCtrl.Initialize(m_FilterTexts, 50, 2, 0, 0);
  // Starts on the first text, the same one from which the caller presets m_Filter.
  m_FilterCtrl.SetCurSel(0);
  return TRUE;
}

void CAverageFilterDlg::DoDataExchange(CDataExchange* pDX) {
  CTR_Dialog::DoDataExchange(pDX);
  m_FilterCtrl.DataExchange(pDX, IDC_AVERAGE_FILTER, &m_Filter);
}
