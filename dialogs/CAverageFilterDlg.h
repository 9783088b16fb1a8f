// The "Average Scan Filter Selection" dialog: when the scans of a chosen
// time range were acquired with more than one scan filter, the user picks
// the one to average.  The caller fills the filter texts, presets the chosen
// filter from the first, and after OK takes the chosen filter.
#pragma once

#include "platform/afx/CStringArray.h"
#include "platform/controls/CTR_Dialog.h"
#include "platform/controls/CTR_ScanFilterComboBoxCtrl.h"
#include "platform/rawfile/CTR_FilterStruct.h"

class CAverageFilterDlg : public CTR_Dialog {
  DECLARE_DYNAMIC(CAverageFilterDlg)

public:
  explicit CAverageFilterDlg(CWnd* parent = nullptr);

  CStringArray m_FilterTexts;  // the choices, one scan-filter text each
  CTR_FilterStruct m_Filter{9, 2, 2};  // preset by the caller; the chosen filter after OK
  CTR_ScanFilterComboBoxCtrl m_FilterCtrl;  // the list of the choices

protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
};
