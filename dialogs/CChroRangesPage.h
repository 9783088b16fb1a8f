// The "Ranges" page of the chromatogram range sheet: the eight plots in a
// list with a check box each, and the settings of the plot selected there
// (raw file, detector, trace type with an optional second trace combined by
// minus or plus, ranges or neutral-fragment mass, scan filter, delay, fixed
// scale, peak-detection algorithm), with the time range and the fixed-scale
// switch for all plots.  Every change goes at once into the current plot's
// copy in the sheet and into its list row; OK applies the sheet.
#pragma once

#include <vector>

#include "platform/afx/CComboBox.h"
#include "platform/afx/CListCtrl.h"
#include "platform/controls/CTR_DoubleEditCtrl.h"
#include "platform/controls/CTR_DoubleRangeEditCtrl.h"
#include "platform/controls/CTR_PropPage.h"
#include "platform/controls/CTR_ScanFilterComboBoxCtrl.h"
#include "platform/rawfile/CTR_FilterStruct.h"
#include "platform/rawfile/RawTypes.h"
#include "platform/rawfile/VX_RngStruct.h"

class CChroRangeSheet;
class CRawfile;

class CChroRangesPage : public CTR_PropPage {
  DECLARE_DYNCREATE(CChroRangesPage)

public:
  static constexpr int kPlots = 8;

  CChroRangesPage();

  // Loads the plot's copy into the page and its controls.
  void ShowPlot(int plot);
  // Writes the page's values into the plot's copy.
  void StorePlot(int plot);
  // Rewrites the six cells of the plot's row.
  void UpdateListRow(int plot, int firstLabel);
  // Shows, hides and enables the controls for the current plot.
  void UpdateControls();
  // Mass decimals for the range edits and "Range" cells; -1 the current
  // plot's.
  void SetMassPrecision(int decimals);
  // The range, numeric and filter edits, in order; false at the first that
  // refuses its text.
  bool ValidateEdits();
  // Whether the plot's row is ticked (its copy's flag before the list is made).
  bool IsPlotTicked(int plot) const;

  // The current plot's values.
  ChroTraceTypes m_TraceType = TRACE_NONE;
  ChroTraceTypes m_TraceType2 = TRACE_NONE;
  int m_nOperator = -1;    // position in the operation list: 0 none, 1 minus, 2 plus
  int m_bFixedScale = 0;   // for the whole display
  int m_nAlgorithm = -1;   // position in the algorithm list
  VX_RngStruct<double> m_TimeRange;
  VX_RngStruct<double> m_Range1;
  VX_RngStruct<double> m_Range2;
  double m_dFragmentMass = 0.0;
  double m_dDelay = 0.0;  // minutes
  double m_dScale = 0.0;
  CTR_FilterStruct m_Filter{9, 2, 2};
  VirtualDeviceType m_DetectorType = NO_DEVICE;
  int m_nTypeListIndex = 0;
  int m_nType2ListIndex = 0;
  int m_nDetectorListIndex = 0;
  int m_nControllerNumber = 1;
  // Channels of a detector other than the mass spectrometer and PDA (from
  // its first scan); 0 otherwise.
  int m_nChannelCount = 0;
  int m_nCurrentPlot = 0;
  bool m_bInitialized = false;  // after the first data exchange

  CComboBox m_AlgorithmCombo;
  CComboBox m_DetectorCombo;
  CListCtrl m_PlotList;
  CComboBox m_RawFileCombo;
  CComboBox m_Type2Combo;
  CComboBox m_TypeCombo;
  CComboBox m_OperationCombo;
  CTR_DoubleRangeEditCtrl m_TimeEdit;
  CTR_DoubleRangeEditCtrl m_RangeEdit;
  CTR_DoubleRangeEditCtrl m_Range2Edit;
  CTR_DoubleEditCtrl m_FragmentEdit;
  CTR_DoubleEditCtrl m_DelayEdit;
  CTR_DoubleEditCtrl m_ScaleEdit;
  CTR_ScanFilterComboBoxCtrl m_FilterCombo;

protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  void OnClickPlotList(NMHDR* pNMHDR, LRESULT* pResult);
  void OnSelectType();
  void OnSelectOperation();
  void OnSelectType2();
  void OnSelectDetector();
  void OnSelectAlgorithm();
  void OnSelectRawFile();
  void OnBrowseRawFile();
  void OnSelectScanFilter();
  void OnEditScanFilter();
  void OnFixedScale();
  void OnKillFocusEdit();

  DECLARE_MESSAGE_MAP()

private:
  CChroRangeSheet* Sheet() const;
  // Rebuilds the two type lists and the operation list for the detector.
  void FillTypeCombos(int plot);
  // Lists the controllers of the plot's file; with reset the plot takes the
  // file's first detector.
  void FillDetectorCombo(int plot, bool reset);
  // Lists the file's controllers (status-log controllers left out), each
  // second or later one of a type numbered, and selects the plot's entry; a
  // plot without a detector takes the file's first.
  void ListDetectors(CRawfile* file, int plot);
  void AdjustOperatorList(ChroTraceTypes type);
  void ShowSecondRange(bool show);
  void StoreDetector();
  // The channel count of the detector's stream in the file.
  void CountChannels(CRawfile* file);
  // The channel labels of the current detector's stream, when its file is
  // open in the host's manager and it names them (not for MS and PDA).
  std::vector<CString> ChannelLabels(int plot) const;
  void InitializeRangeEdits(int decimals);
  void InitializeTimeEdit(UINT width, int decimals);
  bool HasOperator() const { return m_nOperator > 0; }
  // Resets a range structure to the single range of its limits.
  static void ResetToLimits(VX_RngStruct<double>& range);
  // The row's texts; the type cell is left as it is when empty.
  CString TypeCell(int plot, int firstLabel) const;
  CString FilterCell(int plot) const;

  CRect m_RangeRect;        // the first range edit beside the second
  CRect m_WideRangeRect;    // the same, widened over the second
  CRect m_PageRect;
};
