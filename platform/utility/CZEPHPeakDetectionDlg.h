// The utility library's advanced ZEPH peak-detection settings: minimum peak
// width, multiplet resolution, area tail extension, smoothing and the noise
// measure.  It edits a copy and writes it into the caller's object only on
// OK.
#pragma once

#include "platform/controls/CTR_Dialog.h"
#include "platform/controls/CTR_IntEditCtrl.h"
#include "platform/rawfile/CPeakDetection.h"

class CComponentIO;

class CZEPHPeakDetectionDlg : public CTR_Dialog {
  DECLARE_DYNAMIC(CZEPHPeakDetectionDlg)

public:
  // The detection object belongs to the caller and must outlive the dialog.
  // The int and the component store are part of the library's calling form
  // (callers pass 0 and none); they change nothing here.
  CZEPHPeakDetectionDlg(CPeakDetection* detection, int nReserved, CComponentIO* components, CWnd* parent = nullptr);

protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;

private:
  CPeakDetection* m_pPeakDetection;  // the caller's
  PeakDetectionInfo m_Info;          // the copy edited

  CTR_IntEditCtrl m_MinimumWidthEdit;
  CTR_IntEditCtrl m_MultipletEdit;
  CTR_IntEditCtrl m_TailExtensionEdit;
  CTR_IntEditCtrl m_SmoothingEdit;
};
