/*
 * Rearranges a property sheet's standard buttons once its window exists. The arranging is static
 * and takes the sheet as a parameter, so sheets of other classes can share it.
 */
#include "dialogs/CPeakLabelSheet.h"

IMPLEMENT_DYNAMIC(CPeakLabelSheet, CTR_PropSheet)

CPeakLabelSheet::CPeakLabelSheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CTR_PropSheet(nIDCaption, pParentWnd, iSelectPage) {}

BOOL CPeakLabelSheet::OnInitDialog() {
  const BOOL result = CTR_PropSheet::OnInitDialog();
  // Must follow the base call: the buttons are looked up by id in the created window.
  ArrangeSheetButtons(*this);
  return result;
}

namespace {

// A button's rectangle in the sheet's client coordinates; empty without it.
CRect ButtonRect(CPropertySheet& sheet, int id) {
  CRect rect(0, 0, 0, 0);
  if (CWnd* button = sheet.GetDlgItem(id)) {
    button->GetWindowRect(&rect);
    sheet.ScreenToClient(&rect);
  }
  return rect;
}

void MoveButton(CPropertySheet& sheet, int id, const CRect& rect) {
  if (CWnd* button = sheet.GetDlgItem(id)) button->MoveWindow(&rect, TRUE);
}

}  // namespace

void CPeakLabelSheet::ArrangeSheetButtons(CPropertySheet& sheet) {
  if (CWnd* apply = sheet.GetDlgItem(ID_APPLY_NOW)) {
    apply->ShowWindow(SW_HIDE);
    apply->SetWindowText(L"Apply");
  }
  if (CWnd* help = sheet.GetDlgItem(IDHELP)) help->SetWindowText(L"&Help");
  // Both places are read before anything moves, since Cancel's old place is OK's target. Hiding
  // Apply does not change its rectangle.
  const CRect apply = ButtonRect(sheet, ID_APPLY_NOW);
  const CRect cancel = ButtonRect(sheet, IDCANCEL);
  MoveButton(sheet, IDOK, cancel);
  MoveButton(sheet, IDCANCEL, apply);
}
