/*
 * Edits the axis names, offsets, time splitting and scale of a map and passes them to a preview
 * report. The Y name comes either from the detector or from the user, and the user's text is kept
 * apart in m_sCustomName, so it survives a switch to the detector's name and back. Handlers update
 * the members first, then the shown name, then the preview.
 */
#include "dialogs/CMapAxisDlg.h"

#include "charts/CchroMapReport.h"
#include "dialogs/DetectorYAxisName.h"
#include "dialogs/EnableControls.h"
#include "dialogs/FillAxisNameShowCombos.h"
#include "dialogs/UpdateMapPreview.h"
#include "platform/afx/DDX.h"
#include "platform/rawfile/CVirtualData.h"
#include "resources/DialogIds.h"

IMPLEMENT_DYNCREATE(CMapAxisDlg, CTR_PropPage)

BEGIN_MESSAGE_MAP(CMapAxisDlg, CTR_PropPage)
  ON_BN_CLICKED(IDC_AXIS_SPLIT_TIME, &CMapAxisDlg::OnUpdate)
  ON_BN_CLICKED(IDC_AXIS_X_OFFSET, &CMapAxisDlg::OnUpdate)
  ON_BN_CLICKED(IDC_AXIS_Y_OFFSET, &CMapAxisDlg::OnUpdate)
  ON_EN_KILLFOCUS(IDC_AXIS_X_NAME, &CMapAxisDlg::OnUpdate)
  ON_EN_KILLFOCUS(IDC_AXIS_Z_NAME, &CMapAxisDlg::OnUpdate)
  ON_EN_KILLFOCUS(IDC_AXIS_DIVISIONS, &CMapAxisDlg::OnUpdate)
  ON_EN_KILLFOCUS(IDC_AXIS_Y_NAME, &CMapAxisDlg::OnKillFocusYName)
  ON_CBN_SELCHANGE(IDC_AXIS_X_SHOW, &CMapAxisDlg::OnUpdate)
  ON_CBN_SELCHANGE(IDC_AXIS_Y_SHOW, &CMapAxisDlg::OnUpdate)
  ON_CBN_SELCHANGE(IDC_AXIS_Z_SHOW, &CMapAxisDlg::OnUpdate)
  ON_BN_CLICKED(IDC_MAP_AXIS_ABSOLUTE, &CMapAxisDlg::OnAbsolute)
  ON_BN_CLICKED(IDC_MAP_AXIS_RELATIVE, &CMapAxisDlg::OnRelative)
  ON_BN_CLICKED(IDC_MAP_AXIS_CUSTOM, &CMapAxisDlg::OnCustom)
  ON_BN_CLICKED(IDC_MAP_AXIS_FROM_DETECTOR, &CMapAxisDlg::OnFromDetector)
END_MESSAGE_MAP()

CMapAxisDlg::CMapAxisDlg() : CTR_PropPage(IDD_MAP_AXIS) { EnableAutomation(); }

// The name depends on the scale as well as the detector, so it must be fetched again whenever the
// scale changes. The callback supplies the map report's default name for a detector type.
CString CMapAxisDlg::GetDetectorYAxisName(int relative) const {
  return DetectorYAxisName(m_pStream, relative, [&](VirtualDeviceType type) {
    return CchroMapReport::GetDefYName(type, relative ? 1 : 0);
  });
}

CString CMapAxisDlg::ShownYAxisName() const {
  return m_bNameFromDetector ? GetDetectorYAxisName(m_nScale) : m_sCustomName;
}

void CMapAxisDlg::ShowYAxisName() {
  m_sYAxisName = ShownYAxisName();
  SetDlgItemText(IDC_AXIS_Y_NAME, m_sYAxisName);
}

BOOL CMapAxisDlg::OnInitDialog() {
  CTR_PropPage::OnInitDialog();
  CComboBox* combos[] = {&m_XNamedCombo, &m_YNamedCombo, &m_RightNamedCombo};
  const int values[] = {m_nXAxisNamed, m_nYAxisNamed, m_nRightAxisNamed};
  // The base class's OnInitDialog has already run the data exchange, which attached the combo
  // boxes. They are filled only now, so their selections are passed along; the two arrays must
  // stay in the same order.
  FillAxisNameShowCombos(combos, values, 3);
  ShowYAxisName();
  CheckRadioButton(IDC_MAP_AXIS_ABSOLUTE, IDC_MAP_AXIS_RELATIVE,
                   m_nScale ? IDC_MAP_AXIS_RELATIVE : IDC_MAP_AXIS_ABSOLUTE);
  CheckRadioButton(IDC_MAP_AXIS_FROM_DETECTOR, IDC_MAP_AXIS_CUSTOM,
                   m_bNameFromDetector ? IDC_MAP_AXIS_FROM_DETECTOR : IDC_MAP_AXIS_CUSTOM);
  EnableControls(*this, {IDC_AXIS_Y_NAME}, !m_bNameFromDetector);
  return TRUE;
}

void CMapAxisDlg::DoDataExchange(CDataExchange* pDX) {
  CTR_PropPage::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_AXIS_X_SHOW, m_XNamedCombo);
  DDX_Control(pDX, IDC_AXIS_Y_SHOW, m_YNamedCombo);
  DDX_Control(pDX, IDC_AXIS_Z_SHOW, m_RightNamedCombo);
  DDX_Check(pDX, IDC_AXIS_SPLIT_TIME, m_bSplitTimeRange);
  DDX_Check(pDX, IDC_AXIS_X_OFFSET, m_bXAxisOffset);
  DDX_Check(pDX, IDC_AXIS_Y_OFFSET, m_bYAxisOffset);
  DDX_Text(pDX, IDC_AXIS_X_NAME, m_sXAxisName);
  DDX_CBIndex(pDX, IDC_AXIS_X_SHOW, m_nXAxisNamed);
  DDX_Text(pDX, IDC_AXIS_Y_NAME, m_sYAxisName);
  DDX_CBIndex(pDX, IDC_AXIS_Y_SHOW, m_nYAxisNamed);
  DDX_Text(pDX, IDC_AXIS_Z_NAME, m_sRightAxisName);
  DDX_CBIndex(pDX, IDC_AXIS_Z_SHOW, m_nRightAxisNamed);
  DDX_Radio(pDX, IDC_MAP_AXIS_ABSOLUTE, m_nScale);
  DDX_Check(pDX, IDC_MAP_GRID_LINES, m_bGridLines);
  DDX_Text(pDX, IDC_AXIS_DIVISIONS, m_nDivisions);
  // On saving, a value such as 5 is refused and the exchange stops here, so the preview report
  // does not receive it.
  DDV_MinMaxInt(pDX, m_nDivisions, 2, 4);
  // While the name comes from the detector, the field holds the detector's text, which must not
  // overwrite the user's own.
  if (pDX->m_bSaveAndValidate && !m_bNameFromDetector) m_sCustomName = m_sYAxisName;
  // Worked out again after the exchange, because the scale just read can change the detector's
  // name.
  m_sYAxisName = ShownYAxisName();
  if (m_pPreviewReport != nullptr) {
    CchroMapReport& report = *m_pPreviewReport;
    report.SetAxisOffsetsFlags(m_bXAxisOffset, m_bYAxisOffset);
    report.SetSplits(m_bSplitTimeRange, m_nDivisions);
    report.SetXAxis(1, m_sXAxisName, static_cast<CgraphReport::Named>(m_nXAxisNamed));
    report.SetZAxis(1, m_sRightAxisName, static_cast<CgraphReport::Named>(m_nRightAxisNamed));
    report.SetYAxis(1, m_sYAxisName, static_cast<CgraphReport::Named>(m_nYAxisNamed), 0);
    report.SetPercentYScale(0, m_nScale == 1 ? 1 : 0);
  }
  SetMapPreviewObject(*this, m_pPreviewReport);
  EnableControls(*this, {IDC_AXIS_DIVISIONS}, m_bSplitTimeRange);
}

void CMapAxisDlg::OnUpdate() { UpdateMapPreview(*this); }

void CMapAxisDlg::OnKillFocusYName() {
  // Only a custom name is taken from the field, for the same reason as in DoDataExchange.
  if (!m_bNameFromDetector) GetDlgItemText(IDC_AXIS_Y_NAME, m_sCustomName);
  UpdateMapPreview(*this);
}

void CMapAxisDlg::OnAbsolute() {
  // The member is set directly because ShowYAxisName needs the new scale at once, before any
  // exchange has read the radio buttons.
  m_nScale = 0;
  ShowYAxisName();
  UpdateMapPreview(*this);
}

void CMapAxisDlg::OnRelative() {
  m_nScale = 1;
  ShowYAxisName();
  UpdateMapPreview(*this);
}

void CMapAxisDlg::OnCustom() {
  // The flag must change before ShowYAxisName, which uses it to choose the name; here that brings
  // back the last custom text.
  m_bNameFromDetector = 0;
  EnableControls(*this, {IDC_AXIS_Y_NAME}, TRUE);
  ShowYAxisName();
  UpdateMapPreview(*this);
}

void CMapAxisDlg::OnFromDetector() {
  m_bNameFromDetector = 1;
  // The detector's name is shown but cannot be edited.
  EnableControls(*this, {IDC_AXIS_Y_NAME}, FALSE);
  ShowYAxisName();
  UpdateMapPreview(*this);
}
