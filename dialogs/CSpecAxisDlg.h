// The "Axis" page of a spectrum display's options: the x axis (name, when
// it is shown, offset, split mass range with its sections), the y axis
// (offset, when its name is shown, the label's source and scale) and the
// axis to the right (name, when shown).  Every shown plot takes the y-axis
// settings of plot 0.  The display fills the members before the sheet runs
// and reads them back after OK; every change is drawn at once in the
// preview report.
#pragma once

#include "platform/afx/CComboBox.h"
#include "platform/afx/CSpinButtonCtrl.h"
#include "platform/controls/CTR_PropPage.h"

class CVirtualData;
class CspecReport;

class CSpecAxisDlg : public CTR_PropPage {
  DECLARE_DYNCREATE(CSpecAxisDlg)

public:
  static constexpr int kPlots = 8;

  CSpecAxisDlg();

  // The y-axis name a plot shows when its label comes from the detector:
  // "Intensity" without a stream; for an absolute scale the y-axis label the
  // raw file keeps for the stream's instrument; when that is empty, or for a
  // relative scale, the preview report's default name for the device and the
  // current plot.
  CString GetDefaultYAxisName(const CVirtualData* stream, int relative) const;

  CSpinButtonCtrl m_Spin;
  CComboBox m_ZNamedCombo;
  CComboBox m_YNamedCombo;
  CComboBox m_XNamedCombo;
  int m_bSplitRange = 0;     // "&Split range"
  int m_nSections = 2;       // 2 to 4
  int m_bXAxisOffset = 0;
  int m_bYAxisOffset = 0;
  CString m_sXAxisName;
  int m_nXAxisNamed = -1;    // CgraphReport::Named; -1 none chosen
  CString m_sYAxisName;      // edit buffer: the current plot's name
  int m_nYAxisNamed = -1;    // CgraphReport::Named, for all plots
  int m_nZAxisNamed = -1;
  CString m_sZAxisName;
  int m_nScale = 0;          // edit buffer: 0 absolute, 1 relative
  int m_nSource = 0;         // edit buffer: 0 from detector, 1 custom
  int m_bGlobalYLabel = 0;   // 1 after filling
  // Per plot.
  CString m_sYAxisNames[kPlots];  // custom names
  int m_bRelative[kPlots];
  int m_bNameFromDetector[kPlots];
  const CVirtualData* m_pStreams[kPlots] = {};  // raw-file library's; null: no stream
  int m_nCurrentPlot = 0;
  int m_nShownPlots = 0;
  CspecReport* m_pPreviewReport = nullptr;  // the preview copy; owned by the display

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
  // The name plot 0 gives every shown plot.
  CString PlotZeroName() const;
  void SetScale(int relative);
};
