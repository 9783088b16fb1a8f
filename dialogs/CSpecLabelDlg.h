// The "Labels" page of a spectrum display's options: what peaks are
// labelled with (mass or wavelength with its decimals, flags, resolution,
// charge, baseline, noise, width or extra mass information), whether labels
// of profile data come from centroiding (with the centroiding chooser), the
// mass the labels are shown relative to, and how labels are placed (offset,
// rotated, boxed, threshold).  Exported for the host.  The display fills
// the members before the sheet runs and reads them back after OK; every
// change is drawn at once in the preview report.
#pragma once

#include "platform/afx/CComboBox.h"
#include "platform/controls/CTR_DoubleEditCtrl.h"
#include "platform/controls/CTR_IntEditCtrl.h"
#include "platform/controls/CTR_PropPage.h"
#include "platform/rawfile/RawTypes.h"

class CspecReport;

class CSpecLabelDlg : public CTR_PropPage {
  DECLARE_DYNCREATE(CSpecLabelDlg)

public:
  static constexpr int kLabelMasses = 100;
  static constexpr double kMassOffsetLimit = 500000.0;

  CSpecLabelDlg();

  // Shows "E&xtra Mass Info" in place of "&Width (m/r)".
  void ShowExtraLabelling() { m_bShowExtraLabelling = 1; }
  // Takes the page's values into the preview and repaints it.
  void NewPreview();

  int m_nDeviceKind = NO_DEVICE;  // VirtualDeviceType of the display; 0 labels "&Mass"
  CComboBox m_RelativeCombo;      // "Relati&ve to:"
  int m_bBoxed = 0;
  double m_dThreshold = 0.0;  // percent of the base peak, 0.0 to 100.0
  int m_nDecimals = 1;        // 0 to 5; the registry's mass precision before filling
  double m_dOffsetSize = 0.0; // characters, 0.1 to 15.0
  int m_bLabelFlags = 0;
  int m_bLabelMass = 0;
  int m_bOffset = 0;
  int m_bRotated = 0;
  int m_bExtraMassInfo = 0;
  int m_bLabelBaseline = 0;
  int m_bLabelCharge = 0;
  int m_bLabelNoise = 0;
  int m_bLabelResolution = 0;
  int m_bLabelsFromCentroids = 0;
  int m_bLabelWidth = 0;
  int m_bHasLabelData = 0;  // the shown trace carries charge-state labels
  int m_bProfile = 0;       // the shown trace is a profile scan
  // The centroid settings the chooser edits.
  int m_nCentroidAlgorithm = 0;
  double m_dMergeWidth = 5.0;
  double m_dResolutionHeight = 50.0;
  int m_bNoiseFilter = 0;
  int m_nSmoothingPoints = 5;
  int m_nRepeats = 1;
  // Masses of the labelled peaks, offered by "Relati&ve to:".
  int m_nLabelMasses = 0;
  double m_dLabelMasses[kLabelMasses] = {};
  double m_dMassOffset = 0.0;  // the mass the labels are shown relative to
  CspecReport* m_pPreviewReport = nullptr;  // the preview copy; owned by the display
  int m_bShowExtraLabelling = 0;
  CTR_IntEditCtrl m_DecimalsEdit;
  CTR_DoubleEditCtrl m_OffsetSizeEdit;
  CTR_DoubleEditCtrl m_ThresholdEdit;

protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnCheck();
  void OnKillFocusNumber();
  void OnCentroid();
  void OnChooseAlgorithm();
  void OnSelectRelative();
  void OnKillFocusRelative();

  DECLARE_MESSAGE_MAP()

private:
  CString MassText(double mass) const;
  void FillRelativeList();
  void EnableDetailChecks();
};
