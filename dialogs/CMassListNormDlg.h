// The "Normalization" page of a mass-list display's options: the peak a
// relative intensity of 100 refers to and the relative-intensity window of
// the peaks listed.  The display fills the members before the sheet runs
// and reads them back after OK; every change is listed at once in the
// preview report.
#pragma once

#include "platform/controls/CTR_DoubleRangeEditCtrl.h"
#include "platform/controls/CTR_PropPage.h"
#include "platform/rawfile/VX_RngStruct.h"

class CmassListReport;

class CMassListNormDlg : public CTR_PropPage {
  DECLARE_DYNCREATE(CMassListNormDlg)

public:
  CMassListNormDlg();

  int m_nNormMode = -1;  // CmassListReport::Normalize; -1 none chosen
  // Percent of the reference peak: a list of pairs of which only the first
  // is used; the display appends one and reads the first back.
  VX_RngStruct<double> m_IntensityRange;
  CmassListReport* m_pPreviewReport = nullptr;  // the preview copy; owned by the display
  CTR_DoubleRangeEditCtrl m_RangeEdit;

protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnRangeOrMode();

  DECLARE_MESSAGE_MAP()
};
