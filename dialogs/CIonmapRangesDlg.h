// "Map Ranges" of the ion map display: the parent (precursor) and product
// mass ranges and the scan filter, whose MS order sets the limits both
// ranges may take (the caller fills the limits of MS orders 2 to 10).  The
// display fills the members before DoModal and reads the range lists and
// the filter back after OK.
#pragma once

#include "platform/afx/CStringArray.h"
#include "platform/controls/CTR_Dialog.h"
#include "platform/controls/CTR_DoubleRangeEditCtrl.h"
#include "platform/controls/CTR_ScanFilterComboBoxCtrl.h"
#include "platform/rawfile/CTR_FilterStruct.h"
#include "platform/rawfile/VX_RngStruct.h"

class CRawfile;

class CIonmapRangesDlg : public CTR_Dialog {
  DECLARE_DYNAMIC(CIonmapRangesDlg)

public:
  static constexpr int kLowestOrder = 2;
  static constexpr int kHighestOrder = 10;

  // What the scans of one MS order span.
  struct OrderLimits {
    double parentLow = 0.0;
    double parentHigh = 0.0;
    double productLow = 0.0;
    double productHigh = 0.0;
  };

  explicit CIonmapRangesDlg(CWnd* parent = nullptr);

  // Each: the limits and one pair of which the first is used.
  VX_RngStruct<double> m_ParentRange;
  VX_RngStruct<double> m_ProductRange;
  CStringArray m_FilterList;  // the texts the scan-filter box offers
  CString m_sFilterText;      // the text it shows at first
  CTR_FilterStruct m_Filter{9, 2, 2};
  CRawfile* m_pRawfile = nullptr;  // not owned
  OrderLimits m_Limits[kHighestOrder - kLowestOrder + 1];  // MS orders 2 .. 10
  CTR_DoubleRangeEditCtrl m_ParentEdit;
  CTR_DoubleRangeEditCtrl m_ProductEdit;
  CTR_ScanFilterComboBoxCtrl m_FilterCombo;

  // The limits of an MS order, null outside 2 .. 10.
  const OrderLimits* Limits(int order) const;

protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnFilterSelection();
  void OnFilterEdit();
  void OnFilterKillFocus();
  void OnParentFullRange();
  void OnProductFullRange();

  DECLARE_MESSAGE_MAP()

private:
  // The limits follow the filter's MS order; outside 2 .. 10 both ranges
  // get the limits 0, 0 unless the text is being typed.
  void FilterChanged(bool editing);
  void InitializeEdit(CTR_DoubleRangeEditCtrl& edit, VX_RngStruct<double>& range, double low, double high);
  // "Full Range": the range and its limits become the filter's MS order's
  // span; an order without one (or inverted) gives the limits 0, 0 and
  // leaves the range.
  void FullRange(CTR_DoubleRangeEditCtrl& edit, VX_RngStruct<double>& range, bool parent);
};
