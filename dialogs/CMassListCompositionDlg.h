// The "Composition" page of a mass-list display's options: labelling the
// peaks with computed elemental compositions, how many formulae, which
// composition columns (theoretical mass, ring and double-bond equivalents,
// the deviation in amu, mmu or ppm) and the search settings in the heading.
// The display fills the members before the sheet runs and reads them back
// after OK; every change is listed at once in the preview report.
#pragma once

#include "platform/controls/CTR_IntEditCtrl.h"
#include "platform/controls/CTR_PropPage.h"

class CmassListReport;

class CMassListCompositionDlg : public CTR_PropPage {
  DECLARE_DYNCREATE(CMassListCompositionDlg)

public:
  CMassListCompositionDlg();

  int m_bElemComp = 0;     // "&Element comp."
  int m_nFormulae = 1;     // "&Formulae:", 1 to 100
  int m_bTheoMass = 0;     // "&Theo. mass"
  int m_bSimParams = 0;    // "&Sim Params": the search block in the heading
  int m_bRDB = 0;          // "&RDB equiv."
  int m_bDelta = 0;        // "Del&ta"
  int m_nDeltaUnit = 1;    // 0 amu, 1 mmu, 2 ppm
  CmassListReport* m_pPreviewReport = nullptr;  // the preview copy; owned by the display
  // Set when compositions cannot be searched: the composition is simulated,
  // or the scan is profile data without centroid labels or a label stream.
  int m_bNotApplicable = 0;
  CTR_IntEditCtrl m_FormulaeEdit;

protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnShowWindow(BOOL bShow, UINT nStatus) override;
  void OnKillFocusFormulae();
  void OnUnit(UINT id);
  void OnCheck();

  DECLARE_MESSAGE_MAP()
};
