/*
 * Applies plot style, arrangement and viewing angles to the preview report. Button clicks and
 * scroll bar moves ask for a preview update; DoDataExchange transfers the values, works out
 * whether the plot is three-dimensional and uses that for both the report and the enabled
 * controls.
 */
#include "dialogs/CSpecStyleDlg.h"

#include "charts/CspecReport.h"
#include "dialogs/EnableControls.h"
#include "dialogs/UpdateSpecPreview.h"
#include "dialogs/ViewAngleControls.h"
#include "platform/afx/CScrollBar.h"
#include "platform/afx/DDX.h"
#include "resources/DialogIds.h"

IMPLEMENT_DYNCREATE(CSpecStyleDlg, CTR_PropPage)

BEGIN_MESSAGE_MAP(CSpecStyleDlg, CTR_PropPage)
  ON_WM_HSCROLL()
  ON_BN_CLICKED(IDC_SPEC_STYLE_AUTOMATIC, &CSpecStyleDlg::OnChange)
  ON_BN_CLICKED(IDC_SPEC_STYLE_POINT_TO_POINT, &CSpecStyleDlg::OnChange)
  ON_BN_CLICKED(IDC_SPEC_STYLE_STICK, &CSpecStyleDlg::OnChange)
  ON_BN_CLICKED(IDC_SPEC_STYLE_SHADE, &CSpecStyleDlg::OnChange)
  ON_BN_CLICKED(IDC_STYLE_STACK, &CSpecStyleDlg::OnChange)
  ON_BN_CLICKED(IDC_STYLE_OVERLAY, &CSpecStyleDlg::OnChange)
  ON_BN_CLICKED(IDC_STYLE_BACKDROP, &CSpecStyleDlg::OnChange)
END_MESSAGE_MAP()

CSpecStyleDlg::CSpecStyleDlg() : CTR_PropPage(IDD_SPEC_STYLE) { EnableAutomation(); }

void CSpecStyleDlg::DoDataExchange(CDataExchange* pDX) {
  CTR_PropPage::DoDataExchange(pDX);
  // The ranges must be set before the scroll transfers, since a scroll bar limits its position to
  // its current range.
  SetViewAngleRanges(*this);
  DDX_Check(pDX, IDC_STYLE_BACKDROP, m_bDrawBackdrop);
  DDX_Scroll(pDX, IDC_STYLE_ELEVATION, m_nElevation);
  DDX_Scroll(pDX, IDC_STYLE_SKEW, m_nSkew);
  DDX_Radio(pDX, IDC_STYLE_STACK, m_nArrangement);
  DDX_Radio(pDX, IDC_SPEC_STYLE_AUTOMATIC, m_nPlottingStyle);
  ShowViewAngles(*this, m_nElevation, m_nSkew);
  // A shaded plot is drawn stacked whatever the arrangement.
  const int threeD = m_nPlottingStyle != CspecReport::Shade && m_nArrangement == 1 ? 1 : 0;
  // Only the local threeD drops to 0 for a shaded plot. m_nArrangement stays 1, so choosing
  // another style brings the overlay back.
  if (m_pPreviewReport != nullptr) {
    m_pPreviewReport->SetStyle(static_cast<CspecReport::Style>(m_nPlottingStyle));
    m_pPreviewReport->Set3dStyles(threeD, m_nElevation, m_nSkew, m_bDrawBackdrop);
  }
  SetSpecPreviewObject(*this, m_pPreviewReport);
  EnableControls(*this,
                 {IDC_STYLE_BACKDROP, IDC_STYLE_ELEVATION, IDC_STYLE_SKEW, IDC_STYLE_ELEVATION_LABEL,
                  IDC_STYLE_SKEW_LABEL, IDC_STYLE_3D_GROUP},
                 threeD);
}

// The preview is redrawn only when StepViewAngle reports true.
void CSpecStyleDlg::OnHScroll(UINT code, UINT pos, CScrollBar* bar) {
  if (StepViewAngle(bar, code, pos)) UpdateSpecPreview(*this);
}

void CSpecStyleDlg::OnChange() { UpdateSpecPreview(*this); }
