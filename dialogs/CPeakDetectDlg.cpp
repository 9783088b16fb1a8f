/*
 * Binds the detection edits and check boxes to m_PeakDetection.m_Info through DoDataExchange,
 * which also greys the dependent controls from the values just exchanged. OnInitDialog gives the
 * number edits their start values and limits. The two check-box handlers repeat the greying
 * between exchanges, while the advanced dialog and the defaults helpers work directly on
 * m_PeakDetection and m_Options.
 */
#include "dialogs/CPeakDetectDlg.h"

#include "dialogs/PeakDetectionDialogs.h"
#include "platform/afx/DDX.h"
#include "platform/rawfile/RunHeader.h"
#include "platform/utility/CChromAdvanced.h"
#include "platform/utility/PeakDetectionLimits.h"
#include "resources/DialogIds.h"

namespace L = PeakDetectionLimits;

IMPLEMENT_DYNAMIC(CPeakDetectDlg, CTR_Dialog)

BEGIN_MESSAGE_MAP(CPeakDetectDlg, CTR_Dialog)
  ON_BN_CLICKED(IDC_PEAK_ADVANCED, &CPeakDetectDlg::OnAdvanced)
  ON_BN_CLICKED(IDC_PEAK_VALLEY, &CPeakDetectDlg::OnValleyDetect)
  ON_BN_CLICKED(IDC_PEAK_CONSTRAIN, &CPeakDetectDlg::OnConstrain)
  ON_BN_CLICKED(IDC_PEAK_LOAD_DEFAULT, &CPeakDetectDlg::OnLoadDefaults)
  ON_BN_CLICKED(IDC_PEAK_SAVE_DEFAULT, &CPeakDetectDlg::OnSaveDefaults)
END_MESSAGE_MAP()

CPeakDetectDlg::CPeakDetectDlg(CWnd* parent) : CTR_Dialog(IDD_PEAK_DETECT, parent) {}

BOOL CPeakDetectDlg::OnInitDialog() {
  CTR_Dialog::OnInitDialog();
  const PeakDetectionInfo& p = m_PeakDetection.m_Info;
  // The ranges come from PeakDetectionLimits, so a changed limit belongs there and not in this
  // dialog.
  m_PercentOfHighestEdit.Initialize(p.m_dPercentOfHighestPeak, L::kPercentOfHighestPeak.low,
                                    L::kPercentOfHighestPeak.high, 5, 1);
  m_MinimumHeightEdit.Initialize(p.m_dMinimumPeakHeightSN, L::kMinimumPeakHeightSN.low, L::kMinimumPeakHeightSN.high,
                                 5, 1);
  m_EdgeThresholdEdit.Initialize(p.m_dEdgeSN, L::kEdgeSN.low, L::kEdgeSN.high, 5, 1);
  m_ExpectedWidthEdit.Initialize(p.m_dExpectedWidth, L::kExpectedWidth.low, L::kExpectedWidth.high, 5, 1);
  m_ConstrainHeightEdit.Initialize(p.m_dConstrainPeakHeight, L::kConstrainPeakHeight.low,
                                   L::kConstrainPeakHeight.high, 5, 1);
  m_TailingFactorEdit.Initialize(p.m_dTailingFactor, L::kTailingFactor.low, L::kTailingFactor.high, 3, 1);
  return TRUE;
}

void CPeakDetectDlg::DoDataExchange(CDataExchange* pDX) {
  CTR_Dialog::DoDataExchange(pDX);
  // A reference, not a copy: a saving exchange writes straight into the dialog's own record, which
  // is why the dialog holds its own CPeakDetection.
  PeakDetectionInfo& p = m_PeakDetection.m_Info;
  m_PercentOfHighestEdit.DataExchange(pDX, IDC_PEAK_PERCENT, &p.m_dPercentOfHighestPeak);
  m_MinimumHeightEdit.DataExchange(pDX, IDC_PEAK_MIN_HEIGHT, &p.m_dMinimumPeakHeightSN);
  m_EdgeThresholdEdit.DataExchange(pDX, IDC_PEAK_EDGE_THRESHOLD, &p.m_dEdgeSN);
  m_ExpectedWidthEdit.DataExchange(pDX, IDC_PEAK_WIDTH, &p.m_dExpectedWidth);
  DDX_Check(pDX, IDC_PEAK_VALLEY, p.m_bValleyDetection);
  DDX_Check(pDX, IDC_PEAK_CONSTRAIN, p.m_bConstrainPeakWidth);
  m_ConstrainHeightEdit.DataExchange(pDX, IDC_PEAK_HEIGHT, &p.m_dConstrainPeakHeight);
  m_TailingFactorEdit.DataExchange(pDX, IDC_PEAK_TAILING, &p.m_dTailingFactor);
  DDX_Check(pDX, IDC_PEAK_APPLY_ALL, m_bApplyToAll);
  // Runs after the check boxes are exchanged, so the enabled state matches the flags when the
  // dialog opens as well as after a save.
  EnableConstrainedWidth(*this, p.m_bConstrainPeakWidth != 0);
  EnableValleyControls(p.m_bValleyDetection != 0);
}

// Label and edit are switched together, so the caption greys with its field.
void CPeakDetectDlg::EnableValleyControls(BOOL enable) {
  EnableDlgItems(*this, IDC_PEAK_WIDTH_LABEL, IDC_PEAK_WIDTH_LABEL, enable);
  EnableDlgItems(*this, IDC_PEAK_WIDTH, IDC_PEAK_WIDTH, enable);
}

void CPeakDetectDlg::OnAdvanced() {
  // No file is involved here, so the advanced dialog gets a zeroed run header whose end time alone
  // is set, to 10.0.
  runheader run{};
  run.endTime = 10.0;
  // Passing pointers to the members lets the advanced dialog work on the same record and options
  // that the defaults buttons use.
  CChromAdvanced advanced(&m_PeakDetection, &m_Options, run, nullptr);
  advanced.DoModal();
}

// Asks the button itself, because a click does not update m_bValleyDetection; that happens at the
// next saving exchange.
void CPeakDetectDlg::OnValleyDetect() { EnableValleyControls(IsDlgButtonChecked(IDC_PEAK_VALLEY) != 0); }

void CPeakDetectDlg::OnConstrain() {
  EnableConstrainedWidth(*this, IsDlgButtonChecked(IDC_PEAK_CONSTRAIN) != 0);
}

void CPeakDetectDlg::OnLoadDefaults() { LoadPeakDetectionDefaults(*this, m_PeakDetection, m_Options); }

void CPeakDetectDlg::OnSaveDefaults() { SavePeakDetectionDefaults(*this, m_PeakDetection, m_Options); }
