/*
 * Keeps the page's colours in m_Colors and pushes them to the preview report and the swatches
 * whenever data is exchanged. A button click finds its colour through kControls, changes that one
 * entry and requests a new preview. The enum, m_Colors, m_Swatches and kControls share one index,
 * so a colour added to one must be added to the others at the same position.
 */
#include "dialogs/CSpecColorDlg.h"

#include "charts/CspecReport.h"
#include "dialogs/CRectPreview.h"
#include "dialogs/EnableControls.h"
#include "dialogs/UpdateSpecPreview.h"
#include "platform/afx/CColorDialog.h"
#include "resources/DialogIds.h"

IMPLEMENT_DYNCREATE(CSpecColorDlg, CTR_PropPage)

BEGIN_MESSAGE_MAP(CSpecColorDlg, CTR_PropPage)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_SPEC_COLOR_SHADE_0, IDC_COLOR_BACKDROP, &CSpecColorDlg::OnColor)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_SPEC_COLOR_REFERENCE, IDC_SPEC_COLOR_EXCEPTION, &CSpecColorDlg::OnColor)
END_MESSAGE_MAP()

namespace {

// Pairs the button that changes a colour with the window that shows it.
struct ColourControls {
  UINT button;
  UINT swatch;
};

// Per colour, in the order of CSpecColorDlg::Colour.
constexpr ColourControls kControls[CSpecColorDlg::kColours] = {
    {IDC_SPEC_COLOR_REGULAR, IDC_SPEC_SWATCH_REGULAR},     {IDC_SPEC_COLOR_SATURATED, IDC_SPEC_SWATCH_SATURATED},
    {IDC_SPEC_COLOR_REFERENCE, IDC_SPEC_SWATCH_REFERENCE}, {IDC_SPEC_COLOR_EXCEPTION, IDC_SPEC_SWATCH_EXCEPTION},
    {IDC_SPEC_COLOR_SHADE_0, IDC_SPEC_SWATCH_SHADE_0},     {IDC_SPEC_COLOR_SHADE_20, IDC_SPEC_SWATCH_SHADE_20},
    {IDC_SPEC_COLOR_SHADE_40, IDC_SPEC_SWATCH_SHADE_40},   {IDC_SPEC_COLOR_SHADE_60, IDC_SPEC_SWATCH_SHADE_60},
    {IDC_SPEC_COLOR_SHADE_80, IDC_SPEC_SWATCH_SHADE_80},   {IDC_SPEC_COLOR_SHADE_100, IDC_SPEC_SWATCH_SHADE_100},
    {IDC_SPEC_COLOR_PROFILE, IDC_SPEC_SWATCH_PROFILE},     {IDC_COLOR_BACKDROP, IDC_COLOR_BACKDROP_SWATCH},
};

}  // namespace

CSpecColorDlg::CSpecColorDlg() : CTR_PropPage(IDD_SPEC_COLOR) { EnableAutomation(); }

void CSpecColorDlg::DoDataExchange(CDataExchange* pDX) {
  CTR_PropPage::DoDataExchange(pDX);
  const COLORREF* c = m_Colors;
  if (m_pPreviewReport != nullptr) {
    // The argument order is not the enum's: Profile comes third, and Reference and Exception come
    // last.
    m_pPreviewReport->SetColors(c[Regular], c[Saturated], c[Profile], c[Shade0], c[Shade20], c[Shade40], c[Shade60],
                                c[Shade80], c[Shade100], c[Reference], c[Exception]);
    m_pPreviewReport->SetBackColor(c[Backdrop]);
  }
  SetSpecPreviewObject(*this, m_pPreviewReport);
  const CspecReport::SpecSettings* s = m_pPreviewReport ? &m_pPreviewReport->GetSpecSettings() : nullptr;
  // The backdrop controls work only when the report has both overlay and drawBackdrop set; without
  // a report they are disabled.
  EnableControls(*this, {IDC_COLOR_BACKDROP, IDC_COLOR_BACKDROP_SWATCH},
                 s != nullptr && s->overlay != 0 && s->drawBackdrop != 0);
  for (int i = 0; i < kColours; ++i) {
    m_Swatches[i].SetColor(m_Colors[i]);
    // A missing control or a window of another class gives null and is skipped.
    auto* preview = dynamic_cast<CRectPreview*>(GetDlgItem(kControls[i].swatch));
    if (preview == nullptr) continue;
    // The preview keeps a pointer into m_Swatches, so this page object must outlive its swatch
    // windows.
    preview->SetRect(&m_Swatches[i]);
    preview->Invalidate(TRUE);
  }
}

void CSpecColorDlg::OnColor(UINT id) {
  for (int i = 0; i < kColours; ++i) {
    // The message map covers id ranges; an id that is no colour button matches nothing and changes
    // nothing.
    if (kControls[i].button != id) continue;
    CColorDialog dlg(m_Colors[i], 0, nullptr);
    // Cancel leaves both the colour and the preview untouched.
    if (dlg.DoModal() != IDOK) return;
    m_Colors[i] = dlg.GetColor();
    UpdateSpecPreview(*this);
    return;
  }
}
