/*
 * Exchanges the normalization mode, the method and the intensity range with the controls and
 * forwards them to the preview report. The handlers validate the range text first, and invalid
 * text stops the preview update. The method also decides whether the range edit accepts input,
 * both at start-up and after each click.
 */
#include "dialogs/CChroNormDlg.h"

#include "charts/CchroReport.h"
#include "dialogs/UpdateChroPreview.h"
#include "platform/afx/DDX.h"
#include "resources/DialogIds.h"

IMPLEMENT_DYNCREATE(CChroNormDlg, CTR_PropPage)

BEGIN_MESSAGE_MAP(CChroNormDlg, CTR_PropPage)
  ON_BN_CLICKED(IDC_NORM_AUTO, &CChroNormDlg::OnMethod)
  ON_BN_CLICKED(IDC_NORM_INTENSITY, &CChroNormDlg::OnMethod)
  ON_EN_KILLFOCUS(IDC_NORM_RANGE, &CChroNormDlg::OnRangeOrMode)
  ON_BN_CLICKED(IDC_CHRO_NORM_SUBSECTION, &CChroNormDlg::OnRangeOrMode)
  ON_BN_CLICKED(IDC_CHRO_NORM_TIME_RANGE, &CChroNormDlg::OnRangeOrMode)
  ON_BN_CLICKED(IDC_CHRO_NORM_ALL_TIMES, &CChroNormDlg::OnRangeOrMode)
END_MESSAGE_MAP()

CChroNormDlg::CChroNormDlg() : CTR_PropPage(IDD_CHRO_NORM) { EnableAutomation(); }

BOOL CChroNormDlg::OnInitDialog() {
  CTR_PropPage::OnInitDialog();
  // Method 0 is auto range, where the typed range has no use; any other value leaves the edit
  // enabled.
  if (m_nNormMethod == 0)
    if (CWnd* range = GetDlgItem(IDC_NORM_RANGE)) range->EnableWindow(FALSE);
  m_RangeEdit.Initialize(m_IntensityRange, -200.0, 200.0, 15, 3, 1, 1, 0, 0, 1, 1, 0, 0);
  return TRUE;
}

void CChroNormDlg::DoDataExchange(CDataExchange* pDX) {
  CTR_PropPage::DoDataExchange(pDX);
  // Each radio group is exchanged as a zero-based position counted from the button named here,
  // with -1 for no selection.
  DDX_Radio(pDX, IDC_NORM_AUTO, m_nNormMethod);
  DDX_Radio(pDX, IDC_CHRO_NORM_SUBSECTION, m_nNormMode);
  m_RangeEdit.DataExchange(pDX, IDC_NORM_RANGE, &m_IntensityRange);
  // The size check guards the access to element 0. With an empty list the report keeps its
  // previous normalization.
  if (m_pPreviewReport != nullptr && m_IntensityRange.m_Ranges.GetSize() > 0) {
    const VX_Pair<double>& range = m_IntensityRange.m_Ranges[0];
    m_pPreviewReport->SetNormalization(static_cast<CchroReport::NormMode>(m_nNormMode), range.first, range.second,
                                       m_nNormMethod == 0 ? 1 : 0);
  }
  SetChroPreviewObject(*this, m_pPreviewReport);
}

// The button is read directly because m_nNormMethod still holds the old choice until the next
// exchange. Invalid text returns before the edit's enabled state is touched.
void CChroNormDlg::OnMethod() {
  if (!m_RangeEdit.Validate(0)) return;
  if (CWnd* range = GetDlgItem(IDC_NORM_RANGE)) range->EnableWindow(!IsDlgButtonChecked(IDC_NORM_AUTO));
  UpdateChroPreview(*this);
}

void CChroNormDlg::OnRangeOrMode() {
  if (m_RangeEdit.Validate(0)) UpdateChroPreview(*this);
}
