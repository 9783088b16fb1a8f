// "Peak Purity Settings": the peak-purity parameters of a chromatogram trace
// of a PDA stream (peak coverage, scan threshold, an optional wavelength
// range) and whether they go to every trace.  The chromatogram display fills
// every member before DoModal (the wavelength limits and one wavelength pair
// included) and reads them back after OK.
#pragma once

#include "platform/controls/CTR_Dialog.h"
#include "platform/controls/CTR_DoubleEditCtrl.h"
#include "platform/controls/CTR_DoubleRangeEditCtrl.h"
#include "platform/controls/CTR_IntEditCtrl.h"
#include "platform/rawfile/VX_RngStruct.h"

class PeakPurityDlg : public CTR_Dialog {
  DECLARE_DYNAMIC(PeakPurityDlg)

public:
  explicit PeakPurityDlg(CWnd* parent = nullptr);

  int m_nPercentOfPeak = 0;        // "Peak Coverage (%):", 1 to 100
  double m_dScanThreshold = 0.0;   // "Scan Threshold (uAU):", 0.0 to 100000.0
  int m_bApplyToAllTraces = 0;     // "Apply To All Traces"
  int m_bEnable = 0;               // "Enable" peak-purity labelling
  int m_bLimitScanWavelength = 0;  // "Limit Scan Wavelength"
  // Wavelengths in nm: the limits (0 to 1000 until the caller sets the
  // stream's) and a list of pairs of which the first is used.
  VX_RngStruct<double> m_WavelengthRange{0.0, 1000.0};

  CTR_IntEditCtrl m_CoverageEdit;
  CTR_DoubleEditCtrl m_ThresholdEdit;
  CTR_DoubleRangeEditCtrl m_WavelengthEdit;

  // Enables the controls for the dialog's own copies of the enable and
  // limit flags.
  void UpdateControls();

protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnEnable();
  void OnLimitScanWavelength();

  DECLARE_MESSAGE_MAP()

private:
  // The flags as the check boxes show them, kept between data exchanges.
  int m_bEnableShown = 0;
  int m_bLimitShown = 0;
};
