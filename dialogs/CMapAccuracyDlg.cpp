/*
 * Edits the band width in a number field that gets its limits, 0.001 and 50.0, when the dialog
 * starts and passes its value through DoDataExchange.
 */
#include "dialogs/CMapAccuracyDlg.h"

#include "resources/DialogIds.h"

IMPLEMENT_DYNCREATE(CMapAccuracyDlg, CTR_PropPage)

CMapAccuracyDlg::CMapAccuracyDlg() : CTR_PropPage(IDD_MAP_BAND_WIDTH) { EnableAutomation(); }

BOOL CMapAccuracyDlg::OnInitDialog() {
  CTR_PropPage::OnInitDialog();
  m_BandWidthEdit.Initialize(m_dBandWidth, 0.001, 50.0, 5, 4);
  if (CWnd* edit = GetDlgItem(IDC_MAP_BAND_WIDTH)) edit->EnableWindow(TRUE);
  return TRUE;
}

void CMapAccuracyDlg::DoDataExchange(CDataExchange* pDX) {
  m_BandWidthEdit.DataExchange(pDX, IDC_MAP_BAND_WIDTH, &m_dBandWidth);
}
