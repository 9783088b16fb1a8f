/*
 * Runs the colour page by passing its colours both to the swatch controls and to the preview
 * report. A button click goes through ChooseColor, which edits one colour member in place and then
 * asks for a preview update. DoDataExchange is where the members reach the report and the
 * swatches, and it does so in either direction of the exchange.
 */
#include "dialogs/CChroColorDlg.h"

#include "charts/CchroReport.h"
#include "dialogs/CRectPreview.h"
#include "dialogs/EnableControls.h"
#include "dialogs/UpdateChroPreview.h"
#include "platform/afx/CColorDialog.h"
#include "resources/DialogIds.h"

IMPLEMENT_DYNCREATE(CChroColorDlg, CTR_PropPage)

BEGIN_MESSAGE_MAP(CChroColorDlg, CTR_PropPage)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_CHRO_PLOT_COLOR_1, IDC_CHRO_PLOT_COLOR_8, &CChroColorDlg::OnPlotColor)
  ON_BN_CLICKED(IDC_COLOR_BACKDROP, &CChroColorDlg::OnBackdropColor)
END_MESSAGE_MAP()

CChroColorDlg::CChroColorDlg() : CTR_PropPage(IDD_CHRO_COLOR) { EnableAutomation(); }

// SetColors takes the backdrop first and then the plots in index order. The backdrop button and
// its swatch are enabled when the report exists and both its overlay and backdrop settings are
// non-zero.
void CChroColorDlg::DoDataExchange(CDataExchange* pDX) {
  CTR_PropPage::DoDataExchange(pDX);
  const COLORREF* c = m_PlotColor;
  if (m_pPreviewReport != nullptr)
    m_pPreviewReport->SetColors(m_BackdropColor, c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7]);
  SetChroPreviewObject(*this, m_pPreviewReport);
  const BOOL backdrop =
      m_pPreviewReport != nullptr && m_pPreviewReport->GetOverlay() != 0 && m_pPreviewReport->GetBackdrop() != 0;
  EnableControls(*this, {IDC_COLOR_BACKDROP, IDC_COLOR_BACKDROP_SWATCH}, backdrop);
  ShowSwatch(m_BackdropSwatch, m_BackdropColor, IDC_COLOR_BACKDROP_SWATCH);
  for (int i = 0; i < kPlots; ++i)
    ShowSwatch(m_PlotSwatch[i], m_PlotColor[i], static_cast<int>(IDC_CHRO_PLOT_SWATCH_1) + i);
}

// The swatch takes its colour even if the control is missing or is not a CRectPreview; in that
// case the cast gives null and nothing is drawn.
void CChroColorDlg::ShowSwatch(CColorSquare& swatch, COLORREF color, int previewId) {
  swatch.SetColor(color);
  auto* preview = dynamic_cast<CRectPreview*>(GetDlgItem(previewId));
  if (preview == nullptr) return;
  preview->SetRect(&swatch);
  preview->Invalidate(TRUE);
}

// `color` refers to the page's own member, so cancelling must return before the assignment to keep
// the old colour.
void CChroColorDlg::ChooseColor(COLORREF& color) {
  CColorDialog dlg(color, 0, nullptr);
  if (dlg.DoModal() != IDOK) return;
  color = dlg.GetColor();
  UpdateChroPreview(*this);
}

// The subtraction needs the eight button ids to be consecutive: the first gives index 0 and the
// eighth index 7. The message map's range keeps other ids out.
void CChroColorDlg::OnPlotColor(UINT id) { ChooseColor(m_PlotColor[id - IDC_CHRO_PLOT_COLOR_1]); }

void CChroColorDlg::OnBackdropColor() { ChooseColor(m_BackdropColor); }
