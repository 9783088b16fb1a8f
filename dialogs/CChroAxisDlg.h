// The "Axis" page of a chromatogram display's options: the x axis (name and
// when it is shown, offset, split time range with its divisions) and the y
// axes (offset, when names are shown, one label for all plots or a label per
// plot, each plot's scale and label source).  The per-plot slots follow the
// report's y-axis slots, which run opposite to the display's trace order:
// slot k is shown to the user as plot number (shown plots - k), plot #1
// being the top plot.  The display fills the members before the sheet runs
// and reads them back after OK; every change is drawn at once in the
// preview report.
#pragma once

#include "platform/afx/CComboBox.h"
#include "platform/afx/CSpinButtonCtrl.h"
#include "platform/controls/CTR_PropPage.h"

class CVirtualData;
class CchroReport;

class CChroAxisDlg : public CTR_PropPage {
  DECLARE_DYNCREATE(CChroAxisDlg)

public:
  static constexpr int kPlots = 8;

  CChroAxisDlg();

  // The y-axis name a plot shows when its label comes from the detector:
  // "Intensity" without a stream; for an absolute scale the y-axis label the
  // raw file keeps for the stream's instrument; when that is empty, or for a
  // relative scale, the report's default name for the device and plot.
  CString GetDefaultYAxisName(const CVirtualData* stream, int relative, int plot) const;

  int m_nDivisions = 2;       // sections of a split time range, 2 to 4
  int m_bSplitTimeRange = 0;  // "&Split time range"
  int m_bXAxisOffset = 0;
  int m_bYAxisOffset = 0;
  CString m_sXAxisName;
  int m_nXAxisNamed = -1;     // CgraphReport::Named; -1 none chosen
  CString m_sYAxisName;       // edit buffer: the current plot's name
  int m_nYAxisNamed = -1;     // CgraphReport::Named, for all plots
  int m_nScale = 0;           // edit buffer: the current plot's 0 absolute, 1 relative
  int m_nSource = 0;          // edit buffer: the current plot's 0 from detector, 1 custom
  int m_bSeparateLabels = 0;  // the inverse of the report's global y-axis label
  // Per y-axis slot.
  CString m_sYAxisNames[kPlots];      // custom names
  int m_bRelative[kPlots];            // CgraphReport::SetPercentYScale
  int m_bNameFromDetector[kPlots];    // CgraphReport::NameFromDetectorType
  const CVirtualData* m_pStreams[kPlots] = {};  // raw-file library's; null: no stream
  int m_nCurrentPlot = 0;      // slot index
  int m_nShownPlots = 0;
  int m_bDetectorsDiffer = 0;  // set when the page starts
  CchroReport* m_pPreviewReport = nullptr;  // the preview copy; owned by the display
  CSpinButtonCtrl m_PlotSpin;
  CComboBox m_XNamedCombo;
  CComboBox m_YNamedCombo;

protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnUpdate();
  void OnKillFocusYName();
  void OnAbsolute();
  void OnRelative();
  void OnCustom();
  void OnFromDetector();
  void OnSeparateLabels();
  void OnSpinPlot(NMHDR* pNMHDR, LRESULT* pResult);
  void OnChangePlotNumber();

  DECLARE_MESSAGE_MAP()

private:
  // Writes plot k's number, scale, source and name (and "Separate labels")
  // into the controls; the number only when asked.
  void ShowPlot(int k, bool writeNumber = true);
  // The name plot k shows: its custom name, or the default for its stream.
  CString PlotName(int k) const;
  void SetScale(int relative);
  // The middle of the shown plots, for one label for all.
  int MiddlePlot() const;
  void EnablePlotChoice();
  bool AnyDetectorDiffers() const;
};
