/*
 * Edits a map's colours, grey scale and log scale, and passes the colours to a preview report. A
 * Colour value is the index into both m_Colors and m_Swatches, and kControls ties it to a button
 * and a swatch control. DoDataExchange does the central work in both directions: it exchanges the
 * controls, sets the preview's colours, repaints the swatches and enables what applies. The
 * handlers mostly change a member or start an exchange and leave the rest to it.
 */
#include "dialogs/CMapColorDlg.h"

#include "charts/CchroMapReport.h"
#include "dialogs/CRectPreview.h"
#include "dialogs/EnableControls.h"
#include "dialogs/UpdateMapPreview.h"
#include "platform/afx/CColorDialog.h"
#include "platform/afx/DDX.h"
#include "resources/DialogIds.h"

IMPLEMENT_DYNCREATE(CMapColorDlg, CTR_PropPage)

namespace {

// A new colour needs a row here, an enum value, a message map entry and a place in the SetColors
// call.
struct ColourControls {
  CMapColorDlg::Colour colour;
  int button;
  int swatch;
};

// Each colour's button and swatch.
constexpr ColourControls kControls[] = {
    {CMapColorDlg::Line, IDC_MAP_LINE_COLOR, IDC_MAP_LINE_SWATCH},
    {CMapColorDlg::Shade0, IDC_MAP_SHADE_0_COLOR, IDC_MAP_SHADE_0_SWATCH},
    {CMapColorDlg::Shade20, IDC_MAP_SHADE_20_COLOR, IDC_MAP_SHADE_20_SWATCH},
    {CMapColorDlg::Shade40, IDC_MAP_SHADE_40_COLOR, IDC_MAP_SHADE_40_SWATCH},
    {CMapColorDlg::Shade60, IDC_MAP_SHADE_60_COLOR, IDC_MAP_SHADE_60_SWATCH},
    {CMapColorDlg::Shade80, IDC_MAP_SHADE_80_COLOR, IDC_MAP_SHADE_80_SWATCH},
    {CMapColorDlg::Shade100, IDC_MAP_SHADE_100_COLOR, IDC_MAP_SHADE_100_SWATCH},
    {CMapColorDlg::Backdrop, IDC_COLOR_BACKDROP, IDC_COLOR_BACKDROP_SWATCH},
    {CMapColorDlg::Solid, IDC_MAP_SOLID_COLOR, IDC_MAP_SOLID_SWATCH},
};

// The factor the preview's (unused) log scale keeps.
constexpr double kPreviewFactor = 2.0;

}  // namespace

// The colour buttons use ranges of a single id because OnColorButton needs the id passed to it,
// which ON_BN_CLICKED does not do. The ids need not be consecutive.
BEGIN_MESSAGE_MAP(CMapColorDlg, CTR_PropPage)
  ON_COMMAND_RANGE(IDC_MAP_LINE_COLOR, IDC_MAP_LINE_COLOR, &CMapColorDlg::OnColorButton)
  ON_COMMAND_RANGE(IDC_MAP_SOLID_COLOR, IDC_MAP_SOLID_COLOR, &CMapColorDlg::OnColorButton)
  ON_COMMAND_RANGE(IDC_COLOR_BACKDROP, IDC_COLOR_BACKDROP, &CMapColorDlg::OnColorButton)
  ON_COMMAND_RANGE(IDC_MAP_SHADE_0_COLOR, IDC_MAP_SHADE_0_COLOR, &CMapColorDlg::OnColorButton)
  ON_COMMAND_RANGE(IDC_MAP_SHADE_20_COLOR, IDC_MAP_SHADE_20_COLOR, &CMapColorDlg::OnColorButton)
  ON_COMMAND_RANGE(IDC_MAP_SHADE_40_COLOR, IDC_MAP_SHADE_40_COLOR, &CMapColorDlg::OnColorButton)
  ON_COMMAND_RANGE(IDC_MAP_SHADE_60_COLOR, IDC_MAP_SHADE_60_COLOR, &CMapColorDlg::OnColorButton)
  ON_COMMAND_RANGE(IDC_MAP_SHADE_80_COLOR, IDC_MAP_SHADE_80_COLOR, &CMapColorDlg::OnColorButton)
  ON_COMMAND_RANGE(IDC_MAP_SHADE_100_COLOR, IDC_MAP_SHADE_100_COLOR, &CMapColorDlg::OnColorButton)
  ON_BN_CLICKED(IDC_MAP_GRAY_SCALE, &CMapColorDlg::OnGrayScale)
  ON_BN_CLICKED(IDC_MAP_LOG_SCALE, &CMapColorDlg::OnLogScale)
END_MESSAGE_MAP()

CMapColorDlg::CMapColorDlg() : CTR_PropPage(IDD_MAP_COLOR) { EnableAutomation(); }

BOOL CMapColorDlg::OnInitDialog() {
  CTR_PropPage::OnInitDialog();
  m_FactorEdit.Initialize(m_dFactor, 1.1, 20.0, 4, 1);
  EnableControls(*this, {IDC_MAP_GRAY_SCALE, IDC_MAP_LOG_SCALE}, m_bScalesOffered);
  return TRUE;
}

void CMapColorDlg::DoDataExchange(CDataExchange* pDX) {
  CTR_PropPage::DoDataExchange(pDX);
  DDX_Check(pDX, IDC_MAP_LOG_SCALE, m_bLogScale);
  DDX_Check(pDX, IDC_MAP_GRAY_SCALE, m_bGrayScale);
  m_FactorEdit.DataExchange(pDX, IDC_MAP_FACTOR, &m_dFactor);
  const COLORREF* c = m_Colors;
  // SetColors takes the backdrop before the line, unlike the enum, so the colours are picked by
  // name and not passed in array order.
  if (m_pPreviewReport != nullptr)
    m_pPreviewReport->SetColors(c[Backdrop], c[Line], c[Shade0], c[Shade20], c[Shade40], c[Shade60], c[Shade80],
                                c[Shade100], c[Solid], m_bGrayScale != 0, false, kPreviewFactor);
  SetMapPreviewObject(*this, m_pPreviewReport);
  // The backdrop colour can be chosen only while the preview itself draws an overlay with a
  // backdrop. Without a preview report both controls are disabled.
  const BOOL backdrop = m_pPreviewReport != nullptr && m_pPreviewReport->GetOverlay() != 0 &&
                        m_pPreviewReport->GetBackdrop() != 0;
  EnableControls(*this, {IDC_COLOR_BACKDROP, IDC_COLOR_BACKDROP_SWATCH}, backdrop);
  for (const ColourControls& k : kControls) {
    CColorSquare& swatch = m_Swatches[k.colour];
    swatch.SetColor(m_Colors[k.colour]);
    if (auto* preview = dynamic_cast<CRectPreview*>(GetDlgItem(k.swatch))) {
      // The preview control is given a pointer to the swatch, which is why the swatches are
      // members and not locals.
      preview->SetRect(&swatch);
      preview->Invalidate(TRUE);
    }
  }
  // With the log scale ticked but m_bScalesOffered false, the factor stays disabled.
  EnableControls(*this, {IDC_MAP_FACTOR_LABEL, IDC_MAP_FACTOR}, m_bScalesOffered && m_bLogScale != 0);
}

void CMapColorDlg::OnColorButton(UINT id) {
  for (const ColourControls& k : kControls) {
    if (k.button != static_cast<int>(id)) continue;
    CColorDialog dlg(m_Colors[k.colour], 0, nullptr);
    // Cancel leaves before the member is written, so colour and preview stay as they were.
    if (dlg.DoModal() != IDOK) return;
    m_Colors[k.colour] = dlg.GetColor();
    UpdateMapPreview(*this);
  }
}

// The values are taken once: a refused factor warns only once.
void CMapColorDlg::OnGrayScale() {
  if (!UpdateData(TRUE)) return;
  // Ticking grey scale disables the six shade buttons and clearing it enables them again. The
  // line, solid and backdrop buttons are left alone.
  EnableControls(*this,
                 {IDC_MAP_SHADE_0_COLOR, IDC_MAP_SHADE_20_COLOR, IDC_MAP_SHADE_40_COLOR, IDC_MAP_SHADE_60_COLOR,
                  IDC_MAP_SHADE_80_COLOR, IDC_MAP_SHADE_100_COLOR},
                 m_bGrayScale == 0);
  RepaintMapPreview(*this);
}

// The exchange alone is enough: it enables or disables the factor, and the preview has nothing to
// redraw because it is given false for the log scale.
void CMapColorDlg::OnLogScale() { UpdateData(TRUE); }
