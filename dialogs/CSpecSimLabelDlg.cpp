/*
 * Keeps the formula labelling choices, their controls and the preview report in step. The check
 * box, unit and formula count handlers ask for a preview update, while DoDataExchange moves the
 * values, enables the dependent controls and passes the settings to the preview report if there is
 * one.
 */
#include "dialogs/CSpecSimLabelDlg.h"

#include "charts/CspecReport.h"
#include "dialogs/EnableControls.h"
#include "dialogs/UpdateSpecPreview.h"
#include "platform/afx/DDX.h"
#include "resources/DialogIds.h"

IMPLEMENT_DYNCREATE(CSpecSimLabelDlg, CTR_PropPage)

BEGIN_MESSAGE_MAP(CSpecSimLabelDlg, CTR_PropPage)
  ON_BN_CLICKED(IDC_COMP_ELEMENTAL, &CSpecSimLabelDlg::OnCheck)
  ON_BN_CLICKED(IDC_COMP_THEORETICAL, &CSpecSimLabelDlg::OnCheck)
  ON_BN_CLICKED(IDC_COMP_RDB, &CSpecSimLabelDlg::OnCheck)
  ON_BN_CLICKED(IDC_COMP_DELTA, &CSpecSimLabelDlg::OnCheck)
  ON_EN_KILLFOCUS(IDC_COMP_FORMULAE, &CSpecSimLabelDlg::OnKillFocusFormulae)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_COMP_AMU, IDC_COMP_PPM, &CSpecSimLabelDlg::OnUnits)
END_MESSAGE_MAP()

CSpecSimLabelDlg::CSpecSimLabelDlg() : CTR_PropPage(IDD_SPEC_COMPOSITION) { EnableAutomation(); }

BOOL CSpecSimLabelDlg::OnInitDialog() {
  CTR_PropPage::OnInitDialog();
  m_FormulaeEdit.Initialize(m_nFormulae, 1, 5, 4);
  EnableUnits();
  return TRUE;
}

void CSpecSimLabelDlg::EnableUnits() {
  // The units matter only when formulae are labelled and the deviation is among the extras, so
  // both flags must be set.
  EnableControls(*this, {IDC_COMP_UNITS_GROUP, IDC_COMP_AMU, IDC_COMP_MMU, IDC_COMP_PPM}, m_bElemComp && m_bDelta);
}

void CSpecSimLabelDlg::DoDataExchange(CDataExchange* pDX) {
  CTR_PropPage::DoDataExchange(pDX);
  DDX_Check(pDX, IDC_COMP_ELEMENTAL, m_bElemComp);
  DDX_Check(pDX, IDC_COMP_THEORETICAL, m_bTheoMass);
  DDX_Check(pDX, IDC_COMP_RDB, m_bRDBE);
  DDX_Check(pDX, IDC_COMP_DELTA, m_bDelta);
  DDX_Radio(pDX, IDC_COMP_AMU, m_nDeltaUnits);
  m_FormulaeEdit.DataExchange(pDX, IDC_COMP_FORMULAE, &m_nFormulae);
  // Enabling follows the transfers above, so it uses the values just read from the controls.
  EnableControls(*this, {IDC_COMP_THEORETICAL, IDC_COMP_RDB, IDC_COMP_DELTA, IDC_COMP_FORMULAE_LABEL, IDC_COMP_FORMULAE},
                 m_bElemComp);
  EnableUnits();
  if (m_pPreviewReport != nullptr) {
    // The extra labelling is read from the report first so that SetLabelling can hand it back
    // unchanged.
    int extra = m_pPreviewReport->GetExtraLabelling(nullptr, nullptr);
    m_pPreviewReport->SetLabelling(m_bLabelMass, m_nDecimals, extra, m_bRotated, m_bBoxed, m_bOffset, m_dOffsetSize,
                                   m_bLabelFlags, m_dThreshold, false, false, false, false, false);
    m_pPreviewReport->SetElemCompLabelling(m_bElemComp, m_nFormulae, m_bTheoMass, m_bRDBE, m_bDelta);
    m_pPreviewReport->SetDialogMassDeviationStyle(m_nDeltaUnits);
  }
  SetSpecPreviewObject(*this, m_pPreviewReport);
}

void CSpecSimLabelDlg::OnCheck() { UpdateSpecPreview(*this); }

// A count that fails validation leaves the preview as it was.
void CSpecSimLabelDlg::OnKillFocusFormulae() {
  if (m_FormulaeEdit.Validate(0)) UpdateSpecPreview(*this);
}

// Relies on the three unit ids being consecutive, amu first: the ppm button gives 2.
void CSpecSimLabelDlg::OnUnits(UINT id) {
  m_nDeltaUnits = static_cast<int>(id - IDC_COMP_AMU);
  UpdateSpecPreview(*this);
}
