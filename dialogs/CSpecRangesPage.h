// The "Ranges" page of the spectrum range sheet: the eight plots of a raw
// spectrum display in a list with a check box each, and the plot selected
// there (raw file or, simulated, its formula; detector; time range; scan or
// processing filter; two background ranges), with the mass range,
// averaging and fixed scale for all plots.  Every exchange from the
// controls writes into the current plot's copy in the sheet; OK applies the
// sheet.  Outside a CSpecRangeSheet it fills nothing and applies nothing.
#pragma once

#include "platform/afx/CComboBox.h"
#include "platform/afx/CListCtrl.h"
#include "platform/controls/CTR_DoubleEditCtrl.h"
#include "platform/controls/CTR_DoubleRangeEditCtrl.h"
#include "platform/controls/CTR_PropPage.h"
#include "platform/controls/CTR_ScanFilterComboBoxCtrl.h"
#include "platform/rawfile/CTR_FilterStruct.h"
#include "platform/rawfile/RawTypes.h"
#include "platform/rawfile/VX_RngStruct.h"

class CSpecRangeSheet;
class CRawfile;
struct SpecPlotSettings;

class CSpecRangesPage : public CTR_PropPage {
  DECLARE_DYNCREATE(CSpecRangesPage)

public:
  static constexpr int kPlots = 8;

  CSpecRangesPage();

  void ShowPlot(int plot);
  void StorePlot(int plot);
  // Rewrites the five cells of the plot's row.
  void UpdateListRow(int plot);
  // Enables, shows and hides the controls for the current plot.
  void UpdateControls();
  // Fills the detector box from the plot's file; takeFirst: the page and the
  // plot take the file's first spectral detector.
  void FillDetectorCombo(int plot, int takeFirst);
  // Takes the chosen detector into the page, the current plot and the
  // plots with files.
  void StoreDetector();
  // The filter text shown for a plot.
  CString GetPlotFilterText(const SpecPlotSettings& plot) const;
  // The fixed-scale edit, the four range edits and the scan-filter box, in
  // order; false at the first that refuses its text.
  bool ValidateEdits();
  // Gives the display's report the decimals and initialises the mass edit
  // again with them.
  void SetMassPrecision(int decimals);
  // Whether the plot's row is ticked (its copy's flag before the list exists).
  bool IsPlotTicked(int plot) const;

  int m_nFilterChoice = 0;  // 0 "&Scan", 1 "&Process"
  int m_bBackground1 = 0;
  int m_bBackground2 = 0;
  int m_bAveraging = 0;
  int m_bFixedScale = 0;
  int m_bSimulated = 0;
  double m_dFixedScale = 0.0;
  VX_RngStruct<double> m_MassRange;
  VX_RngStruct<double> m_TimeRange;
  VX_RngStruct<double> m_Background1;
  VX_RngStruct<double> m_Background2;
  CTR_FilterStruct m_Filter{9, 2, 2};
  CString m_sProcessingFilter;
  VirtualDeviceType m_DetectorType = NO_DEVICE;
  int m_nDetectorListIndex = 0;
  int m_nControllerNumber = 1;
  int m_nRetentionTimeDecimals = 2;
  int m_nCurrentPlot = 0;
  bool m_bInitialized = false;  // after the first data exchange

  CComboBox m_ProcessFilterCombo;
  CComboBox m_FormulaCombo;
  CComboBox m_DetectorCombo;
  CListCtrl m_PlotList;
  CComboBox m_RawFileCombo;
  CTR_DoubleEditCtrl m_ScaleEdit;
  CTR_DoubleRangeEditCtrl m_MassEdit;
  CTR_DoubleRangeEditCtrl m_TimeEdit;
  CTR_DoubleRangeEditCtrl m_Background1Edit;
  CTR_DoubleRangeEditCtrl m_Background2Edit;
  CTR_ScanFilterComboBoxCtrl m_FilterCombo;

protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  void OnClickPlotList(NMHDR* pNMHDR, LRESULT* pResult);
  void OnSelchangeDetector();
  void OnSelchangeRawFile();
  void OnBrowseRawFile();
  void OnTakeValues();
  void OnKillFocusEdit();
  void OnAverage();
  void OnSimulation();
  void OnSelectScanFilter();
  void OnEditScanFilter();
  void OnKillFocusFormula();
  void OnSelectProcessFilter();

  DECLARE_MESSAGE_MAP()

private:
  CSpecRangeSheet* Sheet() const;
  void InitializeMassEdit(int decimals);
  void InitializeTimeEdits();
  // The filter mass precision of the display's file for the detector type,
  // else the page filter's own.
  int DisplayFilterPrecision(VirtualDeviceType type);
  // Lists the file's mass-spectrometer and PDA controllers.
  void ListDetectors(CRawfile* file);
  // A plot's detector list index by the position of its controller.
  void SetIndexByPosition(SpecPlotSettings& plot);
  // Switches a plot off, empties its file and unticks its row.
  void DisablePlot(int plot);
  // The parsed filter text for the page and the current plot.
  void TakeFilterText(const CString& text);
};
