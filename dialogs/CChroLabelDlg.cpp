/*
 * Moves the label settings between the controls, the page's members and the preview report. A
 * click on a check box asks for a preview update at once, while the two number edits must first
 * pass validation when they lose focus. DoDataExchange then hands the complete set of settings to
 * the report, so a single change resends them all.
 */
#include "dialogs/CChroLabelDlg.h"

#include "charts/CchroReport.h"
#include "dialogs/UpdateChroPreview.h"
#include "platform/afx/DDX.h"
#include "resources/DialogIds.h"

IMPLEMENT_DYNCREATE(CChroLabelDlg, CTR_PropPage)

BEGIN_MESSAGE_MAP(CChroLabelDlg, CTR_PropPage)
  ON_BN_CLICKED(IDC_CHRO_LABEL_TIME, &CChroLabelDlg::OnCheck)
  ON_BN_CLICKED(IDC_CHRO_LABEL_SCAN, &CChroLabelDlg::OnCheck)
  ON_BN_CLICKED(IDC_CHRO_LABEL_BASE_PEAK, &CChroLabelDlg::OnCheck)
  ON_BN_CLICKED(IDC_CHRO_LABEL_NOISE, &CChroLabelDlg::OnCheck)
  ON_BN_CLICKED(IDC_CHRO_LABEL_FLAGS, &CChroLabelDlg::OnCheck)
  ON_BN_CLICKED(IDC_CHRO_LABEL_AREA, &CChroLabelDlg::OnCheck)
  ON_BN_CLICKED(IDC_CHRO_LABEL_HEIGHT, &CChroLabelDlg::OnCheck)
  ON_BN_CLICKED(IDC_CHRO_LABEL_NAME, &CChroLabelDlg::OnCheck)
  ON_BN_CLICKED(IDC_CHRO_LABEL_OFFSET, &CChroLabelDlg::OnCheck)
  ON_BN_CLICKED(IDC_CHRO_LABEL_ROTATED, &CChroLabelDlg::OnCheck)
  ON_BN_CLICKED(IDC_CHRO_LABEL_BOXED, &CChroLabelDlg::OnCheck)
  ON_EN_KILLFOCUS(IDC_CHRO_LABEL_SIZE, &CChroLabelDlg::OnKillFocusNumber)
  ON_EN_KILLFOCUS(IDC_CHRO_LABEL_THRESHOLD, &CChroLabelDlg::OnKillFocusNumber)
END_MESSAGE_MAP()

CChroLabelDlg::CChroLabelDlg() : CTR_PropPage(IDD_CHRO_LABELS) { EnableAutomation(); }

BOOL CChroLabelDlg::OnInitDialog() {
  CTR_PropPage::OnInitDialog();
  // The limits given here, 0.0 to 9.0 for the offset size and 0.0 to 100.0 for the threshold,
  // belong to the edits; DoDataExchange has no range check of its own for these two values.
  m_OffsetSizeEdit.Initialize(m_dOffsetSize, 0.0, 9.0, 3, 1, 0, 0);
  m_ThresholdEdit.Initialize(m_dThreshold, 0.0, 100.0, 5, 1, 0, 0);
  return TRUE;
}

void CChroLabelDlg::DoDataExchange(CDataExchange* pDX) {
  CTR_PropPage::DoDataExchange(pDX);
  DDX_Check(pDX, IDC_CHRO_LABEL_TIME, m_bRetentionTime);
  DDX_Check(pDX, IDC_CHRO_LABEL_SCAN, m_bScanNumber);
  DDX_Check(pDX, IDC_CHRO_LABEL_BASE_PEAK, m_bBasePeak);
  DDX_Check(pDX, IDC_CHRO_LABEL_NOISE, m_bSignalToNoise);
  DDX_Check(pDX, IDC_CHRO_LABEL_FLAGS, m_bFlags);
  DDX_Check(pDX, IDC_CHRO_LABEL_AREA, m_bArea);
  DDX_Check(pDX, IDC_CHRO_LABEL_HEIGHT, m_bHeight);
  DDX_Check(pDX, IDC_CHRO_LABEL_NAME, m_bComponentName);
  DDX_Check(pDX, IDC_CHRO_LABEL_OFFSET, m_bOffset);
  DDX_Check(pDX, IDC_CHRO_LABEL_ROTATED, m_bRotated);
  DDX_Check(pDX, IDC_CHRO_LABEL_BOXED, m_bBoxed);
  DDX_Text(pDX, IDC_CHRO_LABEL_DECIMALS, m_nRetentionTimeDecimals);
  // Must directly follow the DDX_Text of the same control, so that a failure points at that edit.
  // When saving, a value such as 6 aborts the exchange here: the check boxes above are already
  // read, but the numbers below and the report keep their former values.
  DDV_MinMaxInt(pDX, m_nRetentionTimeDecimals, 1, 5);
  if (CWnd* name = GetDlgItem(IDC_CHRO_LABEL_NAME)) name->EnableWindow(m_bComponentNameAvailable);
  m_OffsetSizeEdit.DataExchange(pDX, IDC_CHRO_LABEL_SIZE, &m_dOffsetSize);
  m_ThresholdEdit.DataExchange(pDX, IDC_CHRO_LABEL_THRESHOLD, &m_dThreshold);
  if (m_pPreviewReport != nullptr) {
    // Most of these arguments are plain integers, so two swapped ones would still compile; their
    // order differs from the order of the members in the class.
    m_pPreviewReport->SetLabelling(m_bRetentionTime, m_nRetentionTimeDecimals, m_bScanNumber, m_bBasePeak, m_bRotated,
                                   m_bBoxed, m_bOffset, m_dOffsetSize, m_bFlags, m_dThreshold, m_bComponentName);
    m_pPreviewReport->SetDetectedPeakLabelling(m_bArea, m_bSignalToNoise, m_bHeight);
  }
  SetChroPreviewObject(*this, m_pPreviewReport);
  // Uses the m_bOffset exchanged above, so the size edit follows the check box as soon as it is
  // clicked.
  if (CWnd* size = GetDlgItem(IDC_CHRO_LABEL_SIZE)) size->EnableWindow(m_bOffset != 0);
}

void CChroLabelDlg::OnCheck() { UpdateChroPreview(*this); }

// Both edits are validated before the results are combined, so a bad size does not keep the
// threshold from being checked. The preview stays as it is unless both pass.
void CChroLabelDlg::OnKillFocusNumber() {
  const BOOL sizeValid = m_OffsetSizeEdit.Validate(0);
  const BOOL thresholdValid = m_ThresholdEdit.Validate(0);
  if (sizeValid && thresholdValid) UpdateChroPreview(*this);
}
