// The "Cell Size" dialog: the width of the grid column and the height of the
// grid row that hold the selected cell, in percent of their default size,
// with a preview of the changed grid.  Every change goes at once into the
// grid copy the dialog is given, which the preview draws; the real grid
// takes the copy's sizes only after OK.
#pragma once

#include "platform/controls/CTR_Dialog.h"

class Cgrid;

class CCellSizeDlg : public CTR_Dialog {
  DECLARE_DYNAMIC(CCellSizeDlg)

public:
  static constexpr int kMinPercent = 5;
  static constexpr int kMaxPercent = 300;
  static constexpr int kPageStep = 5;

  explicit CCellSizeDlg(CWnd* parent = nullptr);

  int m_nWidthPercent = 0;    // column width, percent of the default
  int m_nHeightPercent = 0;   // row height, percent of the default
  Cgrid* m_pGrid = nullptr;   // the copy edited and previewed; not owned

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnHScroll(UINT code, UINT pos, CScrollBar* bar) override;
  void OnDefaultWidth();
  void OnDefaultHeight();

  DECLARE_MESSAGE_MAP()

private:
  // After a change of the controls: members, grid copy and labels follow,
  // and the preview is drawn again.
  void TakeControls();
  void ShowPercent(int id, int percent);
};
