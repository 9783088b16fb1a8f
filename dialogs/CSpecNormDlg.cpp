/*
 * Moves the normalization choices between the page's controls and its members and hands them to
 * the preview report in the same data exchange. Clicks and a lost focus in the range edit go
 * through two handlers, which check the range first and ask for a preview update only when it
 * passes. The range edit is usable only while the intensity range method is selected.
 */
#include "dialogs/CSpecNormDlg.h"

#include "charts/CspecReport.h"
#include "dialogs/EnableControls.h"
#include "dialogs/UpdateSpecPreview.h"
#include "platform/afx/DDX.h"
#include "resources/DialogIds.h"

IMPLEMENT_DYNCREATE(CSpecNormDlg, CTR_PropPage)

BEGIN_MESSAGE_MAP(CSpecNormDlg, CTR_PropPage)
  ON_BN_CLICKED(IDC_NORM_AUTO, &CSpecNormDlg::OnMethod)
  ON_BN_CLICKED(IDC_NORM_INTENSITY, &CSpecNormDlg::OnMethod)
  ON_EN_KILLFOCUS(IDC_SPEC_NORM_RANGE, &CSpecNormDlg::OnRangeOrMode)
  ON_BN_CLICKED(IDC_SPEC_NORM_SUBSECTION, &CSpecNormDlg::OnRangeOrMode)
  ON_BN_CLICKED(IDC_SPEC_NORM_RANGE_PEAK, &CSpecNormDlg::OnRangeOrMode)
  ON_BN_CLICKED(IDC_SPEC_NORM_SCAN, &CSpecNormDlg::OnRangeOrMode)
  ON_BN_CLICKED(IDC_SPEC_NORM_INDIVIDUALLY, &CSpecNormDlg::OnRangeOrMode)
  ON_BN_CLICKED(IDC_SPEC_NORM_ALL_SAME, &CSpecNormDlg::OnRangeOrMode)
END_MESSAGE_MAP()

CSpecNormDlg::CSpecNormDlg() : CTR_PropPage(IDD_SPEC_NORM) { EnableAutomation(); }

BOOL CSpecNormDlg::OnInitDialog() {
  CTR_PropPage::OnInitDialog();
  // Covers only the opening state; after that OnMethod switches the edit with the radio buttons.
  if (m_nMethod == 0)
    if (CWnd* range = GetDlgItem(IDC_SPEC_NORM_RANGE)) range->EnableWindow(FALSE);
  m_RangeEdit.Initialize(m_IntensityRange, -200.0, 200.0, 15, 3, 1, 1, 0, 0, 1, 1, 0, 0);
  return TRUE;
}

void CSpecNormDlg::DoDataExchange(CDataExchange* pDX) {
  CTR_PropPage::DoDataExchange(pDX);
  DDX_Radio(pDX, IDC_NORM_AUTO, m_nMethod);
  DDX_Radio(pDX, IDC_SPEC_NORM_SUBSECTION, m_nNormalizeTo);
  DDX_Radio(pDX, IDC_SPEC_NORM_INDIVIDUALLY, m_nMultipleScans);
  m_RangeEdit.DataExchange(pDX, IDC_SPEC_NORM_RANGE, &m_IntensityRange);
  // An empty list has no first pair to read, so the report then keeps the normalization it has.
  if (m_pPreviewReport != nullptr && m_IntensityRange.m_Ranges.GetSize() > 0) {
    const VX_Pair<double>& range = m_IntensityRange.m_Ranges[0];
    // The last argument is the auto-range flag, the inverse of the member: m_nMethod 0 passes 1,
    // m_nMethod 1 passes 0.
    m_pPreviewReport->SetNormalization(static_cast<CspecReport::NormMode>(m_nNormalizeTo), m_nMultipleScans,
                                       range.first, range.second, m_nMethod == 0 ? 1 : 0);
  }
  SetSpecPreviewObject(*this, m_pPreviewReport);
  EnableControls(*this, {IDC_SPEC_NORM_INDIVIDUALLY, IDC_SPEC_NORM_ALL_SAME}, m_nNormalizeTo != 0);
}

void CSpecNormDlg::OnMethod() {
  if (!m_RangeEdit.Validate(0)) return;
  // Reads the button itself, because m_nMethod keeps the previous choice until the next data
  // exchange.
  if (CWnd* range = GetDlgItem(IDC_SPEC_NORM_RANGE)) range->EnableWindow(IsDlgButtonChecked(IDC_NORM_INTENSITY));
  UpdateSpecPreview(*this);
}

void CSpecNormDlg::OnRangeOrMode() {
  if (m_RangeEdit.Validate(0)) UpdateSpecPreview(*this);
}
