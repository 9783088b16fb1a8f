// The "Style" page of a spectrum display's options: automatic, point to
// point, stick or shaded plots, stacked or overlaid (3-D) arrangement with
// its elevation and skew angles and backdrop.  The display fills the members
// before the sheet runs and reads them back after OK; every change is drawn
// at once in the preview report.
#pragma once

#include "platform/controls/CTR_PropPage.h"

class CspecReport;

class CSpecStyleDlg : public CTR_PropPage {
  DECLARE_DYNCREATE(CSpecStyleDlg)

public:
  CSpecStyleDlg();

  int m_bDrawBackdrop = 0;    // "Draw &Backdrop"
  int m_nElevation = 0;       // degrees, 0 to 60
  int m_nSkew = 0;            // degrees, 0 to 45
  int m_nArrangement = -1;    // 0 stack, 1 overlay; -1 none chosen
  int m_nPlottingStyle = -1;  // CspecReport::Style 0 to 3; -1 none chosen
  CspecReport* m_pPreviewReport = nullptr;  // the preview copy; owned by the display

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnHScroll(UINT code, UINT pos, CScrollBar* bar) override;
  void OnChange();

  DECLARE_MESSAGE_MAP()
};
