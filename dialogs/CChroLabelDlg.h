// The "Labels" page of a chromatogram display's options: what the detected
// peaks are labelled with (retention time with its decimals, scan number,
// base peak, signal to noise, flags, area, height, component name) and how
// (offset, rotated, boxed, threshold).  The display fills the members before
// the sheet runs and reads them back after OK; every change is drawn at
// once in the preview report.
#pragma once

#include "platform/controls/CTR_DoubleEditCtrl.h"
#include "platform/controls/CTR_PropPage.h"

class CchroReport;

class CChroLabelDlg : public CTR_PropPage {
  DECLARE_DYNCREATE(CChroLabelDlg)

public:
  CChroLabelDlg();

  // The arguments of CchroReport::SetLabelling and SetDetectedPeakLabelling.
  int m_bBoxed = 0;
  double m_dOffsetSize = 0.0;   // characters, 0.0 to 9.0
  int m_bFlags = 0;
  int m_bOffset = 0;
  int m_bRotated = 0;
  int m_bScanNumber = 0;
  double m_dThreshold = 0.0;    // percent of the base peak, 0.0 to 100.0
  int m_bRetentionTime = 0;
  int m_bBasePeak = 0;
  int m_bArea = 0;
  int m_bHeight = 0;
  int m_bSignalToNoise = 0;
  int m_bComponentName = 0;
  CchroReport* m_pPreviewReport = nullptr;  // the preview copy; owned by the display
  int m_nRetentionTimeDecimals = 1;          // 1 to 5
  bool m_bComponentNameAvailable = true;     // enables "Name" (filled only)

  CTR_DoubleEditCtrl m_OffsetSizeEdit;
  CTR_DoubleEditCtrl m_ThresholdEdit;

protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnCheck();
  void OnKillFocusNumber();

  DECLARE_MESSAGE_MAP()
};
