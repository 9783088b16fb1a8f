// The "Style" page of a map display's options: the layout (stack, 3-D
// overlay, density map) and, for the overlay, the fill style, the backdrop
// and the elevation and skew angles.  The display fills the members before
// the sheet runs and reads them back after OK; every change is drawn at
// once in the preview report over the sample map.
#pragma once

#include "dialogs/ViewAngleControls.h"
#include "platform/afx/CComboBox.h"
#include "platform/controls/CTR_PropPage.h"

class CchroMapReport;

class CMapStyleDlg : public CTR_PropPage {
  DECLARE_DYNCREATE(CMapStyleDlg)

public:
  static constexpr int kMaxElevation = kMaxViewElevation;
  static constexpr int kMaxSkew = kMaxViewSkew;

  CMapStyleDlg();

  int m_bDrawBackdrop = 0;  // "Draw &backdrop"
  int m_nFillStyle = -1;    // CchroMapReport::Map3dStyle; -1 none chosen
  int m_nElevation = 0;     // degrees, 0 to 60
  int m_nSkew = 0;          // degrees, 0 to 45
  int m_nLayout = -1;       // CchroMapReport::MapLayout; -1 none chosen
  CchroMapReport* m_pPreviewReport = nullptr;  // the preview copy; owned by the display
  CComboBox m_FillCombo;

protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnHScroll(UINT code, UINT pos, CScrollBar* bar) override;
  void OnChange();

  DECLARE_MESSAGE_MAP()
};
