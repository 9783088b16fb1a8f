/*
 * Exchanges the normalization mode and intensity range with the controls and hands both to the
 * preview report. Leaving the range field or clicking a mode goes through one handler, which
 * refreshes the preview if the range validates.
 */
#include "dialogs/CMassListNormDlg.h"

#include "dialogs/UpdateMassListPreview.h"
#include "lists/CmassListReport.h"
#include "platform/afx/DDX.h"
#include "resources/DialogIds.h"

IMPLEMENT_DYNCREATE(CMassListNormDlg, CTR_PropPage)

BEGIN_MESSAGE_MAP(CMassListNormDlg, CTR_PropPage)
  ON_EN_KILLFOCUS(IDC_ML_INTENSITY_RANGE, &CMassListNormDlg::OnRangeOrMode)
  ON_BN_CLICKED(IDC_ML_NORM_SUBSECTION, &CMassListNormDlg::OnRangeOrMode)
  ON_BN_CLICKED(IDC_ML_NORM_RANGE, &CMassListNormDlg::OnRangeOrMode)
  ON_BN_CLICKED(IDC_ML_NORM_SCAN, &CMassListNormDlg::OnRangeOrMode)
END_MESSAGE_MAP()

CMassListNormDlg::CMassListNormDlg() : CTR_PropPage(IDD_MASSLIST_NORM) { EnableAutomation(); }

BOOL CMassListNormDlg::OnInitDialog() {
  CTR_PropPage::OnInitDialog();
  m_RangeEdit.Initialize(m_IntensityRange, -200.0, 200.0, 15, 3, 1, 1, 0, 0, 1, 1, 0, 0);
  return TRUE;
}

void CMassListNormDlg::DoDataExchange(CDataExchange* pDX) {
  CTR_PropPage::DoDataExchange(pDX);
  DDX_Radio(pDX, IDC_ML_NORM_SUBSECTION, m_nNormMode);
  m_RangeEdit.DataExchange(pDX, IDC_ML_INTENSITY_RANGE, &m_IntensityRange);
  // The first pair is read below, so an empty range list must be kept out; the report then keeps
  // its previous normalization, mode included.
  if (m_pPreviewReport != nullptr && m_IntensityRange.m_Ranges.GetSize() > 0) {
    const VX_Pair<double>& range = m_IntensityRange.m_Ranges[0];
    m_pPreviewReport->SetNormalization(static_cast<CmassListReport::Normalize>(m_nNormMode), range.first,
                                       range.second);
  }
  SetMassListPreviewObject(*this, m_pPreviewReport);
}

void CMassListNormDlg::OnRangeOrMode() {
  // A range that fails validation leaves the preview as it was, even when a mode button was
  // clicked.
  if (m_RangeEdit.Validate(0)) UpdateMassListPreview(*this);
}
