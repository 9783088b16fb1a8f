// The "Style" page of a mass-list display's options: all peaks or the N
// most intense, ordered by x or by intensity, the x decimals, the flags
// column, the label-stream columns (resolution, charge, baseline, noise)
// and labels computed from centroids with the centroiding algorithm.  The
// display fills the members before the sheet runs and reads them back after
// OK; every change is listed at once in the preview report.
#pragma once

#include "platform/controls/CTR_IntEditCtrl.h"
#include "platform/controls/CTR_PropPage.h"
#include "platform/rawfile/RawTypes.h"

class CmassListReport;

class CMassListStyleDlg : public CTR_PropPage {
  DECLARE_DYNCREATE(CMassListStyleDlg)

public:
  CMassListStyleDlg();

  VirtualDeviceType m_DetectorType = NO_DEVICE;  // names the first order radio
  int m_bListAll = 0;      // "&All peaks"
  int m_nOrder = -1;       // CmassListReport::Order; -1 none chosen
  int m_nTop = 20;         // "&Top:", 1 to 1000
  int m_nDecimals = 1;     // 0 to 5
  int m_bFlags = 0;
  int m_bBaseline = 0;
  int m_bCentroid = 0;     // labels calculated from centroids
  int m_bCharge = 0;
  int m_bNoise = 0;
  int m_bResolution = 0;
  int m_bLabelData = 1;    // list the label-stream peaks
  CmassListReport* m_pPreviewReport = nullptr;  // the preview copy; owned by the display
  int m_bElemCompSimulated = 0;  // the listing controls are disabled
  int m_bLabelStream = 0;        // the scan carries a label stream
  int m_bProfile = 0;            // the scan is profile data
  // The centroiding algorithm and its settings ("Ch&oose algorithm...").
  int m_nCentroidAlgorithm = 0;
  double m_dMergeWidth = 5.0;
  double m_dResolutionHeight = 50.0;  // percent
  int m_bNoiseFilter = 0;
  int m_nFilterPoints = 5;
  int m_nFilterRepeats = 1;
  CTR_IntEditCtrl m_TopEdit;
  CTR_IntEditCtrl m_DecimalsEdit;

protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnShowWindow(BOOL bShow, UINT nStatus) override;
  void OnListing();
  void OnKillFocusDecimals();
  void OnCentroid();
  void OnColumn();
  void OnChooseAlgorithm();

  DECLARE_MESSAGE_MAP()

private:
  // "&Resolution", "&Charge", "&Baseline", "&Noise" for the current values.
  void EnableColumns();
};
