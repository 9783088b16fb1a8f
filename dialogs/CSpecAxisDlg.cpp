/*
 * Edits the axis settings of a spectrum display and passes them to the preview report during data
 * exchange. The y-axis label and scale live in per-plot arrays, with m_sYAxisName, m_nScale and
 * m_nSource as buffers for the controls. The radio and name handlers first store their change for
 * both the current plot and plot 0, then ask for a new preview. DoDataExchange reads plot 0's
 * array entries, not the buffers, so a handler that skipped the arrays would have no effect on the
 * label.
 */
#include "dialogs/CSpecAxisDlg.h"

#include "charts/CspecReport.h"
#include "dialogs/DetectorYAxisName.h"
#include "dialogs/EnableControls.h"
#include "dialogs/FillAxisNameShowCombos.h"
#include "dialogs/UpdateSpecPreview.h"
#include "platform/afx/DDX.h"
#include "platform/rawfile/CVirtualData.h"
#include "resources/DialogIds.h"

IMPLEMENT_DYNCREATE(CSpecAxisDlg, CTR_PropPage)

BEGIN_MESSAGE_MAP(CSpecAxisDlg, CTR_PropPage)
  ON_BN_CLICKED(IDC_SPEC_AXIS_SPLIT, &CSpecAxisDlg::OnUpdate)
  ON_BN_CLICKED(IDC_AXIS_X_OFFSET, &CSpecAxisDlg::OnUpdate)
  ON_BN_CLICKED(IDC_AXIS_Y_OFFSET, &CSpecAxisDlg::OnUpdate)
  ON_CBN_SELCHANGE(IDC_AXIS_X_SHOW, &CSpecAxisDlg::OnUpdate)
  ON_CBN_SELCHANGE(IDC_AXIS_Y_SHOW, &CSpecAxisDlg::OnUpdate)
  ON_CBN_SELCHANGE(IDC_AXIS_Z_SHOW, &CSpecAxisDlg::OnUpdate)
  ON_EN_KILLFOCUS(IDC_AXIS_X_NAME, &CSpecAxisDlg::OnUpdate)
  ON_EN_KILLFOCUS(IDC_AXIS_Z_NAME, &CSpecAxisDlg::OnUpdate)
  ON_EN_KILLFOCUS(IDC_AXIS_Y_NAME, &CSpecAxisDlg::OnKillFocusYName)
  ON_BN_CLICKED(IDC_SPEC_AXIS_ABSOLUTE, &CSpecAxisDlg::OnAbsolute)
  ON_BN_CLICKED(IDC_SPEC_AXIS_RELATIVE, &CSpecAxisDlg::OnRelative)
  ON_BN_CLICKED(IDC_SPEC_AXIS_CUSTOM, &CSpecAxisDlg::OnCustom)
  ON_BN_CLICKED(IDC_SPEC_AXIS_FROM_DETECTOR, &CSpecAxisDlg::OnFromDetector)
END_MESSAGE_MAP()

CSpecAxisDlg::CSpecAxisDlg() : CTR_PropPage(IDD_SPEC_AXIS) {
  EnableAutomation();
  // Until a display fills the arrays, plots are relative and take their names from the detector.
  for (int k = 0; k < kPlots; ++k) {
    m_bRelative[k] = 1;
    m_bNameFromDetector[k] = 1;
  }
}

CString CSpecAxisDlg::GetDefaultYAxisName(const CVirtualData* stream, int relative) const {
  return DetectorYAxisName(stream, relative, [&](VirtualDeviceType type) {
    if (m_pPreviewReport != nullptr) return m_pPreviewReport->GetDefYName(type, relative, m_nCurrentPlot);
    // Without a preview report, a temporary default-constructed one supplies the name.
    return CspecReport().GetDefYName(type, relative, m_nCurrentPlot);
  });
}

CString CSpecAxisDlg::PlotZeroName() const {
  return m_bNameFromDetector[0] ? GetDefaultYAxisName(m_pStreams[0], m_bRelative[0]) : m_sYAxisNames[0];
}

BOOL CSpecAxisDlg::OnInitDialog() {
  CTR_PropPage::OnInitDialog();
  CComboBox* combos[] = {&m_XNamedCombo, &m_YNamedCombo, &m_ZNamedCombo};
  const int values[] = {m_nXAxisNamed, m_nYAxisNamed, m_nZAxisNamed};
  // Needs the combos attached, which the exchange run by the base initialisation has done.
  FillAxisNameShowCombos(combos, values, 3);
  // Set before the name is fetched, because GetDefaultYAxisName uses the current plot.
  m_nCurrentPlot = 0;
  m_nScale = m_bRelative[0] ? 1 : 0;
  // The radio index is the reverse of the flag: a name from the detector (1) is button 0, a custom
  // name (0) is button 1.
  m_nSource = m_bNameFromDetector[0] ? 0 : 1;
  m_bGlobalYLabel = 1;
  m_sYAxisName = m_bNameFromDetector[0] ? GetDefaultYAxisName(m_pStreams[0], m_nScale) : m_sYAxisNames[0];
  // The base class's exchange ran before the buffers were filled, so the edit and the radio
  // buttons are set by hand here.
  SetDlgItemText(IDC_AXIS_Y_NAME, m_sYAxisName);
  CheckRadioButton(IDC_SPEC_AXIS_ABSOLUTE, IDC_SPEC_AXIS_RELATIVE,
                   m_nScale ? IDC_SPEC_AXIS_RELATIVE : IDC_SPEC_AXIS_ABSOLUTE);
  CheckRadioButton(IDC_SPEC_AXIS_FROM_DETECTOR, IDC_SPEC_AXIS_CUSTOM,
                   m_nSource ? IDC_SPEC_AXIS_CUSTOM : IDC_SPEC_AXIS_FROM_DETECTOR);
  EnableControls(*this, {IDC_AXIS_Y_NAME}, m_nSource == 1);
  return TRUE;
}

void CSpecAxisDlg::DoDataExchange(CDataExchange* pDX) {
  CTR_PropPage::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_AXIS_X_SHOW, m_XNamedCombo);
  DDX_Control(pDX, IDC_AXIS_Y_SHOW, m_YNamedCombo);
  DDX_Control(pDX, IDC_AXIS_Z_SHOW, m_ZNamedCombo);
  DDX_CBIndex(pDX, IDC_AXIS_X_SHOW, m_nXAxisNamed);
  DDX_CBIndex(pDX, IDC_AXIS_Y_SHOW, m_nYAxisNamed);
  DDX_CBIndex(pDX, IDC_AXIS_Z_SHOW, m_nZAxisNamed);
  DDX_Check(pDX, IDC_AXIS_X_OFFSET, m_bXAxisOffset);
  DDX_Check(pDX, IDC_AXIS_Y_OFFSET, m_bYAxisOffset);
  DDX_Check(pDX, IDC_SPEC_AXIS_SPLIT, m_bSplitRange);
  DDX_Text(pDX, IDC_AXIS_X_NAME, m_sXAxisName);
  DDX_Text(pDX, IDC_AXIS_Y_NAME, m_sYAxisName);
  DDX_Text(pDX, IDC_AXIS_Z_NAME, m_sZAxisName);
  DDX_Radio(pDX, IDC_SPEC_AXIS_FROM_DETECTOR, m_nSource);
  DDX_Radio(pDX, IDC_SPEC_AXIS_ABSOLUTE, m_nScale);
  DDX_Text(pDX, IDC_AXIS_DIVISIONS, m_nSections);
  // Has to stay directly after the exchange of m_nSections, the control it reports on. When
  // saving, a value such as 5 ends the exchange here by exception, so the preview report keeps its
  // earlier settings.
  DDV_MinMaxInt(pDX, m_nSections, 2, 4);
  if (m_pPreviewReport != nullptr) {
    CspecReport& report = *m_pPreviewReport;
    report.SetAxisOffsetsFlags(m_bXAxisOffset, m_bYAxisOffset);
    report.SetSplits(m_bSplitRange, m_nSections);
    report.SetXAxis(1, m_sXAxisName, static_cast<CgraphReport::Named>(m_nXAxisNamed));
    report.SetZAxis(1, m_sZAxisName, static_cast<CgraphReport::Named>(m_nZAxisNamed));
    CString name = PlotZeroName();
    // Bounded twice: m_nShownPlots is filled from outside, and m_nShownPlots = 10 must still stop
    // at kPlots = 8.
    for (int i = 0; i < m_nShownPlots && i < kPlots; ++i) {
      report.SetYAxis(1, name, static_cast<CgraphReport::Named>(m_nYAxisNamed), i);
      report.SetPercentYScale(i, m_bRelative[0]);
    }
    report.SetGlobalYAxisLabel(m_bGlobalYLabel);
  }
  SetSpecPreviewObject(*this, m_pPreviewReport);
  EnableControls(*this, {IDC_AXIS_DIVISIONS}, m_bSplitRange);
}

void CSpecAxisDlg::OnUpdate() { UpdateSpecPreview(*this); }

void CSpecAxisDlg::OnKillFocusYName() {
  CString name;
  // Read from the control, since m_sYAxisName holds the text of the last exchange. This is where
  // typed text reaches the custom names.
  GetDlgItemText(IDC_AXIS_Y_NAME, name);
  m_sYAxisNames[m_nCurrentPlot] = name;
  m_sYAxisNames[0] = name;
  UpdateSpecPreview(*this);
}

void CSpecAxisDlg::SetScale(int relative) {
  // The flag is stored before the preview is refreshed, because PlotZeroName and SetPercentYScale
  // take the scale from the array.
  m_bRelative[m_nCurrentPlot] = relative;
  m_bRelative[0] = relative;
  // A detector name can depend on the scale and is fetched again; a custom name stays as typed.
  m_sYAxisName = m_bNameFromDetector[m_nCurrentPlot] ? GetDefaultYAxisName(m_pStreams[m_nCurrentPlot], relative)
                                                     : m_sYAxisNames[m_nCurrentPlot];
  SetDlgItemText(IDC_AXIS_Y_NAME, m_sYAxisName);
  UpdateSpecPreview(*this);
}

void CSpecAxisDlg::OnAbsolute() { SetScale(0); }

void CSpecAxisDlg::OnRelative() { SetScale(1); }

void CSpecAxisDlg::OnCustom() {
  m_bNameFromDetector[m_nCurrentPlot] = 0;
  m_bNameFromDetector[0] = 0;
  EnableControls(*this, {IDC_AXIS_Y_NAME}, TRUE);
  // Brings back the stored custom name. It survives a spell on the detector's name because
  // OnFromDetector changes only the control's text, not m_sYAxisNames.
  SetDlgItemText(IDC_AXIS_Y_NAME, m_sYAxisNames[m_nCurrentPlot]);
  UpdateSpecPreview(*this);
}

void CSpecAxisDlg::OnFromDetector() {
  m_bNameFromDetector[m_nCurrentPlot] = 1;
  m_bNameFromDetector[0] = 1;
  EnableControls(*this, {IDC_AXIS_Y_NAME}, FALSE);
  SetDlgItemText(IDC_AXIS_Y_NAME,
                 GetDefaultYAxisName(m_pStreams[m_nCurrentPlot], m_bRelative[m_nCurrentPlot]));
  UpdateSpecPreview(*this);
}
