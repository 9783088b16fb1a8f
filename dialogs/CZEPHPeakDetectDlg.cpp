/*
 * Edits the ZEPH fields of a peak detection record held by the dialog. OnInitDialog gives each
 * edit control its starting value and limits, and DoDataExchange moves the values directly between
 * the controls and that record. The advanced dialog and the defaults helpers are handed the same
 * record, so all of them share one set of parameters.
 */
#include "dialogs/CZEPHPeakDetectDlg.h"

#include "dialogs/PeakDetectionDialogs.h"
#include "platform/afx/DDX.h"
#include "platform/utility/CZEPHPeakDetectionDlg.h"
#include "platform/utility/PeakDetectionLimits.h"
#include "resources/DialogIds.h"

namespace L = PeakDetectionLimits;

IMPLEMENT_DYNAMIC(CZEPHPeakDetectDlg, CTR_Dialog)

BEGIN_MESSAGE_MAP(CZEPHPeakDetectDlg, CTR_Dialog)
  ON_BN_CLICKED(IDC_PEAK_ADVANCED, &CZEPHPeakDetectDlg::OnAdvanced)
  ON_BN_CLICKED(IDC_PEAK_CONSTRAIN, &CZEPHPeakDetectDlg::OnConstrain)
  ON_BN_CLICKED(IDC_PEAK_LOAD_DEFAULT, &CZEPHPeakDetectDlg::OnLoadDefaults)
  ON_BN_CLICKED(IDC_PEAK_SAVE_DEFAULT, &CZEPHPeakDetectDlg::OnSaveDefaults)
END_MESSAGE_MAP()

CZEPHPeakDetectDlg::CZEPHPeakDetectDlg(CWnd* parent) : CTR_Dialog(IDD_ZEPH_PEAK_DETECT, parent) {}

BOOL CZEPHPeakDetectDlg::OnInitDialog() {
  CTR_Dialog::OnInitDialog();
  // The limits come from PeakDetectionLimits, so a changed range belongs there and not in this
  // dialog.
  const PeakDetectionInfo& p = m_PeakDetection.m_Info;
  m_BaselineWindowEdit.Initialize(p.m_nZephBaselineWindow, L::kZephBaselineWindow.low, L::kZephBaselineWindow.high,
                                  3);
  m_AreaNoiseEdit.Initialize(p.m_nZephAreaNoiseFactor, L::kZephAreaNoiseFactor.low, L::kZephAreaNoiseFactor.high, 3);
  m_PeakNoiseEdit.Initialize(p.m_nZephPeakNoiseFactor, L::kZephPeakNoiseFactor.low, L::kZephPeakNoiseFactor.high, 4);
  m_ConstrainHeightEdit.Initialize(p.m_dZephConstrainPeakHeight, L::kConstrainPeakHeight.low,
                                   L::kConstrainPeakHeight.high, 5, 1);
  m_TailingFactorEdit.Initialize(p.m_dZephTailingFactor, L::kTailingFactor.low, L::kTailingFactor.high, 3, 1);
  return TRUE;
}

void CZEPHPeakDetectDlg::DoDataExchange(CDataExchange* pDX) {
  CTR_Dialog::DoDataExchange(pDX);
  PeakDetectionInfo& p = m_PeakDetection.m_Info;
  m_BaselineWindowEdit.DataExchange(pDX, IDC_ZEPH_BASELINE_WINDOW, &p.m_nZephBaselineWindow);
  m_AreaNoiseEdit.DataExchange(pDX, IDC_ZEPH_AREA_NOISE, &p.m_nZephAreaNoiseFactor);
  m_PeakNoiseEdit.DataExchange(pDX, IDC_ZEPH_PEAK_NOISE, &p.m_nZephPeakNoiseFactor);
  DDX_Check(pDX, IDC_PEAK_CONSTRAIN, p.m_bZephConstrainPeakWidth);
  m_ConstrainHeightEdit.DataExchange(pDX, IDC_PEAK_HEIGHT, &p.m_dZephConstrainPeakHeight);
  m_TailingFactorEdit.DataExchange(pDX, IDC_PEAK_TAILING, &p.m_dZephTailingFactor);
  DDX_Check(pDX, IDC_PEAK_APPLY_ALL, m_bApplyToAll);
  // Runs after the check box transfer so that the width controls follow the flag's new value.
  EnableConstrainedWidth(*this, p.m_bZephConstrainPeakWidth != 0);
}

// Passes the address of the dialog's own record, not a copy, so the advanced dialog works on the
// parameters shown here.
void CZEPHPeakDetectDlg::OnAdvanced() {
  CZEPHPeakDetectionDlg advanced(&m_PeakDetection, 0, nullptr, nullptr);
  advanced.DoModal();
}

// Reads the button itself because the record's flag changes only at the next data exchange, and
// the width controls must follow the click at once.
void CZEPHPeakDetectDlg::OnConstrain() {
  EnableConstrainedWidth(*this, IsDlgButtonChecked(IDC_PEAK_CONSTRAIN) != 0);
}

// Loading and saving defaults are the only handlers here that hand over m_Options.
void CZEPHPeakDetectDlg::OnLoadDefaults() { LoadPeakDetectionDefaults(*this, m_PeakDetection, m_Options); }

void CZEPHPeakDetectDlg::OnSaveDefaults() { SavePeakDetectionDefaults(*this, m_PeakDetection, m_Options); }
