// "Spectrum Ranges", the ranges dialog of the processed spectrum display:
// the mass range, a time range, the scan filter, fixed intensity scaling,
// averaging, smoothing and two background time ranges.  The display fills
// the public values before DoModal and reads back those it uses after OK.
// Locked, the controls that only make sense for data that are not real-time
// (averaging, background subtraction, smoothing) are disabled.  On OK with
// averaging on, when the chosen scans fall under more than one distinct
// scan filter, the dialog asks for one with the average-filter dialog.
#pragma once

#include "platform/afx/CComboBox.h"
#include "platform/afx/CStringArray.h"
#include "platform/controls/CTR_Dialog.h"
#include "platform/controls/CTR_DoubleEditCtrl.h"
#include "platform/controls/CTR_DoubleRangeEditCtrl.h"
#include "platform/controls/CTR_IntEditCtrl.h"
#include "platform/controls/CTR_ScanFilterComboBoxCtrl.h"
#include "platform/rawfile/CTR_FilterStruct.h"
#include "platform/rawfile/VX_RngStruct.h"

class CFilter;
class CRawfile;
template <class T>
class QmatArray;

// Fills `out` with one filter per distinct kind of scan among first..last
// that passes `filter`, in scan order.  Nothing for a range outside the
// run; every filter of the range when there is no filter or the file's
// current stream is not a mass spectrometer.
void CollectAverageScanEvents(int firstScan, int lastScan, CFilter* filter, CRawfile* file, QmatArray<CFilter>* out);

class CSpecRangesDlg : public CTR_Dialog {
  DECLARE_DYNAMIC(CSpecRangesDlg)

public:
  explicit CSpecRangesDlg(CWnd* parent = nullptr);

  void SetLocked(int locked) { m_bLocked = locked; }
  int IsLocked() const { return m_bLocked; }

  CStringArray m_FilterTexts;  // the scan-filter box's choices
  CComboBox m_SmootherBox;     // 4236
  double m_dFixedScale = 0.0;  // fixed intensity of the y axis, 10.0 to 1.0e10
  int m_bFixedScale = 0;
  int m_bBackground1 = 0;
  int m_bBackground2 = 0;
  int m_bAverage = 0;
  int m_nSmoothingPoints = 0;  // 3 to 15
  int m_bSmoothing = 0;
  int m_nSmoothingType = -1;   // 0 boxcar, 1 Gaussian, -1 none selected
  CRawfile* m_pRawfile = nullptr;  // the caller's; may be null
  // The scans the average check reads when the time range holds no pair.
  int m_nFirstScan = 0;
  int m_nLastScan = 0;
  VX_RngStruct<double> m_MassRange;
  VX_RngStruct<double> m_TimeRange;
  VX_RngStruct<double> m_BkgRange1;
  VX_RngStruct<double> m_BkgRange2;
  CTR_FilterStruct m_Filter{9, 2, 2};

protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  void OnToggle();

  DECLARE_MESSAGE_MAP()

private:
  void EnableControls();

  int m_bLocked = 0;
  CTR_ScanFilterComboBoxCtrl m_FilterBox;
  CTR_DoubleRangeEditCtrl m_MassEdit;
  CTR_DoubleRangeEditCtrl m_TimeEdit;
  CTR_DoubleRangeEditCtrl m_Bkg1Edit;
  CTR_DoubleRangeEditCtrl m_Bkg2Edit;
  CTR_IntEditCtrl m_PointsEdit;
  CTR_DoubleEditCtrl m_FixedScaleEdit;
};
