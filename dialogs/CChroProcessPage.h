// The "Automatic processing" page of the chromatogram range sheet: the
// smoothing, baseline subtraction, user mass tolerance, reference-peak and
// mass-decimals settings that the chromatogram display applies to every
// trace it reads.  The sheet loads the page from the display and writes it
// back (CChroRangeSheet::StoreProcessPage).
#pragma once

#include "platform/afx/CComboBox.h"
#include "platform/controls/CTR_DoubleEditCtrl.h"
#include "platform/controls/CTR_IntEditCtrl.h"
#include "platform/controls/CTR_PropPage.h"

class CChroProcessPage : public CTR_PropPage {
  DECLARE_DYNCREATE(CChroProcessPage)

public:
  CChroProcessPage();

  // Asks the smoothing-points edit to check its text; true when valid.
  bool ValidateEdits();

  int m_bSmoothingEnabled = 0;
  int m_nSmoothingPoints = 0;      // odd, 3 to 15
  int m_nSmoothingType = 0;        // list position: 0 "Boxcar", 1 "Gaussian"
  int m_bBaselineEnabled = 0;
  int m_nPolynomialOrder = 2;      // 0 to 99
  double m_dTolerance = 0.01;      // 0.001 to 0.2
  double m_dUserMassTolerance = 500.0;  // 0.1 to 50000.0
  int m_bFlattenEdges = 0;
  int m_bOverlayPolynomial = 0;    // draw the fitted polynomial over the trace
  int m_nBelowCurve = 1;           // percent, 1 to 99
  int m_bIncludeReference = 0;     // reference and exception peaks
  int m_bUseUserTolerance = 0;
  int m_nToleranceUnit = 0;        // 0 mmu, 1 ppm
  int m_nMassDecimals = 0;         // 0 to 5

  CTR_IntEditCtrl m_PointsEdit;
  CComboBox m_TypeCombo;
  CTR_IntEditCtrl m_OrderEdit;
  CTR_IntEditCtrl m_BelowCurveEdit;
  CTR_DoubleEditCtrl m_ToleranceEdit;
  CTR_DoubleEditCtrl m_UserToleranceEdit;
  CTR_IntEditCtrl m_DecimalsEdit;

protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  void OnSmoothing();
  void OnBaseline();
  void OnTakeValues();
  void OnChangeSmoothingPoints();
  void OnKillFocusDecimals();
  void OnSpinOrder(NMHDR* pNMHDR, LRESULT* pResult);
  void OnSpinBelowCurve(NMHDR* pNMHDR, LRESULT* pResult);
  void OnSpinTolerance(NMHDR* pNMHDR, LRESULT* pResult);

  DECLARE_MESSAGE_MAP()

private:
  void EnableSmoothing();
  void EnableBaseline();
  void InitializePointsEdit();
  // Stores the page into the display through the sheet it belongs to.
  void StoreIntoSheet();
};
