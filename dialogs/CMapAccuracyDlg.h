// The "Band Width" page of a map display's options: the width of a band in
// amu.  No preview: a new width takes effect when the display builds its
// tables again.
#pragma once

#include "platform/controls/CTR_DoubleEditCtrl.h"
#include "platform/controls/CTR_PropPage.h"

class CMapAccuracyDlg : public CTR_PropPage {
  DECLARE_DYNCREATE(CMapAccuracyDlg)

public:
  CMapAccuracyDlg();

  double m_dBandWidth = 1.0;  // amu, 0.001 to 50.0
  CTR_DoubleEditCtrl m_BandWidthEdit;

protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
};
