/*
 * Passes the composition options through DoDataExchange, which moves them between controls and
 * members, sets which controls are enabled and writes the values into the preview report. The
 * check box, unit and formula count handlers ask for a preview refresh, and showing the page first
 * works out whether a composition search applies to the report.
 */
#include "dialogs/CMassListCompositionDlg.h"

#include "dialogs/EnableControls.h"
#include "dialogs/UpdateMassListPreview.h"
#include "lists/CmassListReport.h"
#include "platform/afx/DDX.h"
#include "resources/DialogIds.h"

IMPLEMENT_DYNCREATE(CMassListCompositionDlg, CTR_PropPage)

BEGIN_MESSAGE_MAP(CMassListCompositionDlg, CTR_PropPage)
  ON_WM_SHOWWINDOW()
  ON_EN_KILLFOCUS(IDC_COMP_FORMULAE, &CMassListCompositionDlg::OnKillFocusFormulae)
  ON_COMMAND_RANGE(IDC_COMP_AMU, IDC_COMP_PPM, &CMassListCompositionDlg::OnUnit)
  ON_BN_CLICKED(IDC_COMP_ELEMENTAL, &CMassListCompositionDlg::OnCheck)
  ON_BN_CLICKED(IDC_COMP_THEORETICAL, &CMassListCompositionDlg::OnCheck)
  ON_BN_CLICKED(IDC_ML_SIM_PARAMS, &CMassListCompositionDlg::OnCheck)
  ON_BN_CLICKED(IDC_COMP_RDB, &CMassListCompositionDlg::OnCheck)
  ON_BN_CLICKED(IDC_COMP_DELTA, &CMassListCompositionDlg::OnCheck)
END_MESSAGE_MAP()

CMassListCompositionDlg::CMassListCompositionDlg() : CTR_PropPage(IDD_MASSLIST_COMPOSITION) { EnableAutomation(); }

BOOL CMassListCompositionDlg::OnInitDialog() {
  CTR_PropPage::OnInitDialog();
  m_FormulaeEdit.Initialize(m_nFormulae, 1, 100, 4);
  EnableControls(*this, {IDC_COMP_UNITS_GROUP, IDC_COMP_AMU, IDC_COMP_MMU, IDC_COMP_PPM}, m_bElemComp && m_bDelta);
  return TRUE;
}

void CMassListCompositionDlg::DoDataExchange(CDataExchange* pDX) {
  CTR_PropPage::DoDataExchange(pDX);
  DDX_Check(pDX, IDC_COMP_ELEMENTAL, m_bElemComp);
  m_FormulaeEdit.DataExchange(pDX, IDC_COMP_FORMULAE, &m_nFormulae);
  DDX_Check(pDX, IDC_COMP_THEORETICAL, m_bTheoMass);
  DDX_Check(pDX, IDC_ML_SIM_PARAMS, m_bSimParams);
  DDX_Check(pDX, IDC_COMP_RDB, m_bRDB);
  DDX_Check(pDX, IDC_COMP_DELTA, m_bDelta);
  DDX_Radio(pDX, IDC_COMP_AMU, m_nDeltaUnit);
  // The enabling comes after the exchange because it depends on the members just exchanged. The
  // units need two ticks: with Delta on but Elemental off they stay disabled.
  EnableControls(*this, {IDC_COMP_ELEMENTAL}, !m_bNotApplicable);
  EnableControls(*this,
                 {IDC_COMP_THEORETICAL, IDC_ML_SIM_PARAMS, IDC_COMP_RDB, IDC_COMP_DELTA, IDC_COMP_FORMULAE_LABEL,
                  IDC_COMP_FORMULAE},
                 m_bElemComp != 0);
  EnableControls(*this, {IDC_COMP_UNITS_GROUP, IDC_COMP_AMU, IDC_COMP_MMU, IDC_COMP_PPM}, m_bElemComp && m_bDelta);
  if (m_pPreviewReport != nullptr) {
    CmassListReport& report = *m_pPreviewReport;
    report.SetElemCompLabelling(m_bElemComp, m_nFormulae, m_bTheoMass, m_bRDB, m_bDelta);
    report.SetDialogMassDeviationStyle(m_nDeltaUnit);
    report.SetShowSimHeader(m_bSimParams);
  }
  SetMassListPreviewObject(*this, m_pPreviewReport);
}

void CMassListCompositionDlg::OnShowWindow(BOOL bShow, UINT nStatus) {
  CTR_PropPage::OnShowWindow(bShow, nStatus);
  if (!bShow || m_pPreviewReport == nullptr) return;
  const CmassListReport& report = *m_pPreviewReport;
  // Worked out at each showing because the report may have changed meanwhile. A profile scan with
  // neither centroid labels nor a label stream gives 1; having either gives 0, unless the
  // composition is simulated.
  m_bNotApplicable = report.ElemCompSimulated() ||
                     (report.GetIsProfile() && !report.GetCalcLabelsFromCentroid() && !report.GetIsLabelStream());
  // Runs DoDataExchange, which applies the new m_bNotApplicable to the Elemental check box.
  UpdateData(FALSE);
}

void CMassListCompositionDlg::OnKillFocusFormulae() {
  if (m_FormulaeEdit.Validate(0)) UpdateMassListPreview(*this);
}

void CMassListCompositionDlg::OnUnit(UINT id) {
  // Relies on the three unit ids being consecutive, amu first: the id two above IDC_COMP_AMU gives
  // 2, ppm.
  m_nDeltaUnit = static_cast<int>(id - IDC_COMP_AMU);
  UpdateMassListPreview(*this);
}

void CMassListCompositionDlg::OnCheck() { UpdateMassListPreview(*this); }
