// The "Scan Header Range" dialog: the time of the scan whose header a scan
// header display shows.
#pragma once

#include "dialogs/TimeRangeDlg.h"

class CScanHeaderRangeDlg : public TimeRangeDlg {
public:
  explicit CScanHeaderRangeDlg(CWnd* pParentWnd = nullptr);
};
