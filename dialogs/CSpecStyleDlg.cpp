#include "dialogs/CSpecStyleDlg.h"

#include "charts/CspecReport.h"
#include "dialogs/EnableControls.h"
#include "dialogs/SteppedScrollPos.h"
#include "dialogs/UpdateSpecPreview.h"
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

namespace {
constexpr int kMaxElevation = 60;
constexpr int kMaxSkew = 45;
constexpr int kPageStep = 5;

void SetRange(CWnd& page, int id, int high) {
  if (auto* bar = dynamic_cast<CScrollBar*>(page.GetDlgItem(id))) bar->SetScrollRange(0, high, TRUE);
}
}  // namespace

CSpecStyleDlg::CSpecStyleDlg() : CTR_PropPage(IDD_SPEC_STYLE) { EnableAutomation(); }

void CSpecStyleDlg::DoDataExchange(CDataExchange* pDX) {
  CTR_PropPage::DoDataExchange(pDX);
  SetRange(*this, IDC_STYLE_ELEVATION, kMaxElevation);
  SetRange(*this, IDC_STYLE_SKEW, kMaxSkew);
  DDX_Check(pDX, IDC_STYLE_BACKDROP, m_bDrawBackdrop);
  DDX_Scroll(pDX, IDC_STYLE_ELEVATION, m_nElevation);
  DDX_Scroll(pDX, IDC_STYLE_SKEW, m_nSkew);
  DDX_Radio(pDX, IDC_STYLE_STACK, m_nArrangement);
  DDX_Radio(pDX, IDC_SPEC_STYLE_AUTOMATIC, m_nPlottingStyle);
  CString text;
  text.Format(L"%d", m_nElevation);
  SetDlgItemText(IDC_STYLE_ELEVATION_TEXT, text);
  text.Format(L"%d", m_nSkew);
  SetDlgItemText(IDC_STYLE_SKEW_TEXT, text);
  // A shaded plot is drawn stacked whatever the arrangement.
  const int threeD = m_nPlottingStyle != CspecReport::Shade && m_nArrangement == 1 ? 1 : 0;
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

void CSpecStyleDlg::OnHScroll(UINT code, UINT pos, CScrollBar* bar) {
  if (bar == nullptr) return;
  const int next = SteppedScrollPos(*bar, code, pos, kPageStep);
  if (next == bar->GetScrollPos()) return;
  bar->SetScrollPos(next, TRUE);
  UpdateSpecPreview(*this);
}

void CSpecStyleDlg::OnChange() { UpdateSpecPreview(*this); }
