// The "Tune Method Range" dialog: the tune segment (1-based) a tune method
// display shows, between 1 and the segment count.  The display sets both
// before DoModal and reads the value back after OK.
#pragma once

#include "platform/controls/CTR_Dialog.h"
#include "platform/controls/CTR_IntEditCtrl.h"

class CTuneMethodRangeDlg : public CTR_Dialog {
public:
  explicit CTuneMethodRangeDlg(CWnd* pParentWnd = nullptr);

  int m_nValue = 0;    // the segment, 1-based
  int m_nMaximum = 0;  // the segment count
  CTR_IntEditCtrl m_SegmentEdit;

protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
};
