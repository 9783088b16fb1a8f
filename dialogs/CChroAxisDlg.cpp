/*
 * Edits the axis settings of up to eight plots through one set of controls. The slot arrays hold
 * each plot's scale, label source and custom name, while m_nScale, m_nSource and m_sYAxisName only
 * mirror the slot m_nCurrentPlot. ShowPlot loads a slot into the controls, and the handlers write
 * changes back to the slots. DoDataExchange then passes the slots, not the mirrors, to the preview
 * report, so an edit must reach its slot before the preview is updated.
 */
#include "dialogs/CChroAxisDlg.h"

#include <algorithm>

#include "charts/CchroReport.h"
#include "dialogs/DetectorYAxisName.h"
#include "dialogs/EnableControls.h"
#include "dialogs/FillAxisNameShowCombos.h"
#include "dialogs/UpdateChroPreview.h"
#include "platform/afx/DDX.h"
#include "platform/rawfile/CVirtualData.h"
#include "resources/DialogIds.h"

IMPLEMENT_DYNCREATE(CChroAxisDlg, CTR_PropPage)

BEGIN_MESSAGE_MAP(CChroAxisDlg, CTR_PropPage)
  ON_BN_CLICKED(IDC_AXIS_SPLIT_TIME, &CChroAxisDlg::OnUpdate)
  ON_BN_CLICKED(IDC_AXIS_X_OFFSET, &CChroAxisDlg::OnUpdate)
  ON_BN_CLICKED(IDC_AXIS_Y_OFFSET, &CChroAxisDlg::OnUpdate)
  ON_CBN_SELCHANGE(IDC_AXIS_X_SHOW, &CChroAxisDlg::OnUpdate)
  ON_CBN_SELCHANGE(IDC_AXIS_Y_SHOW, &CChroAxisDlg::OnUpdate)
  ON_EN_KILLFOCUS(IDC_AXIS_X_NAME, &CChroAxisDlg::OnUpdate)
  ON_EN_KILLFOCUS(IDC_AXIS_Y_NAME, &CChroAxisDlg::OnKillFocusYName)
  ON_BN_CLICKED(IDC_CHRO_AXIS_ABSOLUTE, &CChroAxisDlg::OnAbsolute)
  ON_BN_CLICKED(IDC_CHRO_AXIS_RELATIVE, &CChroAxisDlg::OnRelative)
  ON_BN_CLICKED(IDC_CHRO_AXIS_CUSTOM, &CChroAxisDlg::OnCustom)
  ON_BN_CLICKED(IDC_CHRO_AXIS_FROM_DETECTOR, &CChroAxisDlg::OnFromDetector)
  ON_BN_CLICKED(IDC_CHRO_AXIS_SEPARATE, &CChroAxisDlg::OnSeparateLabels)
  ON_NOTIFY(UDN_DELTAPOS, IDC_CHRO_AXIS_PLOT_SPIN, &CChroAxisDlg::OnSpinPlot)
  ON_EN_CHANGE(IDC_CHRO_AXIS_PLOT, &CChroAxisDlg::OnChangePlotNumber)
END_MESSAGE_MAP()

CChroAxisDlg::CChroAxisDlg() : CTR_PropPage(IDD_CHRO_AXIS) {
  EnableAutomation();
  // The two flag arrays have no initialiser in the class, so they are set here: relative scale,
  // with names from the detector.
  for (int k = 0; k < kPlots; ++k) {
    m_bRelative[k] = 1;
    m_bNameFromDetector[k] = 1;
  }
}

// The report's default name is passed as a callback that adds the scale and plot slot to whatever
// device type the helper supplies.
CString CChroAxisDlg::GetDefaultYAxisName(const CVirtualData* stream, int relative, int plot) const {
  return DetectorYAxisName(stream, relative,
                           [&](VirtualDeviceType type) { return CchroReport::GetDefYName(type, relative, plot); });
}

BOOL CChroAxisDlg::OnInitDialog() {
  // Runs first, because the combo members must be attached to their controls by the data exchange
  // before they are filled.
  CTR_PropPage::OnInitDialog();
  CComboBox* combos[] = {&m_XNamedCombo, &m_YNamedCombo};
  const int values[] = {m_nXAxisNamed, m_nYAxisNamed};
  FillAxisNameShowCombos(combos, values, 2);
  m_bDetectorsDiffer = AnyDetectorDiffers() ? 1 : 0;
  // Keeps the slot index inside both the shown plots and the arrays: 0 shown plots give last slot
  // 0, and 12 give 7.
  const int lastPlot = std::min(std::max(m_nShownPlots, 1), kPlots) - 1;
  m_nCurrentPlot = std::clamp(m_nCurrentPlot, 0, lastPlot);
  // With one label for all plots there is no plot choice, so the controls edit the middle slot.
  if (!m_bSeparateLabels) m_nCurrentPlot = MiddlePlot();
  ShowPlot(m_nCurrentPlot);
  if (m_nShownPlots < 2) {
    EnableControls(*this, {IDC_CHRO_AXIS_PLOT_SPIN, IDC_CHRO_AXIS_PLOT, IDC_CHRO_AXIS_SEPARATE}, FALSE);
  } else {
    EnablePlotChoice();
    EnableControls(*this, {IDC_CHRO_AXIS_SEPARATE}, TRUE);
  }
  UpdateChroPreview(*this);
  return TRUE;
}

// Compares each shown stream's device type with that of slot 0. Empty slots are passed over, and
// an empty slot 0 gives false.
bool CChroAxisDlg::AnyDetectorDiffers() const {
  const CVirtualData* first = m_pStreams[0];
  if (first == nullptr) return false;
  for (int k = 1; k < m_nShownPlots && k < kPlots; ++k)
    if (m_pStreams[k] != nullptr && m_pStreams[k]->DeviceType() != first->DeviceType()) return true;
  return false;
}

// Rounds down for an even number: 5 shown plots give slot 2, 4 give slot 1, and none give slot 0.
int CChroAxisDlg::MiddlePlot() const { return m_nShownPlots > 0 ? (std::min(m_nShownPlots, kPlots) - 1) / 2 : 0; }

void CChroAxisDlg::EnablePlotChoice() {
  EnableControls(*this, {IDC_CHRO_AXIS_PLOT_SPIN, IDC_CHRO_AXIS_PLOT, IDC_CHRO_AXIS_PLOT_LABEL}, m_bSeparateLabels);
}

CString CChroAxisDlg::PlotName(int k) const {
  if (!m_bNameFromDetector[k]) return m_sYAxisNames[k];
  return GetDefaultYAxisName(m_pStreams[k], m_bRelative[k], k);
}

// The flags are copied to the mirrors before the controls are written, so that a later data
// exchange finds both in agreement. An index outside the slots changes nothing.
void CChroAxisDlg::ShowPlot(int k, bool writeNumber) {
  if (k < 0 || k >= kPlots) return;
  if (writeNumber) {
    CString number;
    // Slots count from the bottom, plot numbers from the top: with 3 plots shown, slot 0 is number
    // 3 and slot 2 is number 1.
    number.Format(L"%d", m_nShownPlots - k);
    SetDlgItemText(IDC_CHRO_AXIS_PLOT, number);
  }
  m_nScale = m_bRelative[k] ? 1 : 0;
  // The source index is the inverse of the flag, since "from detector" is the first button of its
  // group.
  m_nSource = m_bNameFromDetector[k] ? 0 : 1;
  m_sYAxisName = PlotName(k);
  CheckRadioButton(IDC_CHRO_AXIS_ABSOLUTE, IDC_CHRO_AXIS_RELATIVE,
                   m_nScale ? IDC_CHRO_AXIS_RELATIVE : IDC_CHRO_AXIS_ABSOLUTE);
  CheckRadioButton(IDC_CHRO_AXIS_FROM_DETECTOR, IDC_CHRO_AXIS_CUSTOM,
                   m_nSource ? IDC_CHRO_AXIS_CUSTOM : IDC_CHRO_AXIS_FROM_DETECTOR);
  SetDlgItemText(IDC_AXIS_Y_NAME, m_sYAxisName);
  // Only a custom name can be edited; a detector name is shown read-only.
  EnableControls(*this, {IDC_AXIS_Y_NAME}, m_nSource == 1);
  CheckDlgButton(IDC_CHRO_AXIS_SEPARATE, m_bSeparateLabels ? BST_CHECKED : BST_UNCHECKED);
}

void CChroAxisDlg::DoDataExchange(CDataExchange* pDX) {
  CTR_PropPage::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_CHRO_AXIS_PLOT_SPIN, m_PlotSpin);
  DDX_Control(pDX, IDC_AXIS_X_SHOW, m_XNamedCombo);
  DDX_Control(pDX, IDC_AXIS_Y_SHOW, m_YNamedCombo);
  DDX_CBIndex(pDX, IDC_AXIS_X_SHOW, m_nXAxisNamed);
  DDX_CBIndex(pDX, IDC_AXIS_Y_SHOW, m_nYAxisNamed);
  DDX_Check(pDX, IDC_AXIS_X_OFFSET, m_bXAxisOffset);
  DDX_Check(pDX, IDC_AXIS_Y_OFFSET, m_bYAxisOffset);
  DDX_Check(pDX, IDC_AXIS_SPLIT_TIME, m_bSplitTimeRange);
  DDX_Text(pDX, IDC_AXIS_X_NAME, m_sXAxisName);
  DDX_Text(pDX, IDC_AXIS_Y_NAME, m_sYAxisName);
  DDX_Radio(pDX, IDC_CHRO_AXIS_FROM_DETECTOR, m_nSource);
  DDX_Radio(pDX, IDC_CHRO_AXIS_ABSOLUTE, m_nScale);
  DDX_Check(pDX, IDC_CHRO_AXIS_SEPARATE, m_bSeparateLabels);
  DDX_Text(pDX, IDC_AXIS_DIVISIONS, m_nDivisions);
  // Must directly follow the DDX_Text of the same control, which it reports on. When saving, a
  // value outside 2 to 4 ends the exchange by an exception, so the preview report below is not
  // touched.
  DDV_MinMaxInt(pDX, m_nDivisions, 2, 4);
  if (m_pPreviewReport != nullptr) {
    CchroReport& report = *m_pPreviewReport;
    report.SetAxisOffsetsFlags(m_bXAxisOffset, m_bYAxisOffset);
    report.SetSplits(m_bSplitTimeRange, m_nDivisions);
    report.SetXAxis(1, m_sXAxisName, static_cast<CgraphReport::Named>(m_nXAxisNamed));
    // Names are worked out from the slots for every shown plot, so m_sYAxisName, just read from
    // the edit, has no effect here.
    for (int k = 0; k < m_nShownPlots && k < kPlots; ++k) {
      CString name = PlotName(k);
      report.SetYAxis(1, name, static_cast<CgraphReport::Named>(m_nYAxisNamed), k);
      report.SetPercentYScale(k, m_bRelative[k]);
    }
    report.SetGlobalYAxisLabel(m_bSeparateLabels ? 0 : 1);
  }
  SetChroPreviewObject(*this, m_pPreviewReport);
  EnableControls(*this, {IDC_AXIS_DIVISIONS}, m_bSplitTimeRange);
}

void CChroAxisDlg::OnUpdate() { UpdateChroPreview(*this); }

void CChroAxisDlg::OnKillFocusYName() {
  // Stores the typed name in its slot before the preview is updated, since the report takes its
  // names from there.
  GetDlgItemText(IDC_AXIS_Y_NAME, m_sYAxisNames[m_nCurrentPlot]);
  UpdateChroPreview(*this);
}

void CChroAxisDlg::SetScale(int relative) {
  // With one label and equal detectors, one scale serves all slots. If detectors differ or labels
  // are separate, only the current slot changes.
  if (!m_bDetectorsDiffer && !m_bSeparateLabels) {
    for (int& flag : m_bRelative) flag = relative;
  } else {
    m_bRelative[m_nCurrentPlot] = relative;
  }
  // The detector's name depends on the scale, so the name is worked out again after the flag has
  // changed.
  m_sYAxisName = PlotName(m_nCurrentPlot);
  SetDlgItemText(IDC_AXIS_Y_NAME, m_sYAxisName);
  UpdateChroPreview(*this);
}

void CChroAxisDlg::OnAbsolute() { SetScale(0); }

void CChroAxisDlg::OnRelative() { SetScale(1); }

void CChroAxisDlg::OnCustom() {
  m_bNameFromDetector[m_nCurrentPlot] = 0;
  EnableControls(*this, {IDC_AXIS_Y_NAME}, TRUE);
  // Brings back the custom name kept in the slot, which survives a switch to the detector's name
  // and back.
  SetDlgItemText(IDC_AXIS_Y_NAME, m_sYAxisNames[m_nCurrentPlot]);
  UpdateChroPreview(*this);
}

void CChroAxisDlg::OnFromDetector() {
  m_bNameFromDetector[m_nCurrentPlot] = 1;
  EnableControls(*this, {IDC_AXIS_Y_NAME}, FALSE);
  SetDlgItemText(IDC_AXIS_Y_NAME, PlotName(m_nCurrentPlot));
  UpdateChroPreview(*this);
}

void CChroAxisDlg::OnSeparateLabels() {
  // Read straight from the button, because EnablePlotChoice and the test below need the new state
  // before any data exchange has run.
  m_bSeparateLabels = IsDlgButtonChecked(IDC_CHRO_AXIS_SEPARATE) ? 1 : 0;
  EnablePlotChoice();
  if (!m_bSeparateLabels) {
    m_nCurrentPlot = MiddlePlot();
    ShowPlot(m_nCurrentPlot);
  }
  UpdateChroPreview(*this);
}

void CChroAxisDlg::OnSpinPlot(NMHDR* pNMHDR, LRESULT* pResult) {
  *pResult = 0;
  // Also keeps the modulo below from dividing by zero.
  if (m_nShownPlots <= 0) return;
  const auto* change = reinterpret_cast<const NMUPDOWN*>(pNMHDR);
  // Saves a custom name before the slot changes, as the edit may still have the focus and its
  // kill-focus handler may not have run.
  if (!m_bNameFromDetector[m_nCurrentPlot]) GetDlgItemText(IDC_AXIS_Y_NAME, m_sYAxisNames[m_nCurrentPlot]);
  int next = m_nCurrentPlot + change->iDelta;
  // Wraps at both ends: with 3 plots, going down from slot 0 gives slot 2, and going up from slot
  // 2 gives 3 % 3 = 0.
  if (next < 0) next = std::min(m_nShownPlots, kPlots) - 1;
  m_nCurrentPlot = next % std::min(m_nShownPlots, kPlots);
  ShowPlot(m_nCurrentPlot);
}

// The number is not written here, because setting the edit's text raises EN_CHANGE again and would
// call this handler without end.
void CChroAxisDlg::OnChangePlotNumber() { ShowPlot(m_nCurrentPlot, false); }
