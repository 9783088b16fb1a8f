/*
 * Edits peak-detection and peak-selection settings in a dialog that works on its own copies,
 * m_Info and m_Selection. The constructor fills the copies from the caller's objects, OnInitDialog
 * gives the edit fields their starting values and limits, and DoDataExchange moves values between
 * controls and copies. The caller's objects are written in OnOK, once the whole exchange has
 * succeeded.
 */
#include "platform/utility/CChromAdvanced.h"

#include "platform/afx/DDX.h"
#include "platform/utility/PeakDetectionLimits.h"
#include "resources/DialogIds.h"

namespace L = PeakDetectionLimits;

IMPLEMENT_DYNAMIC(CChromAdvanced, CTR_Dialog)

CChromAdvanced::CChromAdvanced(CPeakDetection* detection, COptions* options, runheader run, CWnd* parent)
    : CTR_Dialog(IDD_CHROM_ADVANCED, parent),
      m_pPeakDetection(detection),
      m_pOptions(options),
      m_RunHeader(run),
      m_Info(detection ? detection->m_Info : PeakDetectionInfo{}),
      m_Selection(options ? options->m_Options : _options{}) {}

BOOL CChromAdvanced::OnInitDialog() {
  CTR_Dialog::OnInitDialog();
  // A field set up here also needs its line in DoDataExchange with the same member, or what the
  // user types does not reach the copy.
  m_BaselinePointsEdit.Initialize(m_Info.m_nBaselinePoints, L::kBaselinePoints.low, L::kBaselinePoints.high, 2);
  m_MinimumPointsEdit.Initialize(m_Info.m_nMinimumPointsInPeak, L::kMinimumPointsInPeak.low,
                                 L::kMinimumPointsInPeak.high, 2);
  m_NoiseRejectionEdit.Initialize(m_Info.m_dNoiseRejectionFactor, L::kNoiseRejectionFactor.low,
                                  L::kNoiseRejectionFactor.high, 5, 1);
  m_ValleySNEdit.Initialize(m_Info.m_dValleySN, L::kValleySN.low, L::kValleySN.high, 5, 1);
  m_MinimumWidthEdit.Initialize(m_Info.m_dMinimumPeakWidth, L::kMinimumPeakWidth.low, L::kMinimumPeakWidth.high, 5,
                                1);
  m_EdgeFlatnessEdit.Initialize(m_Info.m_dEdgeFlatness, L::kEdgeFlatness.low, L::kEdgeFlatness.high, 5, 3);
  m_MaxPeaksEdit.Initialize(m_Selection.m_nMaxPeakCount, L::kMaxPeakCount.low, L::kMaxPeakCount.high, 4);
  m_AreaThresholdEdit.Initialize(m_Selection.m_dAreaThreshold, L::kAreaThreshold.low, L::kAreaThreshold.high, 5, 2);
  m_MinimumSNEdit.Initialize(m_Selection.m_dMinimumSignalToNoise, L::kMinimumSignalToNoise.low,
                             L::kMinimumSignalToNoise.high, 5, 1);
  return TRUE;
}

void CChromAdvanced::DoDataExchange(CDataExchange* pDX) {
  // One function serves both directions: UpdateData(TRUE) in OnOK reads the controls into the
  // copies, and UpdateData(FALSE) would fill the controls from them.
  CTR_Dialog::DoDataExchange(pDX);
  m_BaselinePointsEdit.DataExchange(pDX, IDC_ADV_BASELINE_POINTS, &m_Info.m_nBaselinePoints);
  m_MinimumPointsEdit.DataExchange(pDX, IDC_ADV_MIN_POINTS, &m_Info.m_nMinimumPointsInPeak);
  m_NoiseRejectionEdit.DataExchange(pDX, IDC_ADV_NOISE_REJECTION, &m_Info.m_dNoiseRejectionFactor);
  m_ValleySNEdit.DataExchange(pDX, IDC_ADV_VALLEY_SN, &m_Info.m_dValleySN);
  m_MinimumWidthEdit.DataExchange(pDX, IDC_ADV_MIN_WIDTH, &m_Info.m_dMinimumPeakWidth);
  m_EdgeFlatnessEdit.DataExchange(pDX, IDC_ADV_EDGE_FLATNESS, &m_Info.m_dEdgeFlatness);
  // A check box has no limits to enforce, so it is exchanged directly and has no Initialize call.
  DDX_Check(pDX, IDC_ADV_NOISE_RMS, m_Info.m_bNoiseIsRMS);
  m_MaxPeaksEdit.DataExchange(pDX, IDC_ADV_MAX_PEAKS, &m_Selection.m_nMaxPeakCount);
  m_AreaThresholdEdit.DataExchange(pDX, IDC_ADV_AREA_THRESHOLD, &m_Selection.m_dAreaThreshold);
  m_MinimumSNEdit.DataExchange(pDX, IDC_ADV_MIN_SN, &m_Selection.m_dMinimumSignalToNoise);
}

void CChromAdvanced::OnOK() {
  // A failed validation returns here with the dialog still open and the caller's objects
  // untouched, though fields exchanged before the failing one may already have changed the copies.
  if (!UpdateData(TRUE)) return;
  // Either pointer may be null; that half of the dialog then started from default-constructed
  // settings, and its edits are dropped.
  if (m_pPeakDetection != nullptr) m_pPeakDetection->m_Info = m_Info;
  if (m_pOptions != nullptr) m_pOptions->m_Options = m_Selection;
  // The dialog is ended directly because the stock MFC OnOK would run the data exchange a second
  // time.
  EndDialog(IDOK);
}
