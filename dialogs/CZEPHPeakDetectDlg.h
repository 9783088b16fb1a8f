// "ZEPH Peak Detection": the ZEPH detection parameters of a chromatogram
// trace (baseline window, noise factors, constrained peak width), the
// user's saved defaults, and the utility library's advanced ZEPH settings.
// Used by the display as the Cascade dialog is: record and options in
// before DoModal, and back with the apply-to-all flag after OK.
#pragma once

#include "platform/controls/CTR_Dialog.h"
#include "platform/controls/CTR_DoubleEditCtrl.h"
#include "platform/controls/CTR_IntEditCtrl.h"
#include "platform/rawfile/COptions.h"
#include "platform/rawfile/CPeakDetection.h"

class CZEPHPeakDetectDlg : public CTR_Dialog {
  DECLARE_DYNAMIC(CZEPHPeakDetectDlg)

public:
  explicit CZEPHPeakDetectDlg(CWnd* parent = nullptr);

  CPeakDetection m_PeakDetection;  // the parameters edited
  COptions m_Options;              // edited by the defaults only
  int m_bApplyToAll = 0;           // "&Apply to All Plots"

  CTR_IntEditCtrl m_BaselineWindowEdit;
  CTR_IntEditCtrl m_AreaNoiseEdit;
  CTR_IntEditCtrl m_PeakNoiseEdit;
  CTR_DoubleEditCtrl m_ConstrainHeightEdit;
  CTR_DoubleEditCtrl m_TailingFactorEdit;

protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnAdvanced();
  void OnConstrain();
  void OnLoadDefaults();
  void OnSaveDefaults();

  DECLARE_MESSAGE_MAP()
};
