// The "Automatic Processing" page of the spectrum range sheet: smoothing,
// refine, reference and exception peaks, a user-defined mass tolerance and
// the mass decimals that the raw spectrum display applies to every
// spectrum it reads.  The sheet fills it from the display and its OK writes
// it back (CSpecRangeSheet::StoreProcessPage); in any other sheet its OK
// applies nothing.
#pragma once

#include "platform/afx/CComboBox.h"
#include "platform/controls/CTR_DoubleEditCtrl.h"
#include "platform/controls/CTR_IntEditCtrl.h"
#include "platform/controls/CTR_PropPage.h"

class CSpecRangeSheet;

class CSpecProcessPage : public CTR_PropPage {
  DECLARE_DYNCREATE(CSpecProcessPage)

public:
  CSpecProcessPage();

  int m_bSmoothingEnabled = 0;
  int m_nSmoothingPoints = 0;        // odd, 3 to 15
  int m_nSmoothingType = 0;          // list position: 0 "Boxcar", 1 "Gaussian"
  int m_bRefineEnabled = 0;
  double m_dRefineWindow = 6.0;      // seconds, 0.0 to 9999.0
  int m_nNoiseThreshold = 3;         // 0 to 9999
  int m_bIncludeReference = 0;       // reference and exception peaks
  int m_bUseUserTolerance = 0;
  double m_dUserMassTolerance = 500.0;  // 0.1 to 50000.0
  int m_nToleranceUnit = 0;          // 0 mmu, 1 ppm
  int m_nMassDecimals = 1;           // 0 to 5

  CComboBox m_TypeCombo;
  CTR_IntEditCtrl m_PointsEdit;
  CTR_DoubleEditCtrl m_WindowEdit;
  CTR_IntEditCtrl m_NoiseEdit;
  CTR_DoubleEditCtrl m_ToleranceEdit;
  CTR_IntEditCtrl m_DecimalsEdit;

protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  void OnTakeValues();
  void OnKillFocusPoints();
  void OnKillFocusDecimals();
  void OnPpm() { m_nToleranceUnit = 1; }
  void OnMmu() { m_nToleranceUnit = 0; }

  DECLARE_MESSAGE_MAP()

private:
  CSpecRangeSheet* Sheet() const;
  void InitializePointsEdit();
  void EnableControlsForValues();
};
