// "Map Ranges" of the map display: the detector stream mapped, the mass (or
// wavelength) range of the bands, the time range and the scan filter.  The
// display fills the members before DoModal and reads the range lists, the
// filter and the detector type back after OK.  Choosing another detector
// makes its stream current on the raw file at once (the display selects
// its own stream again afterwards).
#pragma once

#include "platform/afx/CComboBox.h"
#include "platform/afx/CStringArray.h"
#include "platform/controls/CTR_Dialog.h"
#include "platform/controls/CTR_DoubleRangeEditCtrl.h"
#include "platform/controls/CTR_ScanFilterComboBoxCtrl.h"
#include "platform/rawfile/CTR_FilterStruct.h"
#include "platform/rawfile/RawTypes.h"
#include "platform/rawfile/VX_RngStruct.h"

class CRawfile;

class CMapRangesDlg : public CTR_Dialog {
  DECLARE_DYNAMIC(CMapRangesDlg)

public:
  explicit CMapRangesDlg(CWnd* parent = nullptr);

  CComboBox m_DetectorCombo;
  // Each: the limits and one pair {low, high, low from file, high from file}.
  VX_RngStruct<double> m_MassRange;
  VX_RngStruct<double> m_TimeRange;
  CStringArray m_FilterList;     // the texts the scan-filter box offers
  CString m_sFilterText;         // the text it shows at first
  CStringArray m_DetectorNames;  // one display name per controller of the file
  CTR_FilterStruct m_Filter{9, 2, 2};
  CRawfile* m_pRawfile = nullptr;  // not owned
  VirtualDeviceType m_DetectorType = NO_DEVICE;
  int m_nDetectorIndex = 0;
  int m_nRetentionTimeDecimals = 2;  // the data system's, for the time range
  CTR_DoubleRangeEditCtrl m_MassEdit;
  CTR_DoubleRangeEditCtrl m_TimeEdit;
  CTR_ScanFilterComboBoxCtrl m_FilterCombo;

protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnSelchangeDetector();

  DECLARE_MESSAGE_MAP()

private:
  // "&Mass:" and the scan filter for a mass spectrometer, "&Wavelength"
  // without the filter for any other detector.
  void ShowForDetector();
  void InitializeMassEdit();
};
