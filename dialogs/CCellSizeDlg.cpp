/*
 * Turns two scroll bars into row and column sizes of a grid copy and previews the result.
 * DoDataExchange is the single place where percentages reach the grid and the labels, in both
 * directions of the exchange. The handlers therefore only move a bar or set a percentage and then
 * go through TakeControls.
 */
#include "dialogs/CCellSizeDlg.h"

#include "dialogs/CGridPreview.h"
#include "dialogs/SteppedScrollPos.h"
#include "engine/Cgrid.h"
#include "platform/afx/CScrollBar.h"
#include "platform/afx/DDX.h"
#include "resources/DialogIds.h"

IMPLEMENT_DYNAMIC(CCellSizeDlg, CTR_Dialog)

BEGIN_MESSAGE_MAP(CCellSizeDlg, CTR_Dialog)
  ON_WM_HSCROLL()
  ON_BN_CLICKED(IDC_CELL_DEFAULT_WIDTH, &CCellSizeDlg::OnDefaultWidth)
  ON_BN_CLICKED(IDC_CELL_DEFAULT_HEIGHT, &CCellSizeDlg::OnDefaultHeight)
END_MESSAGE_MAP()

CCellSizeDlg::CCellSizeDlg(CWnd* parent) : CTR_Dialog(IDD_CELL_SIZE, parent) {}

void CCellSizeDlg::ShowPercent(int id, int percent) {
  CString text;
  text.Format(L"%3d%%", percent);
  SetDlgItemText(id, text);
}

void CCellSizeDlg::DoDataExchange(CDataExchange* pDX) {
  // The range must be set before DDX_Scroll, since Windows clips a scroll position to the current
  // range and a value such as 300 could be cut short.
  for (int id : {IDC_CELL_WIDTH_BAR, IDC_CELL_HEIGHT_BAR})
    if (auto* bar = dynamic_cast<CScrollBar*>(GetDlgItem(id))) bar->SetScrollRange(kMinPercent, kMaxPercent, TRUE);
  CTR_Dialog::DoDataExchange(pDX);
  DDX_Scroll(pDX, IDC_CELL_WIDTH_BAR, m_nWidthPercent);
  DDX_Scroll(pDX, IDC_CELL_HEIGHT_BAR, m_nHeightPercent);
  if (m_pGrid != nullptr) {
    // The grid takes factors of the default size, so 150 percent is passed as 1.5.
    m_pGrid->SetRowHeight(m_nHeightPercent / 100.0);
    m_pGrid->SetColumnWidth(m_nWidthPercent / 100.0);
  }
  if (auto* preview = dynamic_cast<CGridPreview*>(GetDlgItem(IDC_CELL_PREVIEW))) preview->SetRect(m_pGrid);
  ShowPercent(IDC_CELL_WIDTH_TEXT, m_nWidthPercent);
  ShowPercent(IDC_CELL_HEIGHT_TEXT, m_nHeightPercent);
}

void CCellSizeDlg::TakeControls() {
  UpdateData(TRUE);
  if (CWnd* preview = GetDlgItem(IDC_CELL_PREVIEW)) preview->Invalidate(TRUE);
}

void CCellSizeDlg::OnHScroll(UINT code, UINT pos, CScrollBar* bar) {
  // The bar is null when the message comes from a window's own scroll bar rather than from a
  // control.
  if (bar == nullptr) return;
  const int next = SteppedScrollPos(*bar, code, pos, kPageStep);
  if (next == bar->GetScrollPos()) return;
  // The bar is moved before TakeControls, which reads the percentage back from it.
  bar->SetScrollPos(next, TRUE);
  TakeControls();
}

void CCellSizeDlg::OnDefaultWidth() {
  m_nWidthPercent = 100;
  // Puts the 100 into the bar first; otherwise TakeControls would read the old position back over
  // it.
  UpdateData(FALSE);
  TakeControls();
}

void CCellSizeDlg::OnDefaultHeight() {
  m_nHeightPercent = 100;
  UpdateData(FALSE);
  TakeControls();
}
