// What the time-range dialogs of the text displays share: one time range
// (limits and a list of pairs) edited in one range edit of the template.
// The display fills the range before DoModal and takes its first pair back
// after OK; the dialog writes nothing into the display.
#pragma once

#include "platform/controls/CTR_Dialog.h"
#include "platform/controls/CTR_DoubleRangeEditCtrl.h"
#include "platform/rawfile/VX_RngStruct.h"

class TimeRangeDlg : public CTR_Dialog {
public:
  VX_RngStruct<double> m_Range;  // limits 0.0 and 0.0, no pairs, until filled
  CTR_DoubleRangeEditCtrl m_RangeEdit;

protected:
  TimeRangeDlg(UINT nIDTemplate, UINT nIDRangeEdit, CWnd* pParentWnd);

  // The range shown within its limits: 13 characters, 2 decimals.
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;

private:
  UINT m_nIDRangeEdit;
};
