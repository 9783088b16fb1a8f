// The "Scan Filter Range" dialog: the time range over which a scan types
// display lists the scan filters.
#pragma once

#include "dialogs/TimeRangeDlg.h"

class CScanTypeRangeDlg : public TimeRangeDlg {
public:
  explicit CScanTypeRangeDlg(CWnd* pParentWnd = nullptr);
};
