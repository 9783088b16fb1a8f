// The "Composition" page of a spectrum display's options: whether peaks are
// labelled with their computed elemental formulae, how many, and with which
// extras (theoretical mass, ring and double bond equivalents, the deviation
// in amu, mmu or ppm).  It also carries copies of the label settings, so
// that its preview shows the mass labels without the peak-detail lines.  The
// display fills the members before the sheet runs and reads them back after
// OK.
#pragma once

#include "platform/controls/CTR_IntEditCtrl.h"
#include "platform/controls/CTR_PropPage.h"
#include "platform/rawfile/RawTypes.h"

class CspecReport;

class CSpecSimLabelDlg : public CTR_PropPage {
  DECLARE_DYNCREATE(CSpecSimLabelDlg)

public:
  CSpecSimLabelDlg();

  VirtualDeviceType m_nDeviceKind = NO_DEVICE;
  int m_bElemComp = 0;       // "&Element comp."
  int m_nFormulae = 1;       // 1 to 5
  int m_bTheoMass = 0;
  int m_bRDBE = 0;
  int m_bDelta = 0;
  int m_nDeltaUnits = 0;     // 0 amu, 1 mmu, 2 ppm
  // Copies of the report's label settings.
  int m_bLabelMass = 0;
  double m_dThreshold = 0.0;
  int m_nDecimals = 0;
  double m_dOffsetSize = 0.0;
  int m_bBoxed = 0;
  int m_bOffset = 0;
  int m_bRotated = 0;
  int m_bLabelFlags = 0;
  CspecReport* m_pPreviewReport = nullptr;  // the preview copy; owned by the display
  CTR_IntEditCtrl m_FormulaeEdit;

protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnCheck();
  void OnKillFocusFormulae();
  void OnUnits(UINT id);

  DECLARE_MESSAGE_MAP()

private:
  void EnableUnits();
};
