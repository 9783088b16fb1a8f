// "Choose Centroiding Algorithm": how profile spectra are turned into
// centroid peaks for labels (the instrument algorithms, which merge data
// points within a width, or valley detection, which measures the resolution
// at a relative height after optional noise filtering), with that method's
// parameters.  Exported for the host; the caller sets the six value fields,
// runs the dialog and reads them back after OK.
#pragma once

#include <initializer_list>

#include "platform/afx/CComboBox.h"
#include "platform/controls/CTR_Dialog.h"
#include "platform/controls/CTR_DoubleEditCtrl.h"
#include "platform/controls/CTR_IntEditCtrl.h"

class Cspec_label_cent_algol : public CTR_Dialog {
  DECLARE_DYNAMIC(Cspec_label_cent_algol)

public:
  // The algorithms, as positions in the algorithm list.
  enum Algorithm : int {
    kInstrumentVRX = 0,    // "VRX/MRX/Helix/ZEPH"
    kInstrumentPQX = 1,    // "PQX/ZenithV/NRX"
    kValleyDetection = 2,  // "Valley Detection"
  };

  explicit Cspec_label_cent_algol(CWnd* parent = nullptr);

  CComboBox m_AlgorithmList;          // the three algorithms
  double m_dMergeWidth = 3.0;         // range within which data points are merged (algorithms 0, 1)
  double m_dResolutionHeight = 50.0;  // percent height at which resolution is measured (algorithm 2)
  int m_bNoiseFilter = 0;             // filter the profile before finding peaks (algorithm 2)
  int m_nPoints = 5;                  // points the filter considers
  int m_nRepeats = 1;                 // times the filter is repeated
  int m_nAlgorithm = kValleyDetection;
  CTR_DoubleEditCtrl m_ResolutionEdit;
  CTR_DoubleEditCtrl m_MergeWidthEdit;
  CTR_IntEditCtrl m_PointsEdit;
  CTR_IntEditCtrl m_RepeatsEdit;

protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnShowWindow(BOOL bShow, UINT nStatus) override;
  void OnOK() override;
  void OnSelectAlgorithm();
  void OnNoiseFilter();

  DECLARE_MESSAGE_MAP()

private:
  // Shows the description and the controls of the algorithm.
  void ShowControls(int algorithm);
  void ShowMergeWidth(BOOL show);
  void ShowValleyControls(BOOL show);
  // The points and repeats labels and edits, which count only while the
  // noise filter is on.
  void EnableFilterControls(BOOL enable);
  void ShowItems(std::initializer_list<int> ids, BOOL show);
};
