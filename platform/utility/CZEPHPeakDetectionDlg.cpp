/*
 * Lets the user edit a private copy of the detection parameters, taken at construction from the
 * caller's object, or from default values when that pointer is null. OnInitDialog gives the edits
 * their values and limits, DoDataExchange moves values between the controls and the copy, and OnOK
 * hands the copy back.
 */
#include "platform/utility/CZEPHPeakDetectionDlg.h"

#include "platform/afx/DDX.h"
#include "platform/utility/PeakDetectionLimits.h"
#include "resources/DialogIds.h"

namespace L = PeakDetectionLimits;

IMPLEMENT_DYNAMIC(CZEPHPeakDetectionDlg, CTR_Dialog)

CZEPHPeakDetectionDlg::CZEPHPeakDetectionDlg(CPeakDetection* detection, int, CComponentIO*, CWnd* parent)
    : CTR_Dialog(IDD_ZEPH_ADVANCED, parent),
      m_pPeakDetection(detection),
      m_Info(detection ? detection->m_Info : PeakDetectionInfo{}) {}

BOOL CZEPHPeakDetectionDlg::OnInitDialog() {
  CTR_Dialog::OnInitDialog();
  // The limits come from the table that the saved defaults are checked against, so a value within
  // them is accepted again when it is read back.
  m_MinimumWidthEdit.Initialize(m_Info.m_nZephMinimumPeakWidth, L::kZephMinimumPeakWidth.low,
                                L::kZephMinimumPeakWidth.high, 3);
  m_MultipletEdit.Initialize(m_Info.m_nZephMultipletResolution, L::kZephMultipletResolution.low,
                             L::kZephMultipletResolution.high, 3);
  m_TailExtensionEdit.Initialize(m_Info.m_nZephAreaTailExtension, L::kZephAreaTailExtension.low,
                                 L::kZephAreaTailExtension.high, 3);
  m_SmoothingEdit.Initialize(m_Info.m_nZephSmoothingPoints, L::kZephSmoothingPoints.low,
                             L::kZephSmoothingPoints.high, 2);
  return TRUE;
}

void CZEPHPeakDetectionDlg::DoDataExchange(CDataExchange* pDX) {
  CTR_Dialog::DoDataExchange(pDX);
  m_MinimumWidthEdit.DataExchange(pDX, IDC_ZADV_MIN_WIDTH, &m_Info.m_nZephMinimumPeakWidth);
  m_MultipletEdit.DataExchange(pDX, IDC_ZADV_MULTIPLET, &m_Info.m_nZephMultipletResolution);
  m_TailExtensionEdit.DataExchange(pDX, IDC_ZADV_TAIL, &m_Info.m_nZephAreaTailExtension);
  m_SmoothingEdit.DataExchange(pDX, IDC_ZADV_SMOOTHING, &m_Info.m_nZephSmoothingPoints);
  DDX_Check(pDX, IDC_ZADV_NOISE_RMS, m_Info.m_bZephNoiseIsRMS);
}

void CZEPHPeakDetectionDlg::OnOK() {
  if (!UpdateData(TRUE)) return;
  // Reached only after a successful exchange; a failed one leaves the dialog open and the caller's
  // object untouched. The whole structure is assigned, so fields without a control here go back as
  // they were at construction.
  if (m_pPeakDetection != nullptr) m_pPeakDetection->m_Info = m_Info;
  EndDialog(IDOK);
}
