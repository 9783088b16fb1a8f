// The "Normalization" page of a spectrum display's options: what spectra are
// normalised to (CspecReport::NormMode), whether several scans share one
// 100 % value, and whether the intensity axis is auto-ranged or shows a
// percentage range of the base peak.  The display fills the members before
// the sheet runs and reads them back after OK; every change is drawn at once
// in the preview report.
#pragma once

#include "platform/controls/CTR_DoubleRangeEditCtrl.h"
#include "platform/controls/CTR_PropPage.h"
#include "platform/rawfile/VX_RngStruct.h"

class CspecReport;

class CSpecNormDlg : public CTR_PropPage {
  DECLARE_DYNCREATE(CSpecNormDlg)

public:
  CSpecNormDlg();

  int m_nNormalizeTo = -1;    // CspecReport::NormMode; -1 none chosen
  int m_nMultipleScans = -1;  // 0 individually, 1 all the same; -1 none chosen
  int m_nMethod = 1;          // 0 auto range, 1 intensity range
  // Percent of the base peak: a list of pairs of which only the first is
  // used; the display appends one and reads the first back.
  VX_RngStruct<double> m_IntensityRange;
  CspecReport* m_pPreviewReport = nullptr;  // the preview copy; owned by the display
  CTR_DoubleRangeEditCtrl m_RangeEdit;

protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnMethod();
  void OnRangeOrMode();

  DECLARE_MESSAGE_MAP()
};
