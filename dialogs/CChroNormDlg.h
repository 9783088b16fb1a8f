// The "Normalization" page of a chromatogram display's options: what each
// plot is normalised to (CchroReport::NormMode) and whether its intensity
// axis is auto-ranged or shows a percentage range of the base peak.  The
// display fills the members before the sheet runs and reads them back after
// OK; every change is drawn at once in the preview report.
#pragma once

#include "platform/controls/CTR_DoubleRangeEditCtrl.h"
#include "platform/controls/CTR_PropPage.h"
#include "platform/rawfile/VX_RngStruct.h"

class CchroReport;

class CChroNormDlg : public CTR_PropPage {
  DECLARE_DYNCREATE(CChroNormDlg)

public:
  CChroNormDlg();

  int m_nNormMode = -1;  // CchroReport::NormMode; -1 none chosen
  int m_nNormMethod = 1;  // 0 auto range, 1 intensity range (non-zero selects the range)
  // Percent of the base peak: a list of pairs of which only the first is
  // used; the display appends one and reads the first back.
  VX_RngStruct<double> m_IntensityRange;
  CchroReport* m_pPreviewReport = nullptr;  // the preview copy; owned by the display
  CTR_DoubleRangeEditCtrl m_RangeEdit;

protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnMethod();
  void OnRangeOrMode();

  DECLARE_MESSAGE_MAP()
};
