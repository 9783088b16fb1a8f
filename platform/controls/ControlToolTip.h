// The tool tip of a dialog control: the string-table entry whose id is the
// control's id (empty when the table has none).
#pragma once

#include "platform/afx/CString.h"

CString ControlToolTip(UINT nControlId);
