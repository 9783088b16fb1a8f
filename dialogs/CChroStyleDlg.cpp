/*
 * Edits a chromatogram's plotting style, arrangement and view angles with a live preview. The
 * button and scroll handlers ask for a preview update, while DoDataExchange hands the page's
 * values to the preview report. The 3D controls depend on the arrangement.
 */
#include "dialogs/CChroStyleDlg.h"

#include "charts/CchroReport.h"
#include "dialogs/EnableControls.h"
#include "dialogs/UpdateChroPreview.h"
#include "dialogs/ViewAngleControls.h"
#include "platform/afx/CScrollBar.h"
#include "platform/afx/DDX.h"
#include "resources/DialogIds.h"

IMPLEMENT_DYNCREATE(CChroStyleDlg, CTR_PropPage)

BEGIN_MESSAGE_MAP(CChroStyleDlg, CTR_PropPage)
  ON_WM_HSCROLL()
  ON_WM_SHOWWINDOW()
  ON_BN_CLICKED(IDC_CHRO_POINT_TO_POINT, &CChroStyleDlg::OnChange)
  ON_BN_CLICKED(IDC_CHRO_STICK, &CChroStyleDlg::OnChange)
  ON_BN_CLICKED(IDC_STYLE_STACK, &CChroStyleDlg::OnChange)
  ON_BN_CLICKED(IDC_STYLE_OVERLAY, &CChroStyleDlg::OnChange)
  ON_BN_CLICKED(IDC_STYLE_BACKDROP, &CChroStyleDlg::OnChange)
END_MESSAGE_MAP()

CChroStyleDlg::CChroStyleDlg() : CTR_PropPage(IDD_CHRO_STYLE) { EnableAutomation(); }

void CChroStyleDlg::DoDataExchange(CDataExchange* pDX) {
  CTR_PropPage::DoDataExchange(pDX);
  // The ranges come before DDX_Scroll, because a scroll bar clips its position to the range it has
  // at that moment.
  SetViewAngleRanges(*this);
  DDX_Check(pDX, IDC_STYLE_BACKDROP, m_bDrawBackdrop);
  DDX_Scroll(pDX, IDC_STYLE_ELEVATION, m_nElevation);
  DDX_Scroll(pDX, IDC_STYLE_SKEW, m_nSkew);
  DDX_Radio(pDX, IDC_STYLE_STACK, m_nArrangement);
  DDX_Radio(pDX, IDC_CHRO_POINT_TO_POINT, m_nPlottingStyle);
  ShowViewAngles(*this, m_nElevation, m_nSkew);
  // The arrangement is the index within the radio group: 1, the second button, counts as overlay
  // and any other value gives 0.
  const int overlay = m_nArrangement == 1 ? 1 : 0;
  if (m_pPreviewReport != nullptr)
    m_pPreviewReport->SetStyles(static_cast<CchroReport::Style>(m_nPlottingStyle), overlay, m_nElevation, m_nSkew,
                                m_bDrawBackdrop);
  SetChroPreviewObject(*this, m_pPreviewReport);
  // Backdrop, elevation and skew can be changed only while overlay is chosen.
  EnableControls(*this,
                 {IDC_STYLE_BACKDROP, IDC_STYLE_ELEVATION, IDC_STYLE_SKEW, IDC_STYLE_ELEVATION_LABEL,
                  IDC_STYLE_SKEW_LABEL, IDC_STYLE_3D_GROUP},
                 overlay);
}

void CChroStyleDlg::OnHScroll(UINT code, UINT pos, CScrollBar* bar) {
  if (StepViewAngle(bar, code, pos)) UpdateChroPreview(*this);
}

void CChroStyleDlg::OnShowWindow(BOOL bShow, UINT nStatus) {
  CTR_PropPage::OnShowWindow(bShow, nStatus);
  // Checked at each showing, so a change of the flag while the page was hidden takes effect.
  if (bShow) EnableControls(*this, {IDC_STYLE_STACK, IDC_STYLE_OVERLAY}, !m_bMultipleDetectorTraces);
}

void CChroStyleDlg::OnChange() { UpdateChroPreview(*this); }
