/*
 * Edits how a map's intensities are normalised and shows the result in a preview report. The
 * choices depend on one another, so DoDataExchange works out most of the enabled states anew after
 * reading or writing the members. Only the user scale box is handled outside it, in OnInitDialog
 * and OnFixScale. The detector type and m_bAllChoices, set before the page opens, limit what is
 * offered.
 */
#include "dialogs/CMapNormDlg.h"

#include "charts/CchroMapReport.h"
#include "dialogs/EnableControls.h"
#include "dialogs/MapPageStrings.h"
#include "dialogs/UpdateMapPreview.h"
#include "platform/afx/DDX.h"
#include "resources/DialogIds.h"

IMPLEMENT_DYNCREATE(CMapNormDlg, CTR_PropPage)

BEGIN_MESSAGE_MAP(CMapNormDlg, CTR_PropPage)
  ON_BN_CLICKED(IDC_MAP_NORM_FIX_SCALE, &CMapNormDlg::OnFixScale)
  ON_EN_KILLFOCUS(IDC_MAP_NORM_RANGE, &CMapNormDlg::OnRangeOrChoice)
  ON_BN_CLICKED(IDC_MAP_NORM_SUBSECTION, &CMapNormDlg::OnRangeOrChoice)
  ON_BN_CLICKED(IDC_MAP_NORM_TIME_RANGE, &CMapNormDlg::OnRangeOrChoice)
  ON_BN_CLICKED(IDC_MAP_NORM_ALL_TIMES, &CMapNormDlg::OnRangeOrChoice)
  ON_BN_CLICKED(IDC_MAP_NORM_INDIVIDUALLY, &CMapNormDlg::OnRangeOrChoice)
  ON_BN_CLICKED(IDC_MAP_NORM_ALL_SAME, &CMapNormDlg::OnRangeOrChoice)
  ON_BN_CLICKED(IDC_NORM_AUTO, &CMapNormDlg::OnAutoRange)
  ON_BN_CLICKED(IDC_NORM_INTENSITY, &CMapNormDlg::OnIntensityRange)
  ON_BN_CLICKED(IDC_MAP_NORM_BASE_PEAK, &CMapNormDlg::OnGrouping)
  ON_BN_CLICKED(IDC_MAP_NORM_SUM, &CMapNormDlg::OnGrouping)
  ON_BN_CLICKED(IDC_MAP_NORM_ENTIRE_FILE, &CMapNormDlg::OnEntireFile)
END_MESSAGE_MAP()

namespace {
CString Loaded(UINT id) {
  CString text;
  text.LoadString(id);
  return text;
}
}  // namespace

CMapNormDlg::CMapNormDlg() : CTR_PropPage(IDD_MAP_NORM) { EnableAutomation(); }

void CMapNormDlg::EnableRange(BOOL enable) { EnableControls(*this, {IDC_MAP_NORM_RANGE}, enable); }

BOOL CMapNormDlg::OnInitDialog() {
  CTR_PropPage::OnInitDialog();
  EnableRange(m_nNormMethod == 1);
  // Any detector type other than MS_DEVICE, NO_DEVICE included, gets the wavelength captions.
  SetDlgItemText(IDC_MAP_NORM_EACH_GROUP, Loaded(MassSpectrum() ? IDS_MAP_EACH_MASS : IDS_MAP_EACH_WAVELENGTH));
  SetDlgItemText(IDC_MAP_NORM_PLOTS_GROUP, Loaded(MassSpectrum() ? IDS_MAP_MASS_PLOTS : IDS_MAP_WAVELENGTH_PLOTS));
  m_RangeEdit.Initialize(m_IntensityRange, -200.0, 200.0, 15, 3, 1, 1, 0, 0, 1, 1, 0, 0);
  m_UserScaleEdit.Initialize(m_dUserScale, 0.01, 1e20, 10, 2);
  EnableControls(*this, {IDC_MAP_NORM_USER_SCALE}, m_bAllChoices && m_bFixScale != 0 && MassSpectrum());
  return TRUE;
}

void CMapNormDlg::DoDataExchange(CDataExchange* pDX) {
  CTR_PropPage::DoDataExchange(pDX);
  // Each DDX_Radio names the first button of its group and exchanges a zero-based index, or -1
  // when none is checked. The members thus depend on the tab order: IDC_NORM_AUTO is 0 and the
  // intensity range after it is 1.
  DDX_Radio(pDX, IDC_MAP_NORM_INDIVIDUALLY, m_nPlots);
  DDX_Radio(pDX, IDC_MAP_NORM_SUBSECTION, m_nNormMode);
  DDX_Radio(pDX, IDC_NORM_AUTO, m_nNormMethod);
  DDX_Radio(pDX, IDC_MAP_NORM_BASE_PEAK, m_nMassGrouping);
  DDX_Check(pDX, IDC_MAP_NORM_ENTIRE_FILE, m_bEntireFile);
  DDX_Check(pDX, IDC_MAP_NORM_FIX_SCALE, m_bFixScale);
  m_RangeEdit.DataExchange(pDX, IDC_MAP_NORM_RANGE, &m_IntensityRange);
  m_UserScaleEdit.DataExchange(pDX, IDC_MAP_NORM_USER_SCALE, &m_dUserScale);
  EnableRange(m_nNormMethod == 1);
  // The list may be empty, and then there is no pair 0 to read and the preview keeps its earlier
  // normalisation.
  if (m_pPreviewReport != nullptr && m_IntensityRange.m_Ranges.GetSize() > 0) {
    const VX_Pair<double>& range = m_IntensityRange.m_Ranges[0];
    m_pPreviewReport->SetNormalization(static_cast<CchroMapReport::NormMode>(m_nNormMode), m_nPlots, range.first,
                                       range.second, m_nNormMethod == 1 ? Ctrace::PercentOfBase : Ctrace::AutoRange);
  }
  SetMapPreviewObject(*this, m_pPreviewReport);
  // A fixed scale or one taken from the entire file replaces the range choices, so either of them
  // disables those controls.
  const bool fixed = m_bFixScale != 0 || m_bEntireFile != 0;
  const bool ms = MassSpectrum();
  const bool all = m_bAllChoices;
  // Mode 0 is the subsection button, for which the choice between individual and common scaling is
  // disabled. With mode 1 it is enabled, until m_bFixScale or m_bEntireFile becomes 1.
  EnableControls(*this, {IDC_MAP_NORM_INDIVIDUALLY, IDC_MAP_NORM_ALL_SAME}, m_nNormMode != 0 && !fixed);
  EnableControls(*this, {IDC_MAP_NORM_FIX_SCALE}, all && ms && m_bEntireFile == 0);
  EnableControls(*this, {IDC_NORM_INTENSITY, IDC_MAP_NORM_SUBSECTION, IDC_MAP_NORM_TIME_RANGE, IDC_MAP_NORM_ALL_TIMES},
                 !fixed);
  EnableControls(*this, {IDC_NORM_AUTO}, all && !fixed);
  // Entire file needs base peak grouping (0); with the sum (1) it is disabled. While it is ticked,
  // the line for fix scale above disables that box in turn.
  EnableControls(*this, {IDC_MAP_NORM_ENTIRE_FILE}, all && ms && m_nMassGrouping == 0);
  EnableControls(*this, {IDC_MAP_NORM_BASE_PEAK, IDC_MAP_NORM_GROUPING_GROUP}, ms);
  EnableControls(*this, {IDC_MAP_NORM_SUM}, all && ms);
}

void CMapNormDlg::OnFixScale() {
  // The exchange comes first, so that the test below sees the new state of the check box and not
  // the old one.
  UpdateData(TRUE);
  EnableControls(*this, {IDC_MAP_NORM_USER_SCALE}, m_bAllChoices && m_bFixScale != 0 && MassSpectrum());
}

void CMapNormDlg::OnRangeOrChoice() {
  // A range that does not pass Validate leaves the preview untouched.
  if (m_RangeEdit.Validate(0)) UpdateMapPreview(*this);
}

void CMapNormDlg::OnAutoRange() {
  // The box is switched directly because m_nNormMethod still holds the previous choice until the
  // next exchange.
  EnableRange(FALSE);
  UpdateMapPreview(*this);
}

void CMapNormDlg::OnIntensityRange() {
  EnableRange(TRUE);
  UpdateMapPreview(*this);
}

void CMapNormDlg::OnGrouping() { UpdateMapPreview(*this); }

// SetNormalization is not told about the entire file, so only the enabled states need to follow
// and no repaint is requested.
void CMapNormDlg::OnEntireFile() { UpdateData(TRUE); }
