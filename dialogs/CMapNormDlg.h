// The "Normalization" page of a map display's options: whether the bands
// share one intensity scale, what each band is normalised to, auto range or
// a percentage range, a scale fixed to the whole file's largest base peak or
// to a user scale, and whether a band holds its base peak or the sum of its
// peaks (the last three for mass spectra only).  The display fills the
// members before the sheet runs and reads them back after OK; every change
// is drawn at once in the preview report.
#pragma once

#include "platform/controls/CTR_DoubleEditCtrl.h"
#include "platform/controls/CTR_DoubleRangeEditCtrl.h"
#include "platform/controls/CTR_PropPage.h"
#include "platform/rawfile/RawTypes.h"
#include "platform/rawfile/VX_RngStruct.h"

class CchroMapReport;

class CMapNormDlg : public CTR_PropPage {
  DECLARE_DYNCREATE(CMapNormDlg)

public:
  CMapNormDlg();

  VirtualDeviceType m_DetectorType = NO_DEVICE;
  int m_nPlots = -1;          // 0 "&Individually", 1 "A&ll the same"; -1 none chosen
  int m_nNormMode = -1;       // CchroMapReport::NormMode; -1 none chosen
  int m_nNormMethod = 1;      // 0 "&Auto range", 1 "Intensity &Range (%):"
  int m_bEntireFile = 0;      // "&Normalize to entire file"
  int m_bFixScale = 0;        // "&Fix scale"
  int m_nMassGrouping = 0;    // 0 "&Base peak", 1 "&Sum"
  // Percent: a list of pairs of which only the first is used.
  VX_RngStruct<double> m_IntensityRange;
  double m_dUserScale = 100.0;  // the fixed scale, 0.01 to 1e20
  // false: auto range, fix scale, entire file and sum are shown disabled
  // (the ion map reads none of them).
  bool m_bAllChoices = true;
  CchroMapReport* m_pPreviewReport = nullptr;  // the preview copy; owned by the display
  CTR_DoubleRangeEditCtrl m_RangeEdit;
  CTR_DoubleEditCtrl m_UserScaleEdit;

protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnFixScale();
  void OnRangeOrChoice();
  void OnAutoRange();
  void OnIntensityRange();
  void OnGrouping();
  void OnEntireFile();

  DECLARE_MESSAGE_MAP()

private:
  bool MassSpectrum() const { return m_DetectorType == MS_DEVICE; }
  void EnableRange(BOOL enable);
};
