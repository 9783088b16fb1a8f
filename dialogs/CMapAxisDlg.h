// The "Axis" page of a map display's options: the time axis (name, when it
// is shown, offset, split time range with its divisions), the intensity
// axis (offset, absolute or relative scale, a name from the detector or a
// custom one, when it is shown), the right (band) axis and grid lines.  The
// display fills the members before the sheet runs and reads them back after
// OK; every change is drawn at once in the preview report.
#pragma once

#include "platform/afx/CComboBox.h"
#include "platform/controls/CTR_PropPage.h"
#include "platform/rawfile/RawTypes.h"

class CVirtualData;
class CchroMapReport;

class CMapAxisDlg : public CTR_PropPage {
  DECLARE_DYNCREATE(CMapAxisDlg)

public:
  CMapAxisDlg();

  // The intensity axis's name from the detector for a scale (0 absolute,
  // 1 relative): "Intensity" without a stream; for the absolute scale the
  // y-axis label the raw file keeps for the stream's instrument; when that
  // is empty, or for the relative scale, the map's default for the device.
  CString GetDetectorYAxisName(int relative) const;

  int m_nDivisions = 2;       // sections of a split time range, 2 to 4
  int m_bSplitTimeRange = 0;  // "&Split time range"
  int m_bXAxisOffset = 0;
  int m_bYAxisOffset = 0;
  CString m_sXAxisName;
  int m_nXAxisNamed = -1;     // CgraphReport::Named; -1 none chosen
  CString m_sYAxisName;       // the name the intensity axis shows
  int m_nYAxisNamed = -1;
  CString m_sRightAxisName;
  int m_nRightAxisNamed = -1;
  int m_nScale = 0;           // 0 "&Absolute", 1 "&Relative"
  int m_bGridLines = 0;       // "&Grid lines"
  VirtualDeviceType m_DetectorType = NO_DEVICE;
  int m_bNameFromDetector = 0;  // "&From detector" (1) or "&Custom" (0)
  const CVirtualData* m_pStream = nullptr;  // the raw-file library's; null: no stream
  CString m_sCustomName;      // the custom intensity-axis name
  CchroMapReport* m_pPreviewReport = nullptr;  // the preview copy; owned by the display
  CComboBox m_XNamedCombo;
  CComboBox m_YNamedCombo;
  CComboBox m_RightNamedCombo;

protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnUpdate();
  void OnKillFocusYName();
  void OnAbsolute();
  void OnRelative();
  void OnCustom();
  void OnFromDetector();

  DECLARE_MESSAGE_MAP()

private:
  // The name shown for the current scale and source.
  CString ShownYAxisName() const;
  void ShowYAxisName();
};
