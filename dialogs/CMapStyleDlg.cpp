/*
 * Edits a map's layout, fill style, backdrop and view angles and applies them to a preview report.
 * The click, selection and scroll handlers all lead to UpdateMapPreview, while DoDataExchange
 * moves the values between controls and members, hands them to the report and enables the settings
 * that belong to the overlay.
 */
#include "dialogs/CMapStyleDlg.h"

#include "charts/CchroMapReport.h"
#include "dialogs/EnableControls.h"
#include "dialogs/MapPageStrings.h"
#include "dialogs/UpdateMapPreview.h"
#include "dialogs/ViewAngleControls.h"
#include "platform/afx/CScrollBar.h"
#include "platform/afx/DDX.h"
#include "resources/DialogIds.h"

IMPLEMENT_DYNCREATE(CMapStyleDlg, CTR_PropPage)

BEGIN_MESSAGE_MAP(CMapStyleDlg, CTR_PropPage)
  ON_WM_HSCROLL()
  ON_BN_CLICKED(IDC_STYLE_STACK, &CMapStyleDlg::OnChange)
  ON_BN_CLICKED(IDC_STYLE_OVERLAY, &CMapStyleDlg::OnChange)
  ON_BN_CLICKED(IDC_STYLE_DENSITY, &CMapStyleDlg::OnChange)
  ON_BN_CLICKED(IDC_STYLE_BACKDROP, &CMapStyleDlg::OnChange)
  ON_CBN_SELCHANGE(IDC_MAP_FILL_STYLE, &CMapStyleDlg::OnChange)
END_MESSAGE_MAP()

namespace {
CString Loaded(UINT id) {
  CString text;
  text.LoadString(id);
  return text;
}
}  // namespace

CMapStyleDlg::CMapStyleDlg() : CTR_PropPage(IDD_MAP_STYLE) { EnableAutomation(); }

BOOL CMapStyleDlg::OnInitDialog() {
  CTR_PropPage::OnInitDialog();
  // In the order of CchroMapReport::Map3dStyle.
  const CString names[] = {L"Plain Lines",           L"Colored Lines",
                           Loaded(IDS_MAP_FILL_NONE),   Loaded(IDS_MAP_FILL_SOLID),
                           Loaded(IDS_MAP_FILL_SHADED), Loaded(IDS_MAP_FILL_FRAMED)};
  for (const CString& name : names) m_FillCombo.AddString(name);
  // The box has no entries until now, so an index set by an earlier exchange could not take
  // effect. The value -1 leaves it without a selection.
  m_FillCombo.SetCurSel(m_nFillStyle);
  return TRUE;
}

void CMapStyleDlg::DoDataExchange(CDataExchange* pDX) {
  // The ranges must be set before DDX_Scroll, because a scroll bar clamps a position to its
  // current range.
  SetViewAngleRanges(*this);
  CTR_PropPage::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_MAP_FILL_STYLE, m_FillCombo);
  DDX_Check(pDX, IDC_STYLE_BACKDROP, m_bDrawBackdrop);
  DDX_CBIndex(pDX, IDC_MAP_FILL_STYLE, m_nFillStyle);
  DDX_Scroll(pDX, IDC_STYLE_ELEVATION, m_nElevation);
  DDX_Scroll(pDX, IDC_STYLE_SKEW, m_nSkew);
  DDX_Radio(pDX, IDC_STYLE_STACK, m_nLayout);
  ShowViewAngles(*this, m_nElevation, m_nSkew);
  if (m_pPreviewReport != nullptr)
    m_pPreviewReport->SetStyles(m_nElevation, m_nSkew, m_bDrawBackdrop,
                                static_cast<CchroMapReport::MapLayout>(m_nLayout),
                                static_cast<CchroMapReport::Map3dStyle>(m_nFillStyle));
  SetMapPreviewObject(*this, m_pPreviewReport);
  // In a stack or density layout these controls are disabled, but their values are still exchanged
  // and kept.
  EnableControls(*this, {IDC_STYLE_BACKDROP, IDC_STYLE_ELEVATION, IDC_STYLE_SKEW, IDC_MAP_FILL_STYLE},
                 m_nLayout == CchroMapReport::Overlay);
}

void CMapStyleDlg::OnHScroll(UINT code, UINT pos, CScrollBar* bar) {
  // Both angle bars share this handler, and StepViewAngle tells them apart by the bar passed in.
  // The preview is updated only when it returns true.
  if (StepViewAngle(bar, code, pos)) UpdateMapPreview(*this);
}

void CMapStyleDlg::OnChange() { UpdateMapPreview(*this); }
