#include "dialogs/PeakPurityDlg.h"

#include "dialogs/EnableControls.h"
#include "platform/afx/DDX.h"
#include "resources/DialogIds.h"

IMPLEMENT_DYNAMIC(PeakPurityDlg, CTR_Dialog)

BEGIN_MESSAGE_MAP(PeakPurityDlg, CTR_Dialog)
  ON_BN_CLICKED(IDC_PURITY_ENABLE, &PeakPurityDlg::OnEnable)
  ON_BN_CLICKED(IDC_PURITY_LIMIT, &PeakPurityDlg::OnLimitScanWavelength)
END_MESSAGE_MAP()

PeakPurityDlg::PeakPurityDlg(CWnd* parent) : CTR_Dialog(IDD_PEAK_PURITY, parent) {}

BOOL PeakPurityDlg::OnInitDialog() {
  CTR_Dialog::OnInitDialog();
  m_WavelengthEdit.Initialize(m_WavelengthRange, m_WavelengthRange.m_Limits.first, m_WavelengthRange.m_Limits.second,
                              19, 2, 1, 1, 0, 0, 1, 1, 0, 0);
  m_CoverageEdit.Initialize(m_nPercentOfPeak, 1, 100, 4);
  m_ThresholdEdit.Initialize(m_dScanThreshold, 0.0, 100000.0, 8, 1);
  m_bEnableShown = m_bEnable;
  m_bLimitShown = m_bLimitScanWavelength;
  UpdateControls();
  return TRUE;
}

void PeakPurityDlg::DoDataExchange(CDataExchange* pDX) {
  CTR_Dialog::DoDataExchange(pDX);
  DDX_Check(pDX, IDC_PURITY_APPLY_ALL, m_bApplyToAllTraces);
  DDX_Check(pDX, IDC_PURITY_ENABLE, m_bEnable);
  DDX_Check(pDX, IDC_PURITY_LIMIT, m_bLimitScanWavelength);
  m_WavelengthEdit.DataExchange(pDX, IDC_PURITY_WAVELENGTHS, &m_WavelengthRange);
  m_CoverageEdit.DataExchange(pDX, IDC_PURITY_COVERAGE, &m_nPercentOfPeak);
  m_ThresholdEdit.DataExchange(pDX, IDC_PURITY_THRESHOLD, &m_dScanThreshold);
}

void PeakPurityDlg::UpdateControls() {
  const BOOL enabled = m_bEnableShown != 0;
  EnableControls(*this,
                 {IDC_PURITY_THRESHOLD_LABEL, IDC_PURITY_THRESHOLD, IDC_PURITY_COVERAGE_LABEL, IDC_PURITY_COVERAGE,
                  IDC_PURITY_LIMIT, IDC_PURITY_APPLY_ALL},
                 enabled);
  EnableControls(*this, {IDC_PURITY_WAVELENGTHS_LABEL, IDC_PURITY_WAVELENGTHS}, enabled && m_bLimitShown != 0);
}

void PeakPurityDlg::OnEnable() {
  m_bEnableShown = !m_bEnableShown;
  UpdateControls();
}

void PeakPurityDlg::OnLimitScanWavelength() {
  m_bLimitShown = !m_bLimitShown;
  UpdateControls();
}
