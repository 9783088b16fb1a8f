/*
 * Edits a marker's kind, position behind the graph and two colours. The colours have no control to
 * hold them, so they live in the members, and each exchange shows them through the swatches.
 */
#include "dialogs/CMarkerDlg.h"

#include "dialogs/CRectPreview.h"
#include "platform/afx/CColorDialog.h"
#include "platform/afx/DDX.h"
#include "resources/DialogIds.h"

IMPLEMENT_DYNAMIC(CMarkerDlg, CTR_Dialog)

BEGIN_MESSAGE_MAP(CMarkerDlg, CTR_Dialog)
  ON_BN_CLICKED(IDC_MARKER_LINE_COLOR, &CMarkerDlg::OnLineColor)
  ON_BN_CLICKED(IDC_MARKER_FILL_COLOR, &CMarkerDlg::OnFillColor)
END_MESSAGE_MAP()

CMarkerDlg::CMarkerDlg(CWnd* parent) : CTR_Dialog(IDD_ADD_GRAPHICS, parent) {}

void CMarkerDlg::DoDataExchange(CDataExchange* pDX) {
  CTR_Dialog::DoDataExchange(pDX);
  DDX_Check(pDX, IDC_MARKER_BEHIND, m_bBehindGraph);
  DDX_Radio(pDX, IDC_MARKER_HORIZONTAL, m_nKind);
  ShowSwatch(m_LineSwatch, m_LineColor, IDC_MARKER_LINE_SWATCH);
  ShowSwatch(m_FillSwatch, m_FillColor, IDC_MARKER_FILL_SWATCH);
}

void CMarkerDlg::ShowSwatch(CColorSquare& swatch, COLORREF color, int previewId) {
  swatch.SetColor(color);
  auto* preview = dynamic_cast<CRectPreview*>(GetDlgItem(previewId));
  // A missing control, or one of another class, gives null here; the swatch then has its colour
  // but is not shown.
  if (preview == nullptr) return;
  preview->SetRect(&swatch);
  preview->Invalidate(TRUE);
}

void CMarkerDlg::ChooseColor(COLORREF& color) {
  CColorDialog dlg(color, 0, nullptr);
  if (dlg.DoModal() != IDOK) return;
  color = dlg.GetColor();
  // The member already holds the new colour, and the exchange paints it. Saving, rather than
  // UpdateData(FALSE), keeps a kind or check box the user has just changed from being overwritten
  // with the old member values.
  UpdateData(TRUE);
}

void CMarkerDlg::OnLineColor() { ChooseColor(m_LineColor); }

void CMarkerDlg::OnFillColor() { ChooseColor(m_FillColor); }
