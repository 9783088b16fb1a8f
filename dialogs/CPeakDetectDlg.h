// "Cascade Peak Detection Settings": the Cascade detection parameters of a
// chromatogram trace (peak identification thresholds, valley detection,
// constrained peak width), the user's saved defaults, and the utility
// library's advanced settings.  The display copies its trace's record and
// options in before DoModal and, after OK, takes them back with the
// apply-to-all flag.
#pragma once

#include "platform/controls/CTR_Dialog.h"
#include "platform/controls/CTR_DoubleEditCtrl.h"
#include "platform/rawfile/COptions.h"
#include "platform/rawfile/CPeakDetection.h"

class CPeakDetectDlg : public CTR_Dialog {
  DECLARE_DYNAMIC(CPeakDetectDlg)

public:
  explicit CPeakDetectDlg(CWnd* parent = nullptr);

  CPeakDetection m_PeakDetection;  // the parameters edited
  COptions m_Options;              // edited by the advanced dialog and the defaults only
  int m_bApplyToAll = 0;           // "&Apply to All Plots"

  CTR_DoubleEditCtrl m_PercentOfHighestEdit;
  CTR_DoubleEditCtrl m_MinimumHeightEdit;
  CTR_DoubleEditCtrl m_EdgeThresholdEdit;
  CTR_DoubleEditCtrl m_ExpectedWidthEdit;
  CTR_DoubleEditCtrl m_ConstrainHeightEdit;
  CTR_DoubleEditCtrl m_TailingFactorEdit;

protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnAdvanced();
  void OnValleyDetect();
  void OnConstrain();
  void OnLoadDefaults();
  void OnSaveDefaults();

  DECLARE_MESSAGE_MAP()

private:
  void EnableValleyControls(BOOL enable);
};
