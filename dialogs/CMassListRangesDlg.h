// "Spectrum List Ranges" of the mass-list display: the detector, the x
// (mass or wavelength) range, the time range of the scans, the scan filter,
// two background time ranges, smoothing, refine, the mass tolerance,
// reference and exception peaks and the mass precision.  The display fills
// the members before DoModal and reads them back after OK.  When the chosen
// scans of a raw file pass the filter as more than one kind of scan, OK
// asks for the one to average (the average-filter dialog) before closing;
// cancelling that choice keeps this dialog open.
#pragma once

#include "data/QmatArray.h"
#include "platform/afx/CComboBox.h"
#include "platform/afx/CStringArray.h"
#include "platform/controls/CTR_Dialog.h"
#include "platform/controls/CTR_DoubleEditCtrl.h"
#include "platform/controls/CTR_DoubleRangeEditCtrl.h"
#include "platform/controls/CTR_IntEditCtrl.h"
#include "platform/controls/CTR_ScanFilterComboBoxCtrl.h"
#include "platform/rawfile/CFilter.h"
#include "platform/rawfile/CTR_FilterStruct.h"
#include "platform/rawfile/RawTypes.h"
#include "platform/rawfile/VX_RngStruct.h"

class CRawfile;

// The filters to choose from for averaging scans first .. last that pass
// `filter`: without a filter, or when the file's current stream is not a
// mass spectrometer, the file's filters of those scans; otherwise one filter
// per distinct kind of passing scan, in scan order.  Empty when the scans
// lie outside the run.
void CollectAverageFilters(int firstScan, int lastScan, const CFilter* filter, CRawfile* file,
                           QmatArray<CFilter>* out);

class CMassListRangesDlg : public CTR_Dialog {
  DECLARE_DYNAMIC(CMassListRangesDlg)

public:
  explicit CMassListRangesDlg(CWnd* parent = nullptr);

  // Each range: the limits and one pair of which the first is used.
  VX_RngStruct<double> m_MassRange;
  VX_RngStruct<double> m_TimeRange;
  int m_bBkg1On = 0;
  int m_bBkg2On = 0;
  VX_RngStruct<double> m_Bkg1Range;
  VX_RngStruct<double> m_Bkg2Range;
  CTR_FilterStruct m_Filter{9, 2, 2};
  CString m_sFilterText;
  CStringArray m_FilterList;      // the texts the scan-filter box offers
  VirtualDeviceType m_DetectorType = NO_DEVICE;
  int m_nDetectorIndex = 0;       // the detector box's selection
  int m_nControllerNumber = 1;
  int m_bSmoothing = 0;
  int m_nSmoothingType = -1;      // 0 boxcar, 1 Gaussian
  int m_nSmoothingPoints = 0;     // 3 to 15
  int m_bRefine = 0;
  double m_dRefineWindow = 6.0;   // seconds, 0 to 9999
  int m_nRefineNoise = 3;         // 0 to 9999
  int m_bUseUserTolerance = 0;
  int m_nToleranceUnit = 0;       // 0 mmu, 1 ppm
  double m_dTolerance = 500.0;    // 0.1 to 50000
  int m_bIncludeReference = 0;
  int m_nMassPrecision = 1;       // 0 to 5
  int m_bLocked = 0;              // the display's scan is simulated: no raw data to range
  CRawfile* m_pRawfile = nullptr;  // not owned
  int m_nFirstScan = 1;           // the display's scans
  int m_nLastScan = 1;

protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  void OnTakeValues();
  void OnMmu();
  void OnPpm();
  void OnKillFocusRange();
  void OnKillFocusPrecision();
  void OnSelchangeDetector();

  DECLARE_MESSAGE_MAP()

private:
  void InitializeMassEdit();
  void InitializeTimeEdit();
  // The detector box: one entry per controller of the file, a second or
  // further controller of a type numbered ("UV 2").
  void FillDetectors();
  // The limits, ranges and filters of the new detector's stream.
  void ReloadRanges();
  // Enables and shows the controls for the detector, then takes the values.
  void UpdateControls();
  // After the values: the controls that follow their switches.
  void EnableFollowers();

  CComboBox m_DetectorCombo;
  CComboBox m_SmoothingCombo;
  CTR_DoubleRangeEditCtrl m_MassEdit;
  CTR_DoubleRangeEditCtrl m_TimeEdit;
  CTR_DoubleRangeEditCtrl m_Bkg1Edit;
  CTR_DoubleRangeEditCtrl m_Bkg2Edit;
  CTR_ScanFilterComboBoxCtrl m_FilterCombo;
  CTR_IntEditCtrl m_PointsEdit;
  CTR_DoubleEditCtrl m_WindowEdit;
  CTR_IntEditCtrl m_NoiseEdit;
  CTR_DoubleEditCtrl m_ToleranceEdit;
  CTR_IntEditCtrl m_PrecisionEdit;
};
